/*
 * Stores an outline as steps of one form, turns it into path data and paints it. Every step has
 * three points, and in all but curves they are the same one. So warping, with the moves, scales
 * and turns built on it, and measuring need no case for each verb; only writing the data does.
 * Painting puts the paint's definition in front of the path that refers to it.
 */
#include "bake/kit/shape.h"

#include <algorithm>

#include "bake/kit/markup.h"

namespace bw::bake {

Shape& Shape::moveTo(Point to) {
  steps_.push_back({Verb::move, to, to, to});
  return *this;
}

Shape& Shape::lineTo(Point to) {
  // Path data has to begin with a move, so a first line becomes one.
  steps_.push_back({steps_.empty() ? Verb::move : Verb::line, to, to, to});
  return *this;
}

Shape& Shape::quadTo(Point control, Point to) {
  // Stored as a cubic curve with the same course: from (0, 0) by (3, 3) to (6, 0) the controls
  // become (2, 2) and (4, 2).
  const Point from = steps_.empty() ? control : steps_.back().to;
  return curveTo(mix(from, control, 2.0 / 3), mix(to, control, 2.0 / 3), to);
}

Shape& Shape::curveTo(Point first, Point second, Point to) {
  if (steps_.empty()) moveTo(first);
  steps_.push_back({Verb::curve, first, second, to});
  return *this;
}

Shape& Shape::close() {
  if (steps_.empty()) return *this;
  // Close needs a point as well, since warped and bounds go through it like any other step.
  const Point last = steps_.back().to;
  steps_.push_back({Verb::close, last, last, last});
  return *this;
}

Shape& Shape::operator+=(const Shape& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

Shape operator+(Shape a, const Shape& b) {
  a += b;
  return a;
}

Shape Shape::warped(const std::function<Point(Point)>& warp) const {
  Shape result = *this;
  // The verb stays, so under a warp that bends, a line still runs straight between its warped
  // ends.
  for (Step& step : result.steps_) step = {step.verb, warp(step.first), warp(step.second), warp(step.to)};
  return result;
}

Shape Shape::moved(double dx, double dy) const {
  return warped([&](Point p) { return p + Point(dx, dy); });
}

Shape Shape::scaled(double across, double down, Point about) const {
  return warped([&](Point p) { return about + Point((p.x - about.x) * across, (p.y - about.y) * down); });
}

Shape Shape::rotated(double degrees, Point about) const {
  // Where the two axes end up. At 90 degrees across is (0, 1) and down is (-1, 0), so (1, 0) goes
  // to (0, 1).
  const Point across = polar(1, degrees);
  const Point down = polar(1, degrees + 90);
  return warped([&](Point p) { return about + across * (p.x - about.x) + down * (p.y - about.y); });
}

Svg Shape::fill(const Paint& paint) const {
  return Svg(paint.definition() + "<path" + attribute("d", data()) + attribute("fill", paint.value()) + "/>");
}

Svg Shape::stroke(const Paint& paint, double width) const {
  return Svg(paint.definition() + "<path" + attribute("d", data()) + attribute("stroke", paint.value()) +
             attribute("stroke-width", std::max(width, 0.0)) +
             R"( fill="none" stroke-linecap="round" stroke-linejoin="round"/>)");
}

Bounds Shape::bounds() const {
  if (steps_.empty()) return {};
  // Samples are on the outline itself, so the box may fall slightly short of a curve's furthest
  // point.
  constexpr int kSamples = 8;
  Point from = steps_.front().to;
  Point least = from;
  Point most = from;
  for (const Step& step : steps_) {
    for (int i = 1; i <= kSamples; ++i) {
      const double t = static_cast<double>(i) / kSamples;
      const Point middle = mix(step.first, step.second, t);
      // Repeated mixing gives the point at t on the cubic curve; for a line it is a point between
      // its ends.
      const Point p = mix(mix(mix(from, step.first, t), middle, t), mix(middle, mix(step.second, step.to, t), t), t);
      least = {std::min(least.x, p.x), std::min(least.y, p.y)};
      most = {std::max(most.x, p.x), std::max(most.y, p.y)};
    }
    from = step.to;
  }
  return {least.x, least.y, most.x - least.x, most.y - least.y};
}

std::string Shape::data() const {
  const auto pair = [](Point p) { return number(p.x) + " " + number(p.y) + " "; };
  std::string text;
  for (const Step& step : steps_) {
    switch (step.verb) {
      case Verb::move: text += "M" + pair(step.to); break;
      case Verb::line: text += "L" + pair(step.to); break;
      case Verb::curve: text += "C" + pair(step.first) + pair(step.second) + pair(step.to); break;
      case Verb::close: text += "Z"; break;
    }
  }
  return text;
}

}  // namespace bw::bake
