/*
 * Fetches a web page, lays it out with litehtml and paints the part in view into a bitmap that
 * becomes the surface's pixels. WebPage serves litehtml as its container, measuring and drawing
 * with Pango and Cairo, while WebView owns one page at a time and turns touches into scrolling and
 * clicks. The page's answer builds the document; a picture that comes later lays it out again, and
 * style sheets have it built anew. Each finished layout marks the view dirty, and the runtime
 * listener then repaints it.
 */
#include "platform/views/web_view.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// A page's pixel is two content units, so that a page laid out for a tablet fills the screen's width.
constexpr double kUnitsPerCssPixel = 2;
// In content units. A touch that has strayed farther than this scrolls, and can no longer click.
constexpr double kTapSlop = 30;
constexpr Ms kPageTimeout = 20s;
// A picture is decoded only when its header shows a size that the memory can bear.
constexpr int kMaxPictureSide = 8192;
// Both limits must hold: 8192 by 2048 is exactly 16,777,216 pixels and passes, while 8192 by 8192
// fails although each side is allowed. At four bytes a pixel the most is 64 MiB.
constexpr long long kMaxPicturePixels = 4096LL * 4096;
// The limit for the encoded picture as it is fetched, 4 MiB, apart from the limits on its decoded
// size.
constexpr std::size_t kMaxPictureBytes = 4 << 20;

// What every page starts from: blocks, headings, lists and links as a reader expects them.
constexpr const char* kBaseStyles = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, main, nav, section, article, aside, figure,
figcaption { display: block; }
li { display: list-item; }
head, script, style, title, link, meta, noscript, template { display: none; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; text-align: center; }
img { display: inline-block; }
br { display: block; }
body { margin: 8px; font-family: sans-serif; font-size: 16px; color: black; line-height: 1.2; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.1em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, figure { margin: 1em 0; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul { list-style-type: circle; }
b, strong { font-weight: bold; }
i, em, cite { font-style: italic; }
u { text-decoration: underline; }
small { font-size: .83em; }
a { color: #0645ad; text-decoration: underline; }
center { text-align: center; }
pre, code { font-family: monospace; }
pre { white-space: pre; }
hr { border: 1px inset; margin: .5em 0; }
)";

// Owns a C library's object and gives it back through the release function named in the type. The
// lambda lets a function that takes an untyped pointer, such as g_object_unref, serve for any
// type.
template <class T, auto release>
using Held = std::unique_ptr<T, decltype([](T* held) { release(held); })>;

// What litehtml holds as an opaque font handle, from create_font() until delete_font(). Ascent and
// size are in the page's pixels and place the lines drawn with the text.
struct Font {
  Held<PangoFontDescription, pango_font_description_free> description;
  unsigned decoration = 0;
  int ascent = 0;
  int size = 0;
};

// The width and height that a PNG, JPEG or GIF says it has; nothing for anything else or a cut header.
std::optional<std::pair<long long, long long>> pictureSize(std::string_view bytes) {
  // Plain char may be signed, in which case 0xff would come out as -1 and match none of the
  // markers below.
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const auto bigEndian = [&](std::size_t at, int count) {
    long long value = 0;
    // The first byte ends up highest: 0x01 0x2c gives 1 * 256 + 44 = 300.
    for (int i = 0; i < count; ++i) value = value << 8 | byte(at + i);
    return value;
  };
  // The signature takes 8 bytes and the first chunk's length 4, so its name is at 12, the width at
  // 16 and the height at 20, ending at 24.
  if (bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.substr(12, 4) == "IHDR") {
    return std::pair{bigEndian(16, 4), bigEndian(20, 4)};
  }
  // A GIF stores the low byte first: 0x40 0x01 is 64 + 256 = 320.
  if (bytes.size() >= 10 && (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))) {
    return std::pair{static_cast<long long>(byte(6) | byte(7) << 8), static_cast<long long>(byte(8) | byte(9) << 8)};
  }
  if (bytes.size() < 4 || byte(0) != 0xff || byte(1) != 0xd8) return std::nullopt;
  // A JPEG's segments up to its frame header, which holds the size.
  for (std::size_t at = 2; at + 4 <= bytes.size();) {
    if (byte(at) != 0xff) return std::nullopt;
    const unsigned marker = byte(at + 1);
    // A marker may be preceded by any number of 0xff fill bytes, so only one byte is skipped and
    // the next is looked at again.
    if (marker == 0xff) {
      ++at;
      continue;
    }
    // These markers stand alone. Reading a length after them would take the next segment's bytes
    // for one.
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;
      continue;
    }
    // The frame headers lie between 0xc0 and 0xcf, but 0xc4, 0xc8 and 0xcc in that range are not
    // frames and hold no size.
    const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) {
      // After the marker come two bytes of length and one of precision, then the height at 5 and
      // the width at 7. The height comes first in the file, so the two are swapped for the result.
      if (at + 9 > bytes.size()) return std::nullopt;
      return std::pair{bigEndian(at + 7, 2), bigEndian(at + 5, 2)};
    }
    // The length counts its own two bytes but not the marker: a length of 16 moves on by 18. Even
    // a length of zero moves on by 2, so the loop ends on damaged data too.
    at += 2 + bigEndian(at + 2, 2);
  }
  return std::nullopt;
}

// The sides are checked before they are multiplied. Two 32-bit sides from a PNG header could
// overflow the product, but two of at most 8192 cannot.
bool isBearable(const std::pair<long long, long long>& size) {
  const auto [width, height] = size;
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

// A font-family list for Pango, which takes names apart at commas but knows no quotes.
std::string familiesOf(std::string_view list) {
  // For example, "Open Sans", Arial,, serif becomes Open Sans,Arial,serif: quotes and outer blanks
  // go, as do empty names.
  std::string families;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    const auto isTrimmed = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    while (!name.empty() && isTrimmed(name.front())) name.remove_prefix(1);
    while (!name.empty() && isTrimmed(name.back())) name.remove_suffix(1);
    if (name.empty()) continue;
    if (!families.empty()) families += ',';
    families += name;
  }
  return families;
}

// A reference is taken relative to the base's folder, so c.png seen from /a/b.html is /a/c.png.
// Requests and lookups both go through here, so that the same picture or sheet gets the same key.
std::string resolved(const std::string& base, const std::string& reference) {
  if (base.empty()) return reference;
  return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
}

// A rectangle with the page's rounded corners.
void roundedRect(cairo_t* cairo, const litehtml::position& box, const litehtml::border_radiuses& radius) {
  const double x = box.x, y = box.y, w = box.width, h = box.height;
  // Takes the box's own corner and moves inwards by the radius to find the arc's centre. The
  // comparisons with x and y are exact because the callers pass those very values. With x = 10 and
  // a radius of 4, the top left arc has its centre at 14 and turns from the left side to the top.
  const auto corner = [&](double cx, double cy, double r, double from) {
    if (r <= 0) return cairo_line_to(cairo, cx, cy);
    const double sx = cx == x ? x + r : cx - r;
    const double sy = cy == y ? y + r : cy - r;
    cairo_arc(cairo, sx, sy, r, from, from + M_PI / 2);
  };
  // Drops the current point, so that no line is drawn from an earlier path to the first corner.
  cairo_new_sub_path(cairo);
  // Corners are always circular: where the two radii differ, the smaller one is used. The angles
  // go round clockwise, since Cairo's y axis points down.
  corner(x, y, std::min(radius.top_left_x, radius.top_left_y), M_PI);
  corner(x + w, y, std::min(radius.top_right_x, radius.top_right_y), -M_PI / 2);
  corner(x + w, y + h, std::min(radius.bottom_right_x, radius.bottom_right_y), 0);
  corner(x, y + h, std::min(radius.bottom_left_x, radius.bottom_left_y), M_PI / 2);
  cairo_close_path(cairo);
}

void setColor(cairo_t* cairo, const litehtml::web_color& color) {
  cairo_set_source_rgba(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

using CairoPicture = Held<cairo_surface_t, cairo_surface_destroy>;

// Premultiplied RGBA bytes into Cairo's native-endian ARGB words.
CairoPicture surfaceOf(const Bitmap& bitmap) {
  CairoPicture surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
  // Cairo needs a flush before its memory is written directly, and to be told afterwards that the
  // pixels have changed.
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows are found by the stride in bytes, since Cairo may pad them beyond four bytes a pixel.
    auto* words = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride);
    for (int column = 0; column < bitmap.width; ++column) {
      const uint8_t* pixel = bitmap.at(column, row);
      // Red, green, blue and alpha of 10 20 30 ff in hexadecimal give the word ff102030. Both
      // sides are premultiplied, so the channels only move.
      words[column] = (uint32_t{pixel[3]} << 24) | (uint32_t{pixel[0]} << 16) | (uint32_t{pixel[1]} << 8) | pixel[2];
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace

// The document and everything that it has fetched. Measures are in the page's pixels. The requests belong to the
// page, so that a page that has been replaced hears nothing more.
class WebPage final : public litehtml::document_container, public Owner {
 public:
  WebPage(WebView& view, std::string address) : view_(view), address_(std::move(address)) {
    context_.load_master_stylesheet(kBaseStyles);
    pango_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Held<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    // Text is measured in the page's pixels but drawn at the screen's scale. Hinting would fit
    // glyphs and widths to one scale's grid, and the drawn words would no longer match the room
    // laid out for them.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_.get(), options.get());
    layout_.reset(pango_layout_new(pango_.get()));
  }

  void fetch() {
    Network& network = view_.runtime().network();
    network.get(*this, {.url = address_, .timeout = kPageTimeout}, [this](const HttpResponse& response) {
      // A failed answer leaves the page without a document, so hasDocument() stays false and
      // nothing is painted.
      if (!response.ok()) return;
      // The address that the answer gives, if any, replaces the requested one, since build()
      // resolves the page's relative links against it.
      address_ = response.url.empty() ? address_ : response.url;
      html_ = response.body;
      build();
    });
  }

  // Laid out and ready to be drawn.
  bool hasDocument() const { return document_ != nullptr && laidOut_; }
  // Failed requests are counted down as well, so a missing picture does not hold this back.
  bool isComplete() const { return waiting_ == 0 && stylesWaiting_ == 0; }
  double height() const { return document_ ? document_->height() : 0; }
  double viewportHeight() const { return view_.size().height / kUnitsPerCssPixel; }
  // Two units make one pixel, so a view 1536 units wide lays its page out 768 pixels wide.
  double viewportWidth() const { return view_.size().width / kUnitsPerCssPixel; }

  void draw(cairo_t* cairo, double scrollY) {
    if (!document_) return;
    const litehtml::position clip(0, 0, static_cast<int>(viewportWidth()), static_cast<int>(viewportHeight()));
    // The Cairo context travels through litehtml as a plain number and comes back as hdc in the
    // drawing methods. The page is moved up by whole pixels, and the clip lets litehtml pass over
    // what is out of view.
    document_->draw(reinterpret_cast<litehtml::uint_ptr>(cairo), 0, -static_cast<int>(scrollY), &clip);
  }

  // Takes a point on the whole page, scrolling included. A press and a release at the same point
  // make litehtml follow a link there, through on_anchor_click().
  void click(double x, double y) {
    if (!document_) return;
    litehtml::position::vector redraw;
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    document_->on_lbutton_down(px, py, px, py, redraw);
    document_->on_lbutton_up(px, py, px, py, redraw);
  }

  // litehtml::document_container

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override {
    auto font = std::make_unique<Font>();
    font->description.reset(pango_font_description_new());
    pango_font_description_set_family(font->description.get(), familiesOf(faceName ? faceName : "").c_str());
    // Pango counts in 1024ths, so 16 pixels are passed as 16384. The size is kept to at least one
    // pixel, while the weight below is kept within Pango's range.
    pango_font_description_set_absolute_size(font->description.get(), std::max(size, 1) * PANGO_SCALE);
    pango_font_description_set_weight(font->description.get(), static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
    pango_font_description_set_style(font->description.get(),
                                     italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    font->decoration = decoration;
    font->size = size;

    const Held<PangoFontMetrics, pango_font_metrics_unref> metrics(
        pango_context_get_metrics(pango_.get(), font->description.get(), nullptr));
    // Rounded to whole pixels, as litehtml's metrics are integers. The height is the sum of the
    // rounded parts, so that the baseline and the line's box agree.
    font->ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics.get()));
    const int descent = PANGO_PIXELS(pango_font_metrics_get_descent(metrics.get()));
    if (fm) {
      fm->ascent = font->ascent;
      fm->descent = descent;
      fm->height = font->ascent + descent;
      // An estimate: half the ascent stands in for the height of a small x.
      fm->x_height = font->ascent / 2;
    }
    // Ownership passes to litehtml, which gives the handle back to delete_font().
    return reinterpret_cast<litehtml::uint_ptr>(font.release());
  }

  void delete_font(litehtml::uint_ptr hFont) override { delete reinterpret_cast<Font*>(hFont); }

  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
    shape(text, hFont);
    PangoRectangle logical;
    pango_layout_get_extents(layout_.get(), nullptr, &logical);
    // Rounded up, so that 41.2 pixels take 42 and a word never gets less room than it needs.
    return static_cast<int>(std::ceil(pango_units_to_double(logical.width)));
  }

  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override {
    auto* cairo = reinterpret_cast<cairo_t*>(hdc);
    const Font& font = *reinterpret_cast<Font*>(hFont);
    const Clipped clipped(*this, cairo);
    shape(text, hFont);
    setColor(cairo, color);
    // Pango draws a layout from its top left corner, not from its baseline, so the box's own
    // corner is the right start.
    cairo_move_to(cairo, pos.x, pos.y);
    pango_cairo_show_layout(cairo, layout_.get());
    const double baseline = pos.y + font.ascent;
    const double thickness = std::max(1.0, font.size / 14.0);
    const auto rule = [&](double atY) {
      cairo_rectangle(cairo, pos.x, atY, text_width(text, hFont), thickness);
      cairo_fill(cairo);
    };
    // The underline lies below the baseline, and the next two cross the letters and run along the
    // top of the box.
    if (font.decoration & litehtml::font_decoration_underline) rule(baseline + thickness * 1.5);
    if (font.decoration & litehtml::font_decoration_linethrough) rule(baseline - font.ascent * 0.3);
    if (font.decoration & litehtml::font_decoration_overline) rule(pos.y);
  }

  // There are 96 pixels and 72 points to the inch. Multiplying first keeps the fraction until the
  // end: 10 points are 960 / 72, or 13, where 96 / 72 alone would be cut to 1.
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }

  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
    auto* cairo = reinterpret_cast<cairo_t*>(hdc);
    const Clipped clipped(*this, cairo);
    const litehtml::position& box = marker.pos;
    setColor(cairo, marker.color);
    const double cx = box.x + box.width / 2.0, cy = box.y + box.height / 2.0;
    const double radius = std::min(box.width, box.height) / 2.0;
    switch (marker.marker_type) {
      case litehtml::list_style_type_circle:
        // The ring is drawn at 0.8 of the radius because its line reaches outwards by half its
        // width: with a radius of 6 the line is 2 wide and its edge lies at 4.8 + 1 = 5.8, still
        // within the box.
        cairo_set_line_width(cairo, std::max(1.0, radius / 3));
        cairo_arc(cairo, cx, cy, radius * 0.8, 0, 2 * M_PI);
        cairo_stroke(cairo);
        break;
      case litehtml::list_style_type_square:
        cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
        cairo_fill(cairo);
        break;
      // Any kind other than a circle or square is drawn as a filled disc.
      default:
        cairo_arc(cairo, cx, cy, radius, 0, 2 * M_PI);
        cairo_fill(cairo);
        break;
    }
  }

  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool /*redraw_on_ready*/) override {
    const std::string address = resolved(baseurl && *baseurl ? baseurl : base_, src);
    // Each address is asked for once in a page's life, however often the page names it or is built
    // again. One that has failed is not tried again.
    if (!isWebAddress(address) || !requested_.insert(address).second) return;
    ++waiting_;
    view_.runtime().network().get(*this, {.url = address, .timeout = kPageTimeout, .maxBytes = kMaxPictureBytes},
                                  [this, address](const HttpResponse& response) {
                                    --waiting_;
                                    if (CairoPicture picture = decoded(response)) {
                                      images_[address] = std::move(picture);
                                      // Until now get_image_size() gave zero for this picture, so
                                      // the text around it has to be laid out afresh.
                                      layOut();
                                    } else {
                                      view_.runtime().log().debug("WARNING: the web picture ", address,
                                                                  " is missing, unreadable or too large");
                                    }
                                  });
  }

  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override {
    cairo_surface_t* image = imageAt(src, baseurl);
    sz.width = image ? cairo_image_surface_get_width(image) : 0;
    sz.height = image ? cairo_image_surface_get_height(image) : 0;
  }

  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
    auto* cairo = reinterpret_cast<cairo_t*>(hdc);
    const Clipped clipped(*this, cairo);
    cairo_save(cairo);
    // The box clips both the colour and the picture, so both follow the rounded corners.
    roundedRect(cairo, bg.clip_box, bg.border_radius);
    cairo_clip(cairo);
    if (bg.color.alpha > 0) {
      setColor(cairo, bg.color);
      cairo_paint(cairo);
    }
    if (cairo_surface_t* image = bg.image.empty() ? nullptr : imageAt(bg.image.c_str(), bg.baseurl.c_str())) {
      const double width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
      // Where the picture starts, already placed within the box.
      const double x = bg.position_x, y = bg.position_y;
      // Moving comes before scaling, as otherwise the offset would be scaled too. A picture 100
      // pixels wide that is to be shown 50 wide is then drawn at a scale of 0.5.
      cairo_translate(cairo, x, y);
      if (bg.image_size.width > 0 && bg.image_size.height > 0) {
        cairo_scale(cairo, bg.image_size.width / width, bg.image_size.height / height);
      }
      cairo_set_source_surface(cairo, image, 0, 0);
      if (bg.repeat != litehtml::background_repeat_no_repeat) {
        // The repeat belongs to the pattern that was made for this source, so it can only be set
        // once the source is in place.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
        cairo_paint(cairo);
      } else {
        // In the picture's own pixels, since the scale above is still in force.
        cairo_rectangle(cairo, 0, 0, width, height);
        cairo_fill(cairo);
      }
    }
    cairo_restore(cairo);
  }

  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                    bool /*root*/) override {
    auto* cairo = reinterpret_cast<cairo_t*>(hdc);
    // Fills one side as a plain bar and skips sides that have no width or are not to be seen.
    const auto side = [&](const litehtml::border& border, double x, double y, double w, double h) {
      if (border.width <= 0 || border.style == litehtml::border_style_none ||
          border.style == litehtml::border_style_hidden) {
        return;
      }
      setColor(cairo, border.color);
      cairo_rectangle(cairo, x, y, w, h);
      cairo_fill(cairo);
    };
    const litehtml::position& box = draw_pos;
    const Clipped clipped(*this, cairo);
    cairo_save(cairo);
    roundedRect(cairo, box, borders.radius);
    cairo_clip(cairo);
    // The left and right bars run the full height and are drawn last, so where the colours differ
    // they win in the corners.
    side(borders.top, box.x, box.y, box.width, borders.top.width);
    side(borders.bottom, box.x, box.y + box.height - borders.bottom.width, box.width, borders.bottom.width);
    side(borders.left, box.x, box.y, borders.left.width, box.height);
    side(borders.right, box.x + box.width - borders.right.width, box.y, borders.right.width, box.height);
    cairo_restore(cairo);
  }

  void set_caption(const litehtml::tchar_t* /*caption*/) override {}
  // A page may name its base relative to its own address, so it is resolved against that and not
  // against the last base.
  void set_base_url(const litehtml::tchar_t* base_url) override { base_ = resolved(address_, base_url); }
  void link(const std::shared_ptr<litehtml::document>& /*doc*/, const litehtml::element::ptr& /*el*/) override {}

  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& /*el*/) override {
    // What is put off keeps the view and a copy of the address but not the page, because load()
    // destroys the page.
    const std::string address = resolved(base_, url);
    // The view is replaced by the new page, so this page goes once litehtml has let go of it.
    if (isWebAddress(address)) view_.after(Ms{}, [view = &view_, address] { view->load(address); });
  }

  void set_cursor(const litehtml::tchar_t* /*cursor*/) override {}

  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
    // GLib returns a new string, which is copied and then freed. The text may change its length in
    // bytes.
    const auto changed = [&](gchar* (*change)(const gchar*, gssize)) {
      gchar* result = change(text.c_str(), -1);
      text = result;
      g_free(result);
    };
    if (tt == litehtml::text_transform_uppercase) changed(g_utf8_strup);
    if (tt == litehtml::text_transform_lowercase) changed(g_utf8_strdown);
    if (tt == litehtml::text_transform_capitalize && !text.empty()) {
      const gunichar first = g_unichar_totitle(g_utf8_get_char(text.c_str()));
      gchar bytes[6];
      const int length = g_unichar_to_utf8(first, bytes);
      // Only the first character changes. It is skipped as a whole character, since it may take
      // several bytes and its capital a different number; six bytes are room enough for any.
      text = std::string(bytes, length) + g_utf8_next_char(text.c_str());
    }
  }

  // Style sheets are fetched while the page waits; once all have come or failed it is built again with them.
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override {
    // baseurl goes in as the place that names the sheet and comes out as the sheet's own address,
    // so that relative addresses inside it start from there.
    const std::string address = resolved(baseurl.empty() ? base_ : baseurl, url);
    baseurl = address;
    // On a later build the sheet is found here and its text handed over at once. On the first, the
    // text is left alone and the sheet is requested.
    if (const auto found = styles_.find(address); found != styles_.end()) {
      text = found->second;
      return;
    }
    if (!isWebAddress(address) || !requested_.insert(address).second) return;
    ++stylesWaiting_;
    view_.runtime().network().get(*this, {.url = address, .timeout = kPageTimeout},
                                  [this, address](const HttpResponse& response) {
                                    --stylesWaiting_;
                                    // A failed sheet gets an entry too, so that the next build
                                    // finds one and goes on without its rules.
                                    styles_[address] = response.ok() ? response.body : "";
                                    rebuildSoon();
                                  });
  }

  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool /*valid_x*/,
                bool /*valid_y*/) override {
    // Clips nest: each is added within those before it, and del_clip() takes away the newest.
    clips_.emplace_back(pos, bdr_radius);
  }
  void del_clip() override {
    if (!clips_.empty()) clips_.pop_back();
  }

  void get_client_rect(litehtml::position& client) const override {
    client = litehtml::position(0, 0, static_cast<int>(viewportWidth()), static_cast<int>(viewportHeight()));
  }

  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* /*tag_name*/,
                                                    const litehtml::string_map& /*attributes*/,
                                                    const std::shared_ptr<litehtml::document>& /*doc*/) override {
    // Null leaves it to litehtml to make its own element for the tag.
    return nullptr;
  }

  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(viewportWidth());
    media.height = media.device_height = static_cast<int>(viewportHeight());
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    // Agrees with pt_to_px(), which also counts 96 pixels to the inch.
    media.resolution = 96;
  }

  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture = "";
  }

 private:
  // Holds a drawing within the boxes that the page clips to, such as those of overflow: hidden.
  class Clipped {
   public:
    // Each clip narrows the last, so what remains is the area that all the boxes share. The saved
    // state also undoes any colour or line width that the drawing sets.
    Clipped(const WebPage& page, cairo_t* cairo) : cairo_(cairo) {
      cairo_save(cairo);
      for (const auto& [box, radius] : page.clips_) {
        roundedRect(cairo, box, radius);
        cairo_clip(cairo);
      }
    }
    ~Clipped() { cairo_restore(cairo_); }
    // A copy would restore the same saved state twice.
    Clipped(const Clipped&) = delete;
    Clipped& operator=(const Clipped&) = delete;

   private:
    cairo_t* cairo_;
  };

  void build() {
    // An earlier build may have moved the base through set_base_url(), so each one starts again
    // from the page's address.
    base_ = address_;
    laidOut_ = false;
    // Parsing calls import_css() for the sheets that the page names. If that starts a request,
    // layOut() returns early and the build after the last answer finishes the work.
    document_ = litehtml::document::createFromUTF8(html_.c_str(), this, &context_);
    layOut();
  }

  void rebuildSoon() {
    // Only the last answer outstanding leads to a build. That build may find imports inside the
    // new sheets and raise the count again: a page that names A, which imports B, is built three
    // times.
    if (stylesWaiting_ == 0) {
      view_.after(Ms{}, [this, page = watch()] {
        // The view runs the timer and may have replaced this page by then, so the page is checked
        // before it is touched.
        if (page.isLive()) build();
      });
    }
  }

  // A page is not shown before its style sheets have come or failed, so that it never flashes up without them.
  void layOut() {
    if (!document_ || stylesWaiting_ > 0) return;
    document_->render(static_cast<int>(viewportWidth()));
    // Must come before scrollBy(), which asks hasPage(): without it the greatest offset would
    // count as zero and the page would jump to its top.
    laidOut_ = true;
    // Moves nowhere, but brings the offset back into range if the page has become shorter: 900
    // becomes 600 when that is now the limit.
    view_.scrollBy(0);
    // scrollBy() marks the view only when the offset changes, but a new layout has to be painted
    // in any case.
    view_.dirty_ = true;
  }

  // Nothing for a failed answer, a kind of picture whose size cannot be read first, or one too large to decode.
  CairoPicture decoded(const HttpResponse& response) const {
    if (!response.ok()) return nullptr;
    // The size is read from the header before anything is decoded, so a small file that claims a
    // huge picture costs no memory.
    const std::optional<std::pair<long long, long long>> size = pictureSize(response.body);
    if (!size || !isBearable(*size)) return nullptr;
    static int lastFile = 0;
    // Bitmap::load() is given a path, so the bytes go through a temporary file. The counter is
    // shared by all pages, which keeps their names apart, and the file is removed whether or not
    // it could be read.
    const std::string fileName = "web-picture-" + std::to_string(++lastFile);
    const Files& files = view_.runtime().files();
    if (!files.write(fileName, Directory::temporary, response.body)) return nullptr;
    std::optional<Bitmap> picture = Bitmap::load(files.path(fileName, Directory::temporary));
    files.remove(fileName, Directory::temporary);
    return picture ? surfaceOf(*picture) : nullptr;
  }

  // Loads the one layout that measuring and drawing share. Whatever it held before is lost, so
  // each use has to shape its own text first.
  void shape(const char* text, litehtml::uint_ptr hFont) {
    pango_layout_set_font_description(layout_.get(), reinterpret_cast<Font*>(hFont)->description.get());
    pango_layout_set_text(layout_.get(), text, -1);
  }

  cairo_surface_t* imageAt(const char* src, const char* baseurl) const {
    const auto found = images_.find(resolved(baseurl && *baseurl ? baseurl : base_, src));
    return found == images_.end() ? nullptr : found->second.get();
  }

  WebView& view_;
  std::string address_;
  std::string base_;
  std::string html_;
  litehtml::context context_;
  Held<PangoContext, g_object_unref> pango_;
  Held<PangoLayout, g_object_unref> layout_;
  // Declared after the context and the Pango objects, so that it is destroyed before them.
  litehtml::document::ptr document_;
  std::map<std::string, std::string> styles_;
  std::map<std::string, CairoPicture> images_;
  // Pictures and style sheets alike. It is kept when the page is built again, which would
  // otherwise fetch everything anew.
  std::set<std::string> requested_;
  std::vector<std::pair<litehtml::position, litehtml::border_radiuses>> clips_;
  // Pictures, and style sheets, still being fetched.
  int waiting_ = 0;
  int stylesWaiting_ = 0;
  bool laidOut_ = false;
};

WebView::WebView(Attach at, Vec2 centre, Size size) : Surface(at, size) {
  setPosition(centre);
  drawsOnTop = true;
  touch.listen([this](const TouchEvent& event) { return onTouch(event); });
  tap.listen([](const TapEvent&) { return true; });
  addRuntimeListener([this] {
    // However many changes have set the mark since the last call, they cost one repaint. A change
    // of the screen's scale needs one too, as the pixels were made for the old scale.
    if (dirty_ || paintedPixelsPerUnit_ != runtime().screen().pixelsPerUnit()) repaint();
  });
}

WebView::~WebView() = default;

void WebView::onRemove() {
  page_.reset();
}

void WebView::load(const std::string& address) {
  // An address that is not for the web leaves the present page as it is.
  if (!isWebAddress(address)) return;
  address_ = address;
  // The page before is destroyed here, and its requests go with it.
  page_ = std::make_unique<WebPage>(*this, address);
  upload = {};
  setPixels({});
  scroll_ = 0;
  // Comes last because the answer leads to layOut(), which reaches back through the view to page_
  // and the offset.
  page_->fetch();
}

bool WebView::hasPage() const {
  return page_ && page_->hasDocument();
}

bool WebView::isComplete() const {
  // Without a page there is nothing to wait for, so that counts as complete.
  return !page_ || (page_->hasDocument() && page_->isComplete());
}

double WebView::scrollY() const {
  return scroll_;
}

double WebView::maxScrollY() const {
  if (!hasPage()) return 0;
  // A page 1200 pixels high is 2400 units, so in a view 1536 units high it scrolls by up to 864.
  // One that fits gives zero.
  return std::max(0.0, page_->height() * kUnitsPerCssPixel - size().height);
}

void WebView::scrollBy(double units) {
  const double next = std::clamp(scroll_ + units, 0.0, maxScrollY());
  if (next != scroll_) dirty_ = true;
  scroll_ = next;
}

bool WebView::onTouch(const TouchEvent& event) {
  const Vec2 at{event.x, event.y};
  if (event.phase == TouchPhase::began) {
    // Takes the focus for this touch until its release below.
    runtime().input().setFocus(*this, event.id);
    touchStart_ = at;
    scrollAtStart_ = scroll_;
    dragging_ = false;
  } else if (event.phase == TouchPhase::moved) {
    // Once set, this lasts until the next touch begins, so a finger that returns to where it
    // started does not click.
    if ((at - touchStart_).length() > kTapSlop) dragging_ = true;
    // The target is worked out from the start of the touch, and scrollBy() wants the difference.
    // From an offset of 100, a finger 50 units up the screen aims at 150; if the view is already
    // at 140, it moves by 10.
    if (dragging_) scrollBy(scrollAtStart_ - (at.y - touchStart_.y) - scroll_);
  } else if (event.isRelease()) {
    runtime().input().releaseFocus(*this);
    // A release in any phase other than ended does not click.
    if (!dragging_ && event.phase == TouchPhase::ended && page_) {
      const Vec2 local = contentToLocal(at);
      // Local points count from the view's centre, so half the size is added to count from its top
      // left corner. In a view of 800 by 600 scrolled by 200, the local point (-100, 0) is the
      // page's pixel (150, 250).
      page_->click((local.x + size().width / 2) / kUnitsPerCssPixel,
                   (local.y + size().height / 2 + scroll_) / kUnitsPerCssPixel);
    }
  }
  return true;
}

void WebView::repaint() {
  // The mark and the scale are both settled before the check for a page. Otherwise a view with
  // nothing to show would come back here on each call of the listener.
  dirty_ = false;
  const double pixelsPerUnit = runtime().screen().pixelsPerUnit();
  paintedPixelsPerUnit_ = pixelsPerUnit;
  if (!hasPage()) return;
  // Kept to at least one pixel, so that a tiny view still gives Cairo a surface to draw on.
  const int width = std::max(1, static_cast<int>(std::lround(size().width * pixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround(size().height * pixelsPerUnit)));
  const Held<cairo_surface_t, cairo_surface_destroy> target(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const Held<cairo_t, cairo_destroy> cairo(cairo_create(target.get()));
  // A page that sets no background of its own is shown on white.
  cairo_set_source_rgb(cairo.get(), 1, 1, 1);
  cairo_paint(cairo.get());
  // From here on all is drawn in the page's pixels. At 1.5 screen pixels to the unit, one of them
  // covers 3, and text is drawn sharp at that size instead of being enlarged.
  cairo_scale(cairo.get(), pixelsPerUnit * kUnitsPerCssPixel, pixelsPerUnit * kUnitsPerCssPixel);
  page_->draw(cairo.get(), scroll_ / kUnitsPerCssPixel);
  // Finishes any drawing that Cairo still holds back before the bytes are read.
  cairo_surface_flush(target.get());
  setPixels(Bitmap::fromArgb(cairo_image_surface_get_data(target.get()), width, height,
                             cairo_image_surface_get_stride(target.get())));
}

}  // namespace bw
