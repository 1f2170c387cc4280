/*
 * Computes lengths and enclosing rectangles, and builds, applies and undoes the affine maps that
 * place things on the plane.
 */
#include "platform/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace bw {

double Vec2::length() const {
  return std::sqrt(x * x + y * y);
}

Bounds Bounds::unitedWith(const Bounds& other) const {
  return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
          std::max(yMax, other.yMax)};
}

Affine Affine::of(Vec2 position, double degrees, double xScale, double yScale) {
  // Without a turn the sine and cosine are skipped, and b and c are exactly 0.
  if (degrees == 0) return {xScale, 0, 0, yScale, position.x, position.y};
  const double sine = std::sin(degrees * kRadiansPerDegree);
  const double cosine = std::cos(degrees * kRadiansPerDegree);
  return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Bounds Affine::apply(const Bounds& bounds) const {
  const Vec2 middle = apply(bounds.centre());
  // Absolute values keep the extents positive under turns and mirroring: at 90 degrees and scale
  // 1, a 4 by 2 box gets half width (0 * 4 + 1 * 2) / 2 = 1.
  const double halfWidth = (std::abs(a) * bounds.width() + std::abs(c) * bounds.height()) / 2;
  const double halfHeight = (std::abs(b) * bounds.width() + std::abs(d) * bounds.height()) / 2;
  return {middle.x - halfWidth, middle.y - halfHeight, middle.x + halfWidth, middle.y + halfHeight};
}

std::optional<Affine> Affine::inverse() const {
  const double det = a * d - b * c;
  if (det == 0) return std::nullopt;
  // Scale 2 with tx 10 gives a = 0.5 and tx = (0 - 2 * 10) / 4 = -5, so 10 goes back to 0.
  return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace bw
