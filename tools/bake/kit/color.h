#pragma once

#include "bake/kit/point.h"

namespace bw::bake {

// Written as 0xRRGGBB. The channels run from 0 to 1.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  constexpr Color() = default;
  constexpr Color(int hex) : r((hex >> 16 & 255) / 255.0), g((hex >> 8 & 255) / 255.0), b((hex & 255) / 255.0) {}
  constexpr Color(double red, double green, double blue, double opacity) : r(red), g(green), b(blue), a(opacity) {}

  constexpr Color alpha(double opacity) const { return {r, g, b, a * opacity}; }
  // Towards white.
  constexpr Color lighter(double amount) const { return {mix(r, 1, amount), mix(g, 1, amount), mix(b, 1, amount), a}; }
  // Towards deep violet, by way of richer hues rather than grey.
  Color darker(double amount) const;
};

constexpr Color kWhite = 0xffffff;
constexpr Color kBlack = 0x000000;  // For masks. The darkest colour of a picture is kInk.
constexpr Color kInk = 0x2a1a55;

constexpr Color mix(Color from, Color to, double t) {
  return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

inline Color Color::darker(double amount) const {
  return mix(mix(*this, Color(r * r, g * g * 0.85, b * b, a), amount), kInk.alpha(a),
             amount * amount * 0.5 + amount * 0.5);
}

}  // namespace bw::bake
