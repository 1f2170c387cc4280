#pragma once

#include <cmath>

namespace bw::bake {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

// In pixels; y grows downwards, and angles are degrees clockwise from the x axis.
struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  // Lets whole and real numbers mix in braces.
  template <typename X, typename Y>
  constexpr Point(X across, Y down) : x(across), y(down) {}
};

constexpr Point operator+(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}

constexpr Point operator-(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}

constexpr Point operator*(Point a, double factor) {
  return {a.x * factor, a.y * factor};
}

constexpr double mix(double a, double b, double t) {
  return a + (b - a) * t;
}

constexpr Point mix(Point a, Point b, double t) {
  return a + (b - a) * t;
}

inline double length(Point a) {
  return std::hypot(a.x, a.y);
}

inline Point polar(double radius, double degrees) {
  return {radius * std::cos(degrees * kPi / 180), radius * std::sin(degrees * kPi / 180)};
}

}  // namespace bw::bake
