#pragma once

#include <cstddef>
#include <vector>

#include "platform/physics/body_def.h"

namespace bw {

// The convex hull of the corners, cut into polygons of at most maxCorners each. Corners that nearly coincide count as
// one; an outline without area gives nothing.
std::vector<Polygon> convexPieces(const Polygon& corners, std::size_t maxCorners);

}  // namespace bw
