#pragma once

#include "blocks/block_kind.h"
#include "foundation/common/bodies.h"

namespace bw {

// The body of a solid that fills one cell: a strip to stand on, over a slippery core that falling blocks slide past.
// A block that stands `sunkBy` below its cell's centre still ends at the same depth.
inline BodyData twoShapeCellBody(double sunkBy = 0) {
  constexpr double kHalf = 108;
  constexpr double kStripEnd = -86;
  constexpr double kCoreFriction = 0.1;
  const auto band = [](double top, double bottom) {
    return boxPolygon(2 * kHalf, bottom - top, {0, (top + bottom) / 2});
  };
  return {.shapes = {{band(-kHalf, kStripEnd), kDefaultFriction}, {band(kStripEnd, 106 - sunkBy), kCoreFriction}}};
}

}  // namespace bw
