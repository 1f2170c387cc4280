#pragma once

#include <optional>

namespace bw {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// A point or a step. x grows to the right and y downwards.
enum class Axis { x, y };

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Vec2&) const = default;
  double length() const;
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr bool operator==(const Size&) const = default;
};

// An upright rectangle, edges included.
struct Bounds {
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;

  static constexpr Bounds centred(Size size) {
    return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
  }
  constexpr double width() const { return xMax - xMin; }
  constexpr double height() const { return yMax - yMin; }
  constexpr Vec2 centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  constexpr bool overlaps(const Bounds& other) const {
    return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
  }
  constexpr bool operator==(const Bounds&) const = default;
  Bounds unitedWith(const Bounds& other) const;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then turns clockwise, then moves.
  static Affine of(Vec2 position, double degrees, double xScale, double yScale);
  static constexpr Affine translation(Vec2 by) { return {.tx = by.x, .ty = by.y}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright rectangle around the transformed one.
  Bounds apply(const Bounds& bounds) const;
  // `inner` acts first.
  constexpr Affine operator*(const Affine& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  // Nothing when a scale is zero.
  std::optional<Affine> inverse() const;
};

// Each channel from 0 to 1, not premultiplied.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  constexpr bool operator==(const Color&) const = default;
};

}  // namespace bw
