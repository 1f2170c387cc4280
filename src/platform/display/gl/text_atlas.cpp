/*
 * Finds or draws the pixels of a text at a wanted scale and says where on which texture they lie.
 * lettering() looks in the entries first and otherwise has render() draw a bitmap, which store()
 * packs into the current page from left to right in rows. A bitmap too large for that gets a
 * texture of its own. A full page is replaced and the entries are dropped, but letterings already
 * given out share ownership of the old page and stay usable.
 */
#include "platform/display/gl/text_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/display/bitmap.h"
#include "platform/display/gl/texture.h"
#include "platform/display/text_layout.h"

namespace bw::gl {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
// Of transparent pixels around each text, for the filter to blend into.
constexpr int kMargin = 1;
constexpr double kLongestSide = 4000;

// While a text grows or shrinks, its pixels are stretched within these limits before they are drawn again.
constexpr double kLeastStretch = 0.6;
constexpr double kMostStretch = 1.25;

bool same(double scale, double other) {
  // A relative tolerance of a millionth, so that rounding in the transforms does not count as a
  // new scale.
  return std::abs(scale - other) <= scale * 1e-6;
}

}  // namespace

TextAtlas::Lettering TextAtlas::lettering(const std::shared_ptr<const TextLayout>& layout, double pixelsPerUnit,
                                          Color glyphs) {
  const Bounds ink = layout->ink();
  if (ink.width() <= 0 || ink.height() <= 0) return {};
  // Caps the longer side in pixels: a text 800 units wide asked for at 10 pixels per unit is drawn
  // at 4000 / 800 = 5.
  const double wanted = std::min(pixelsPerUnit, kLongestSide / std::max(ink.width(), ink.height()));

  if (const auto found = entries_.find(layout.get()); found != entries_.end() && found->second.glyphs == glyphs) {
    Entry& entry = found->second;
    const double stretch = wanted / entry.lettering.pixelsPerUnit;
    const bool changing = !same(wanted, entry.lastWanted);
    entry.lastWanted = wanted;
    // Stretches old pixels only while the scale is still moving. A text drawn at 1 and asked for
    // at 1.2 keeps its pixels the first time; asked for at 1.2 again, it has settled and is drawn
    // afresh.
    if (same(stretch, 1) || (changing && stretch > kLeastStretch && stretch < kMostStretch)) return entry.lettering;
  }
  Lettering fresh = render(*layout, wanted, glyphs);
  // Must follow render(), which may start a page and so clear the entries. For the same reason
  // nothing found above may be used here.
  entries_[layout.get()] = {layout, fresh, wanted, glyphs};
  return fresh;
}

void TextAtlas::sweep() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.layout.expired(); });
}

TextAtlas::Lettering TextAtlas::render(const TextLayout& layout, double pixelsPerUnit, Color glyphs) {
  const Bounds ink = Affine::of({}, 0, pixelsPerUnit, pixelsPerUnit).apply(layout.ink());
  // Widens to whole pixels before adding the margin: ink from 2.3 to 7.6 gives 1 to 9, a bitmap 8
  // wide.
  const Bounds pixels{std::floor(ink.xMin) - kMargin, std::floor(ink.yMin) - kMargin, std::ceil(ink.xMax) + kMargin,
                      std::ceil(ink.yMax) + kMargin};
  const Bitmap bitmap = layout.render(pixelsPerUnit, {-pixels.xMin, -pixels.yMin}, static_cast<int>(pixels.width()),
                                      static_cast<int>(pixels.height()), glyphs);
  // Scaled back from the widened pixels, so the rectangle includes the margin and matches the uv
  // exactly.
  Lettering lettering{.rectangle = Affine::of({}, 0, 1 / pixelsPerUnit, 1 / pixelsPerUnit).apply(pixels),
                      .pixelsPerUnit = pixelsPerUnit};
  if (!bitmap.empty()) store(bitmap, lettering);
  return lettering;
}

void TextAtlas::store(const Bitmap& bitmap, Lettering& lettering) {
  // Tall texts would waste the rest of their row, so those over 256 pixels stay off the page.
  if (bitmap.width > kPageWidth || bitmap.height > kPageHeight / 4) {
    lettering.texture = std::make_shared<Texture>(bitmap);
    lettering.uv = {0, 0, 1, 1};
    return;
  }
  if (nextX_ + bitmap.width > kPageWidth) {
    rowTop_ += rowHeight_;
    nextX_ = rowHeight_ = 0;
  }
  // Tested after the change of row, which may be what pushes the text past the bottom.
  if (!page_ || rowTop_ + bitmap.height > kPageHeight) startPage();

  page_->write(bitmap, nextX_, rowTop_);
  lettering.texture = page_;
  // As fractions of the page: a text 256 wide at x 512 runs from 0.25 to 0.375.
  lettering.uv = {1.0 * nextX_ / kPageWidth, 1.0 * rowTop_ / kPageHeight, 1.0 * (nextX_ + bitmap.width) / kPageWidth,
                  1.0 * (rowTop_ + bitmap.height) / kPageHeight};
  nextX_ += bitmap.width;
  rowHeight_ = std::max(rowHeight_, bitmap.height);
}

void TextAtlas::startPage() {
  // Makes texts still in use be drawn again, onto the new page, when next asked for.
  entries_.clear();
  page_ = std::make_shared<Texture>(Bitmap::blank(kPageWidth, kPageHeight));
  nextX_ = rowTop_ = rowHeight_ = 0;
}

}  // namespace bw::gl
