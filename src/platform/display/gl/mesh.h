#pragma once

#include <vector>

#include "platform/core/time.h"
#include "platform/display/gl/batcher.h"
#include "platform/display/node.h"

namespace bw {
class Shape;
}

// Turns what nodes show into triangles. Each function appends to `triangles`.
namespace bw::gl {

using Tint = std::array<float, 4>;

Tint tintOf(const Color& color, double alpha, BlendMode blend);

// A part of a texture laid on a rectangle.
struct Quad {
  Bounds rectangle;
  Bounds uv{0, 0, 1, 1};
  Affine toPixels;
  Tint tint;
};

// How many pixels one unit along each axis becomes.
Vec2 scaleOf(const Affine& toPixels);
bool isUpright(const Affine& toPixels);

void addQuad(std::vector<Vertex>& triangles, const Quad& quad);
// The ripple bends the triangles instead of the texture, so it never reaches into a sheet's neighbouring frame.
void addWavingQuad(std::vector<Vertex>& triangles, const Quad& quad, double amplitude, Ms time);
// Edges fade out over one pixel, except those of an upright rectangle, which must meet its neighbours without a seam.
void addShape(std::vector<Vertex>& triangles, const Shape& shape, const Affine& toPixels, double alpha);

}  // namespace bw::gl
