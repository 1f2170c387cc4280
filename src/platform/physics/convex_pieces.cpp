#include "platform/physics/convex_pieces.h"

#include <algorithm>
#include <tuple>

namespace bw {
namespace {

// The engine merges closer corners itself, and aborts if fewer than three remain.
constexpr double kLeastGapUnits = 1;
// Twice the area of the flattest corner that is kept; the engine's single precision cannot tell less from a line.
constexpr double kLeastTurn = 0.5;

double turn(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Polygon distinctCorners(const Polygon& corners) {
  Polygon kept;
  for (const Vec2 corner : corners) {
    const auto isNear = [&](Vec2 other) { return (other - corner).length() < kLeastGapUnits; };
    if (std::none_of(kept.begin(), kept.end(), isNear)) kept.push_back(corner);
  }
  return kept;
}

// One side of the hull of sorted points, without its last corner, which begins the other side.
Polygon hullSide(const Polygon& sorted) {
  Polygon side;
  for (const Vec2 point : sorted) {
    while (side.size() >= 2 && turn(side[side.size() - 2], side.back(), point) < kLeastTurn) side.pop_back();
    side.push_back(point);
  }
  if (!side.empty()) side.pop_back();
  return side;
}

Polygon convexHull(Polygon points) {
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  Polygon hull = hullSide(points);
  std::reverse(points.begin(), points.end());
  const Polygon otherSide = hullSide(points);
  hull.insert(hull.end(), otherSide.begin(), otherSide.end());
  return hull;
}

}  // namespace

std::vector<Polygon> convexPieces(const Polygon& corners, std::size_t maxCorners) {
  const Polygon hull = convexHull(distinctCorners(corners));
  std::vector<Polygon> pieces;
  // A fan around the first corner: each piece begins where the one before ended.
  for (std::size_t first = 1; first + 1 < hull.size(); first += maxCorners - 2) {
    Polygon& piece = pieces.emplace_back(Polygon{hull.front()});
    for (std::size_t i = first; i < hull.size() && piece.size() < maxCorners; ++i) piece.push_back(hull[i]);
  }
  return pieces;
}

}  // namespace bw
