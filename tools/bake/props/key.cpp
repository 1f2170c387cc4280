#include "bake/props/props.h"

namespace bw::bake::props {
namespace {

constexpr double kTilt = -24;
constexpr Point kBow{-42, 0};

Shape outline() {
  return circle(kBow, 41) + rect(-12, -12, 94, 24, 12) + rect(-8, -19, 15, 38, 7) + rect(32, 0, 18, 34, 8) +
         rect(58, 0, 19, 42, 8);
}

Svg key() {
  const Shape hole = circle(kBow, 17);
  const Svg side = outline().fill(0xd98518).without(hole).rotated(kTilt).moved(1, 7);
  const Svg face = outline().fill(linear({{0, 0xfff09a}, {0.45, 0xffd53f}, {1, 0xffb52b}})) +
                   circle(kBow, 22).stroke(Color(0xf29d1f).alpha(0.55), 3) + rect(7, -12, 4, 24).fill(0xf2a524) +
                   arc(kBow, 32, 205, 285).stroke(kWhite.alpha(0.9), 6) +
                   line({20, -5}, {62, -5}).stroke(kWhite.alpha(0.75), 5);
  return side + face.without(hole).rotated(kTilt);
}

// The glow is drawn over the key, so it spares it.
Svg keyGlow() {
  const Svg halo = glow({}, 150, 0xffe27a) + glow({}, 110, 0xfff3b8);
  const Svg inBow = halo.clipped(circle(kBow, 17).rotated(kTilt));
  return halo.without(outline().rotated(kTilt)) + inBow + sparkle({-30, -66}, 19) + sparkle({56, 52}, 14) +
         sparkle({-92, -22}, 9) + sparkle({28, -74}, 8);
}

}  // namespace

void addKey(Sheet& sheet) {
  sheet.frame("key", centred(200, 200), key).frame("key_glow", centred(304, 304), keyGlow);
}

}  // namespace bw::bake::props
