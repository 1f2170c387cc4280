/*
 * Builds drawings as text, where later elements cover earlier ones. A change does not touch the
 * elements but wraps them in one more group, so changes apply in the order they are called. Clips,
 * masks and filters write their definition ahead of that group, and the group refers to it by url.
 */
#include "bake/kit/svg.h"

#include "bake/kit/markup.h"
#include "bake/kit/shape.h"

namespace bw::bake {
namespace {

constexpr double kFar = 8192;
// The square of kFar as attributes, so the two must change together. SVG's default region is the
// box and a tenth more on each side, which would cut off a wide blur.
const char* const kEverywhere = R"( x="-8192" y="-8192" width="16384" height="16384")";

}  // namespace

Svg& Svg::operator+=(const Svg& above) {
  text += above.text;
  return *this;
}

Svg operator+(Svg below, const Svg& above) {
  below += above;
  return below;
}

Svg Svg::grouped(const std::string& attributes, const std::string& definition) const {
  // An empty drawing stays empty, without a group or a definition.
  return text.empty() ? Svg() : Svg(definition + "<g" + attributes + ">" + text + "</g>");
}

Svg Svg::transformed(const std::string& transform, Point about) const {
  const auto shift = [](Point by) { return " translate(" + number(by.x) + " " + number(by.y) + ") "; };
  const bool aboutOrigin = about.x == 0 && about.y == 0;
  // SVG applies the list from right to left: the point goes to the origin, the change happens
  // there, and the point goes back.
  return grouped(attribute("transform", aboutOrigin ? transform : shift(about) + transform + shift(about * -1)));
}

Svg Svg::moved(double dx, double dy) const {
  return transformed("translate(" + number(dx) + " " + number(dy) + ")", {});
}

// Tests the factors as they will be written, so 0.00004 counts as 0 too.
Svg Svg::scaled(double across, double down, Point about) const {
  // A transform that cannot be inverted is ignored by the rasteriser, which would draw at full size.
  if (number(across) == "0" || number(down) == "0") return {};
  return transformed("scale(" + number(across) + " " + number(down) + ")", about);
}

Svg Svg::rotated(double degrees, Point about) const {
  return transformed("rotate(" + number(degrees) + ")", about);
}

Svg Svg::leaned(double degrees, Point about) const {
  // A positive skew moves what is lower to the right, since y grows downwards; the sign turns that
  // round.
  return transformed("skewX(" + number(-degrees) + ")", about);
}

Svg Svg::paired(double axisX) const {
  return *this + mirrored(axisX);
}

Svg Svg::faded(double opacity) const {
  if (opacity <= 0) return {};
  // Opacity on the group fades it as a whole, so overlapping parts do not show through each other.
  return opacity >= 1 ? *this : grouped(attribute("opacity", opacity));
}

Svg Svg::clipped(const Shape& inside) const {
  // The outline is in the drawing's coordinates as they are now; a later move takes the clip
  // along.
  const Definition clip = define("clipPath", "", "<path" + attribute("d", inside.data()) + "/>");
  return grouped(attribute("clip-path", clip.url), clip.text);
}

Svg Svg::masked(const Svg& mask) const {
  const Definition defined = define("mask", attribute("maskUnits", "userSpaceOnUse") + kEverywhere, mask.text);
  return grouped(attribute("mask", defined.url), defined.text);
}

Svg Svg::without(const Shape& hole) const {
  // White keeps everything, and the hole in black over it takes its part away, so the order
  // matters.
  return masked(rect(-kFar, -kFar, 2 * kFar, 2 * kFar).fill(kWhite) + hole.fill(kBlack));
}

Svg Svg::blurred(double radius) const {
  const Definition filter = define("filter", attribute("filterUnits", "userSpaceOnUse") + kEverywhere,
                                   "<feGaussianBlur" + attribute("stdDeviation", radius) + "/>");
  return grouped(attribute("filter", filter.url), filter.text);
}

Svg Svg::washed(Color color, double amount) const {
  const std::string keep = number(1 - amount);
  // Each row keeps a part of one channel and adds a constant share of the colour. With an amount
  // of 1 nothing of the channel is left, and the last row keeps the alpha, which makes a
  // silhouette.
  const std::string matrix = keep + " 0 0 0 " + number(color.r * amount) + " 0 " + keep + " 0 0 " +
                             number(color.g * amount) + " 0 0 " + keep + " 0 " + number(color.b * amount) +
                             " 0 0 0 1 0";
  const Definition filter = define("filter", attribute("filterUnits", "userSpaceOnUse") + kEverywhere,
                                   "<feColorMatrix" + attribute("values", matrix) + "/>");
  return grouped(attribute("filter", filter.url), filter.text);
}

Svg lettering(const std::string& words, Point baseline, double size, const Paint& paint) {
  // CDATA lets & and < stand in the words as they are; only "]]>" would end it early.
  return Svg(paint.definition() + R"(<text font-family="Quicksand" font-weight="bold" text-anchor="middle")" +
             attribute("x", baseline.x) + attribute("y", baseline.y) + attribute("font-size", size) +
             attribute("fill", paint.value()) + "><![CDATA[" + words + "]]></text>");
}

}  // namespace bw::bake
