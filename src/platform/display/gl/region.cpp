/*
 * Confines triangles to a convex area held as a list of half-planes in window pixels, plus a box
 * around that area for quick tests. The constructor starts with the window's own four sides, and
 * within() copies the region and adds four more, so nested rectangles may be turned against each
 * other. clip() then takes a triangle list through the edges in turn, with cut() splitting what
 * crosses one. The list must hold whole triangles, three vertices apiece.
 */
#include "platform/display/gl/region.h"

#include <algorithm>
#include <cmath>

namespace bw::gl {
namespace {

Vertex between(const Vertex& from, const Vertex& to, double part) {
  const auto mix = [part](double a, double b) { return static_cast<float>(a + (b - a) * part); };
  Vertex vertex{mix(from.x, to.x), mix(from.y, to.y), mix(from.u, to.u), mix(from.v, to.v), {}};
  for (std::size_t i = 0; i < vertex.color.size(); ++i) vertex.color[i] = mix(from.color[i], to.color[i]);
  return vertex;
}

}  // namespace

Region::Region(const Bounds& pixels) : box_(pixels) {
  addEdges(pixels, {});
}

Region Region::within(const Bounds& rectangle, const Affine& toPixels) const {
  // A transform without an inverse flattens the rectangle to a line or a point, so nothing can lie
  // inside it.
  const std::optional<Affine> fromPixels = toPixels.inverse();
  if (!fromPixels) return Region({});

  Region inner = *this;
  const Bounds box = toPixels.apply(rectangle);
  // The box meets the bounds of the turned rectangle, so it can be larger than the true area.
  // Where the two are apart, the minimum passes the maximum and isEmpty() sees a width or height
  // below zero.
  inner.box_ = {std::max(box_.xMin, box.xMin), std::max(box_.yMin, box.yMin), std::min(box_.xMax, box.xMax),
                std::min(box_.yMax, box.yMax)};
  inner.addEdges(rectangle, *fromPixels);
  return inner;
}

void Region::addEdges(const Bounds& rectangle, const Affine& fromPixels) {
  // The rectangle's own x is a * x + c * y + tx for a pixel (x, y), so its left side becomes a * x
  // + c * y >= xMin - tx. Depths are therefore in the rectangle's units and not in pixels, which
  // does no harm because cut() uses their ratio.
  const Vec2 alongX{fromPixels.a, fromPixels.c};
  const Vec2 alongY{fromPixels.b, fromPixels.d};
  edges_.insert(edges_.end(), {{alongX, rectangle.xMin - fromPixels.tx},
                               {alongX * -1, fromPixels.tx - rectangle.xMax},
                               {alongY, rectangle.yMin - fromPixels.ty},
                               {alongY * -1, fromPixels.ty - rectangle.yMax}});
}

void Region::clip(std::vector<Vertex>& triangles) const {
  for (const Edge& edge : edges_) {
    const auto isInside = [&edge](const Vertex& vertex) { return edge.depthOf(vertex) >= 0; };
    // Triangles wholly inside are the cheap case and are not copied.
    if (!std::ranges::all_of(triangles, isInside)) triangles = cut(triangles, edge);
  }
}

std::vector<Vertex> Region::cut(const std::vector<Vertex>& triangles, const Edge& edge) {
  // Always measured from the inner corner, so that two triangles cut their common side at the very same point.
  const auto crossing = [&edge](const Vertex& inner, const Vertex& outer) {
    // With depths 3 and -1 the cut lies at 3 / (3 + 1) = 0.75 of the way out. The divisor is above
    // zero, since the inner depth is at least 0 and the outer one below it.
    return between(inner, outer, edge.depthOf(inner) / (edge.depthOf(inner) - edge.depthOf(outer)));
  };
  std::vector<Vertex> kept;
  for (auto first = triangles.begin(); first != triangles.end(); first += 3) {
    std::array corners{first[0], first[1], first[2]};
    // Brings the inside corners to the front, so that the count outside is enough to tell the
    // cases apart. This may reorder corners, so the winding is not kept.
    const auto outside =
        std::partition(corners.begin(), corners.end(), [&edge](const Vertex& v) { return edge.depthOf(v) >= 0; });
    const Vertex &a = corners[0], &b = corners[1], &c = corners[2];
    switch (corners.end() - outside) {
      case 0: kept.insert(kept.end(), {a, b, c}); break;
      // Cutting off one corner leaves four sides, split here into two triangles along the line
      // from a to the cut on b and c.
      case 1: kept.insert(kept.end(), {a, b, crossing(b, c), a, crossing(b, c), crossing(a, c)}); break;
      case 2: kept.insert(kept.end(), {a, crossing(a, b), crossing(a, c)}); break;
      default: break;
    }
  }
  return kept;
}

}  // namespace bw::gl
