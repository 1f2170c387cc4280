/*
 * Builds rectangles, rounded rectangles and circles from one type, so they share their painting;
 * the subclasses choose its arguments, and only the circle changes how touches are tested.
 */
#pragma once

#include "platform/display/node.h"

namespace bw {

// A filled rectangle whose corners may be round, with an optional stroke centred on its edge.
class Shape : public Drawable {
 public:
  Shape(Attach at, Vec2 centre, Size size, double corner) : Drawable(at, size), cornerRadius(corner) {
    setPosition(centre);
  }

  double cornerRadius;
  double strokeWidth = 0;
  Color stroke;

  void paint(Painter& painter) const override;
};

class Rect : public Shape {
 public:
  Rect(Attach at, double centreX, double centreY, double width, double height)
      : Shape(at, {centreX, centreY}, {width, height}, 0) {}
};

class RoundedRect : public Shape {
 public:
  RoundedRect(Attach at, double centreX, double centreY, double width, double height, double corner)
      : Shape(at, {centreX, centreY}, {width, height}, corner) {}
};

class Circle : public Shape {
 public:
  // A corner radius of half the side rounds the square into a circle.
  Circle(Attach at, double centreX, double centreY, double radius)
      : Shape(at, {centreX, centreY}, {2 * radius, 2 * radius}, radius) {}

  // With radius 50, local (40, 40) is inside the square but about 57 from the centre, so it
  // misses.
  bool covers(Vec2 local) const override { return local.length() <= size().width / 2; }
};

}  // namespace bw
