/*
 * Builds a row of page dots with a marker that goTo() places over the current one. A tap moves
 * nothing by itself: it passes the page number to `tapAction`, and the marker waits for goTo().
 * With one page or none the row stays empty and goTo() does nothing.
 */
#include "foundation/common/page_scroll_dots.h"

#include "foundation/common/geometry.h"
#include "platform/display/image.h"

namespace bw {
namespace {

constexpr double kDotDistance = 55;

Image& addPicture(Group& row, const TintedDots& look, bool isMarker) {
  auto& image = row.add<Image>(look.img, look.size, look.size);
  const Color color = isMarker ? look.colorActive.value_or(look.color) : look.color;
  image.fill = color.r <= 1 ? color : convertColorFrom255(color.r, color.g, color.b);
  return image;
}

Image& addPicture(Group& row, const PictureDots& look, bool isMarker) {
  const Size size = isMarker ? look.imgActiveSize : look.imgEmptySize;
  return row.add<Image>(isMarker ? look.imgActive : look.imgEmpty, size.width, size.height);
}

}  // namespace

PageScrollDots::PageScrollDots(Attach at, PageScrollDotsDef def) : Group(at), def_(std::move(def)) {
  if (def_.total <= 1) return;
  const double dist = def_.dist.value_or(kDotDistance * def_.scRatio);
  for (int dotNum = 1; dotNum <= def_.total; ++dotNum) {
    dots_.push_back(&addDot(false, (dotNum - 1) * dist));
    if (!def_.tapAction) continue;
    dots_.back()->tap.listen([this, dotNum](const TapEvent&) {
      onDotTapped(dotNum);
      // Lets the tap go on to other listeners.
      return false;
    });
  }
  // Added last, so that it is drawn above the dots.
  marker_ = &addDot(true, 0);
  // Centring needs the row's full width, so it follows the dots: a width of 200 at x 500 starts at
  // 400.
  setPosition({def_.typeX == RowAlign::center ? def_.x - width() / 2 : def_.x, def_.y});
}

void PageScrollDots::goTo(int page) {
  if (!marker_) return;
  // With 5 pages, 6 becomes 1 and 0 becomes 5. Without a carousel such a page is remembered, but
  // the marker stays put.
  if (def_.isCarousel) page = normalize(page, def_.total);
  activeNum_ = page;
  if (page >= 1 && page <= def_.total) marker_->x = dots_[page - 1]->x;
}

Node& PageScrollDots::addDot(bool isMarker, double offset) {
  Image& dot =
      std::visit([&](const auto& look) -> Image& { return addPicture(*this, look, isMarker); }, def_.customGraphic);
  dot.x = dot.width() / 2 + offset;
  dot.setScale(def_.scRatio);
  dot.rotation = 45;
  return dot;
}

void PageScrollDots::onDotTapped(int dotNum) const {
  // Without a `tapCondition` no tap counts. `tapAction` needs no check, as dots listen only when
  // there is one.
  if (def_.tapCondition && def_.tapCondition() && activeNum_ != dotNum) def_.tapAction(dotNum);
}

}  // namespace bw
