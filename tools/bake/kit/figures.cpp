/*
 * Builds the outlines that the pictures are made of, from a few base routines. Circles and
 * ellipses come from arc(); rect, box, star and taper hand their corners to polygon(), which
 * rounds them; blob and curve run through spline(), and pebble through blob. The open figures,
 * line, curve and arc, are left unclosed. Angles are in degrees and y points down, so -90 is up.
 */
#include <algorithm>

#include "bake/kit/motion.h"
#include "bake/kit/shape.h"

namespace bw::bake {
namespace {

// How far along its tangents the control points of a quarter circle lie.
constexpr double kQuarterCircle = 0.5523;

Point unit(Point direction) {
  // The floor keeps a zero vector at zero instead of dividing by zero.
  return direction * (1 / std::max(length(direction), 1e-9));
}

// Point `index` of an open line; its ends repeat.
Point clampedAt(const std::vector<Point>& points, int index) {
  // Needs at least one point, as an empty list has no valid index.
  return points[std::clamp(index, 0, static_cast<int>(points.size()) - 1)];
}

// Passes through every point, with control points a sixth of the way along the line between a
// point's neighbours, so the pieces join smoothly. With x at 0, 6, 12 and 18, the piece from 6 to
// 12 gets controls at 8 and 10. `at` is asked for indices from -1 to segments + 1 and must answer
// them all.
Shape spline(int segments, const std::function<Point(int)>& at) {
  Shape shape;
  shape.moveTo(at(0));
  for (int i = 0; i < segments; ++i) {
    shape.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6), at(i + 1));
  }
  return shape;
}

// The point at `t`, from 0 to 1, on the smooth line that `curve` draws.
Point along(const std::vector<Point>& points, double t) {
  // Segments get equal shares of `t`, whatever their length: with four points, 0.5 gives place
  // 1.5, halfway along the middle segment. At 1, `i` is the last point and `u` is 0.
  const double place = clamp01(t) * static_cast<double>(points.size() - 1);
  const int i = static_cast<int>(place);
  const double u = place - i;
  const Point a = clampedAt(points, i - 1);
  const Point b = clampedAt(points, i);
  const Point c = clampedAt(points, i + 1);
  const Point d = clampedAt(points, i + 2);
  return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * u) * u) * (u / 2);
}

}  // namespace

Shape circle(Point centre, double radius) {
  return ellipse(centre, radius, radius);
}

Shape ellipse(Point centre, double radiusX, double radiusY) {
  // Scaled before it is moved, or the centre would be scaled too.
  return arc({}, 1, 0, 360).close().scaled(radiusX, radiusY).moved(centre);
}

Shape rect(double x, double y, double width, double height, double cornerRadius) {
  return polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, cornerRadius);
}

Shape box(Point centre, double width, double height, double cornerRadius) {
  return rect(centre.x - width / 2, centre.y - height / 2, width, height, cornerRadius);
}

Shape polygon(const std::vector<Point>& corners, double rounding) {
  Shape shape;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Point corner = corners[i];
    const Point back = corners[(i + count - 1) % count] - corner;
    const Point on = corners[(i + 1) % count] - corner;
    // Stopping at half of the shorter side keeps neighbouring roundings from overlapping. A huge
    // `rounding` is therefore allowed and means as round as possible, while a repeated corner
    // gives 0 and stays sharp.
    const double reach = std::min({rounding, length(back) / 2, length(on) / 2});
    const Point from = corner + unit(back) * reach;
    const Point to = corner + unit(on) * reach;
    shape.lineTo(from);
    if (reach > 0) shape.curveTo(mix(from, corner, kQuarterCircle), mix(to, corner, kQuarterCircle), to);
  }
  return shape.close();
}

Shape blob(const std::vector<Point>& points) {
  const int count = static_cast<int>(points.size());
  // Adding `count` first turns index -1 into the last point, so the ends join smoothly. The list
  // must not be empty.
  return spline(count, [&](int i) { return points[(i + count) % count]; }).close();
}

Shape pebble(Point centre, double radius, double wobble, int seed) {
  constexpr int kPoints = 7;
  Dice dice(seed);
  std::vector<Point> points(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    points[i] = centre + polar(radius * (1 + dice.between(-wobble, wobble)), 360.0 * i / kPoints);
  }
  return blob(points);
}

Shape star(Point centre, double outerRadius, double innerRadius, int points, double rounding) {
  std::vector<Point> corners(2 * points);
  for (int i = 0; i < 2 * points; ++i) {
    // Even corners are tips and odd ones notches; five points give ten corners 36 degrees apart,
    // with the first tip upwards.
    corners[i] = centre + polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / points - 90);
  }
  return polygon(corners, rounding);
}

Shape heart(Point centre, double width) {
  return path("M0-26C10-54 50-50 50-16C50 10 20 32 6 43Q0 47-6 43C-20 32-50 10-50-16C-50-50-10-54 0-26Z")
      .scaled(width / 100)
      .moved(centre);
}

Shape taper(const std::vector<Point>& spine, double startWidth, double endWidth) {
  constexpr double kGlance = 0.002;
  const int samples = 6 * static_cast<int>(spine.size());
  // `turn` is -90 on the limb's left, 0 straight ahead and 90 on its right.
  const auto edge = [&](double t, double turn) {
    const Point ahead = along(spine, t + kGlance) - along(spine, t - kGlance);
    return along(spine, t) + polar(mix(startWidth, endWidth, t) / 2, std::atan2(ahead.y, ahead.x) * 180 / kPi + turn);
  };
  std::vector<Point> outline;
  // Runs up the left edge, round the far end, back down the right edge and round the start. Each
  // loop stops short of the point with which the next begins, so none is doubled.
  for (int i = 0; i < samples; ++i) outline.push_back(edge(static_cast<double>(i) / samples, -90));
  for (int turn = -90; turn < 90; turn += 15) outline.push_back(edge(1, turn));
  for (int i = samples; i > 0; --i) outline.push_back(edge(static_cast<double>(i) / samples, 90));
  for (int turn = 90; turn < 270; turn += 15) outline.push_back(edge(0, turn));
  // The width exceeds what polygon() can use on these short sides, so it rounds each corner to the
  // limit and the samples blend.
  return polygon(outline, std::max(startWidth, endWidth));
}

Shape line(Point from, Point to) {
  return Shape().moveTo(from).lineTo(to);
}

Shape curve(const std::vector<Point>& points) {
  return spline(static_cast<int>(points.size()) - 1, [&](int i) { return clampedAt(points, i); });
}

Shape arc(Point centre, double radius, double fromDegrees, double toDegrees) {
  // Pieces span at most 90 degrees, as one cubic fits a longer arc poorly: 140 degrees becomes two
  // of 70. The minimum of 1 avoids dividing by zero on an empty sweep.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
  const double sweep = (toDegrees - fromDegrees) / pieces;
  // The angle is a quarter of the sweep in radians. For 90 degrees this gives 0.5523 of the
  // radius, the value of kQuarterCircle; a negative sweep turns the sign and draws backwards.
  const double reach = radius * 4 / 3 * std::tan(sweep * kPi / 720);
  Shape shape;
  shape.moveTo(centre + polar(radius, fromDegrees));
  for (int i = 0; i < pieces; ++i) {
    const double from = fromDegrees + sweep * i;
    const Point end = centre + polar(radius, from + sweep);
    shape.curveTo(centre + polar(radius, from) + polar(reach, from + 90), end - polar(reach, from + sweep + 90), end);
  }
  return shape;
}

}  // namespace bw::bake
