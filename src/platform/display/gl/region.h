#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/gl/batcher.h"

namespace bw::gl {

// The convex area of the window, in pixels, to which containers and masks confine drawing. Triangles are cut to it
// here and not by the graphics card, so it may be turned and nested at will and never costs a draw call.
class Region {
 public:
  explicit Region(const Bounds& pixels);

  // What is also inside a rectangle whose coordinates `toPixels` takes to the window.
  Region within(const Bounds& rectangle, const Affine& toPixels) const;

  bool isEmpty() const { return box_.width() <= 0 || box_.height() <= 0; }
  // May be true for a rectangle that only comes near.
  bool overlaps(const Bounds& pixels) const { return box_.overlaps(pixels); }
  void clip(std::vector<Vertex>& triangles) const;

 private:
  struct Edge {
    // Points inside.
    Vec2 normal;
    double offset;

    double depthOf(const Vertex& vertex) const { return normal.x * vertex.x + normal.y * vertex.y - offset; }
  };

  void addEdges(const Bounds& rectangle, const Affine& fromPixels);
  static std::vector<Vertex> cut(const std::vector<Vertex>& triangles, const Edge& edge);

  Bounds box_;
  std::vector<Edge> edges_;
};

}  // namespace bw::gl
