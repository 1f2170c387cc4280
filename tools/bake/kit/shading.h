#pragma once

#include "bake/kit/shape.h"

// The house style: light from the top left, a soft gradient, one highlight, a shade along the bottom, no outlines.
namespace bw::bake {

struct Shading {
  double light = 0.35;  // How much lighter the top left is.
  double dark = 0.2;    // How much darker the bottom right is.
  double shade = 0.1;   // Thickness of the shade along the bottom, as a part of the shorter side.
  double shine = 0.55;  // Opacity of the highlight; 0 for none.
  Svg markings;         // Spots or stripes: clipped to the shape, under the shade and the highlight.
};

// A solid body.
Svg shaded(const Shape& shape, Color color, const Shading& shading = {});

// The gradient of `shaded` alone.
Paint lit(Color color, double light = 0.35, double dark = 0.2);
// The crescent of `shape` that is left uncovered when a copy is moved by `offset`: (0, -10) gives its bottom edge.
Svg rim(const Shape& shape, Point offset, Color color);
// A soft disc of light.
Svg glow(Point centre, double radius, Color color);
// The soft shadow under something that stands at `foot`.
Svg groundShadow(Point foot, double width);
// A four-pointed twinkle.
Svg sparkle(Point centre, double radius, Color color = kWhite);

struct Eye {
  Point centre;
  double radius = 20;
  Point look;           // Each way from -1 to 1.
  double closed = 0;    // How far the lid is down, from 0 to 1.
  Color lid = kInk;     // Usually the skin.
  double pupil = 0.55;  // As a part of the radius.
};
Svg drawEye(const Eye& eye);

}  // namespace bw::bake
