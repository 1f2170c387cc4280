#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/kit/svg.h"

namespace bw::bake {

struct Bounds {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // (0, 0) is the top left and (1, 1) the bottom right.
  Point at(double across, double down) const { return {x + width * across, y + height * down}; }
};

// An outline without paint: fill it, stroke it, shade it or clip to it.
class Shape {
 public:
  Shape& moveTo(Point to);
  Shape& lineTo(Point to);
  Shape& quadTo(Point control, Point to);
  Shape& curveTo(Point first, Point second, Point to);
  Shape& close();
  // Where outlines overlap they unite if they run the same way round; the kit's own all run clockwise.
  Shape& operator+=(const Shape& other);

  Shape moved(double dx, double dy) const;
  Shape moved(Point by) const { return moved(by.x, by.y); }
  Shape scaled(double factor) const { return scaled(factor, factor); }
  Shape scaled(double across, double down, Point about = {}) const;
  Shape rotated(double degrees, Point about = {}) const;
  // Sends every point, control points too, through `warp`.
  Shape warped(const std::function<Point(Point)>& warp) const;

  Svg fill(const Paint& paint) const;
  // With round ends and joins.
  Svg stroke(const Paint& paint, double width) const;

  Bounds bounds() const;
  // As an SVG path's `d`.
  std::string data() const;

 private:
  enum class Verb { move, line, curve, close };
  struct Step {
    Verb verb;
    Point first;
    Point second;
    Point to;
  };

  std::vector<Step> steps_;
};

Shape operator+(Shape a, const Shape& b);

// From SVG path data with the commands M, L, H, V, Q, C, S and Z, in either case.
Shape path(const std::string& data);

Shape circle(Point centre, double radius);
Shape ellipse(Point centre, double radiusX, double radiusY);
Shape rect(double x, double y, double width, double height, double cornerRadius = 0);
// A rectangle by its centre.
Shape box(Point centre, double width, double height, double cornerRadius = 0);
// `rounding` is how far from each corner the rounding starts.
Shape polygon(const std::vector<Point>& corners, double rounding = 0);
// A closed, smooth outline through the points.
Shape blob(const std::vector<Point>& points);
// A circle pushed out of true by up to `wobble` (0.1 is a pebble), in the same way for the same seed.
Shape pebble(Point centre, double radius, double wobble, int seed);
Shape star(Point centre, double outerRadius, double innerRadius, int points = 5, double rounding = 0);
Shape heart(Point centre, double width);
// A round-ended limb whose thickness changes along a smooth line through the points.
Shape taper(const std::vector<Point>& spine, double startWidth, double endWidth);

// Open outlines, for stroking.
Shape line(Point from, Point to);
Shape curve(const std::vector<Point>& points);
Shape arc(Point centre, double radius, double fromDegrees, double toDegrees);

}  // namespace bw::bake
