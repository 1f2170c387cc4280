/*
 * Writes colours and gradients as the text that a fill or stroke attribute takes. A colour is
 * complete in its value, while a gradient's value only refers to its definition, which has to be
 * in the drawing too. The gradient functions all end in the same constructor and differ in the
 * element and the geometry they hand it.
 */
#include "bake/kit/paint.h"

#include <algorithm>

#include "bake/kit/markup.h"

namespace bw::bake {
namespace {

// Without this SVG reads the coordinates as parts of the shape's bounding box.
const char* const kInPixels = R"( gradientUnits="userSpaceOnUse")";

std::string css(Color color) {
  // Cut to the range before rounding: 1.2 gives 255 and 0.5 gives 128.
  const auto byte = [](double channel) { return std::to_string(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); };
  return "rgba(" + byte(color.r) + "," + byte(color.g) + "," + byte(color.b) + "," + number(color.a) + ")";
}

std::string axis(Point from, Point to) {
  return attribute("x1", from.x) + attribute("y1", from.y) + attribute("x2", to.x) + attribute("y2", to.y);
}

std::string disc(Point centre, double radius) {
  return attribute("cx", centre.x) + attribute("cy", centre.y) + attribute("r", radius);
}

}  // namespace

// The definition stays empty, so whoever draws can write it out without asking which kind of paint
// it has.
Paint::Paint(Color color) : value_(css(color)) {}

Paint::Paint(const std::string& element, const std::string& attributes, const std::vector<Stop>& stops) {
  std::string content;
  for (const Stop& stop : stops) {
    content += "<stop" + attribute("offset", stop.at) + attribute("stop-color", css(stop.color)) + "/>";
  }
  Definition gradient = define(element, attributes, content);
  definition_ = std::move(gradient.text);
  value_ = std::move(gradient.url);
}

Paint vertical(Color top, Color bottom) {
  return linear({{0, top}, {1, bottom}});
}

Paint horizontal(Color left, Color right) {
  return linear({{0, left}, {1, right}}, {0, 0}, {1, 0});
}

Paint linear(const std::vector<Stop>& stops, Point from, Point to) {
  return {"linearGradient", axis(from, to), stops};
}

Paint radial(const std::vector<Stop>& stops, Point centre, double radius) {
  return {"radialGradient", disc(centre, radius), stops};
}

Paint linearAt(const std::vector<Stop>& stops, Point from, Point to) {
  return {"linearGradient", kInPixels + axis(from, to), stops};
}

Paint radialAt(const std::vector<Stop>& stops, Point centre, double radius) {
  return {"radialGradient", kInPixels + disc(centre, radius), stops};
}

}  // namespace bw::bake
