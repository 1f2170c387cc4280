/*
 * Draws a tilted golden key and, as a separate picture, the glow around it. key() stacks a lowered
 * copy of the edge, the edge and the lit face, and keyGlow() blacks the same silhouette out of its
 * halo. Both share the outline and the tilt, but the edge width 7 and the offset (1, 6) are
 * repeated in each and have to change together.
 */
#include "bake/props/props.h"

namespace bw::bake::props {
namespace {

constexpr double kTilt = -24;
constexpr Color kAmber = 0xcf7410;
constexpr Point kBow{-42, 0};

Shape outline() {
  return circle(kBow, 41) + rect(-12, -12, 94, 24, 12) + rect(-8, -19, 15, 38, 7) + rect(32, 0, 18, 34, 8) +
         rect(58, 0, 19, 42, 8);
}

Svg key() {
  // Wider than the edge's 14, so a rim of 3 shows inside the bow.
  const Shape hole = circle(kBow, 17);
  // The amber edge keeps it clear of the bright skies.
  const Svg edge = (outline().fill(kAmber) + outline().stroke(kAmber, 7)).without(circle(kBow, 14)).rotated(kTilt);
  const Svg face = outline().fill(linear({{0, 0xfff09a}, {0.45, 0xffd53f}, {1, 0xffb52b}})) +
                   circle(kBow, 22).stroke(Color(0xf29d1f).alpha(0.55), 3) + rect(7, -12, 4, 24).fill(0xf2a524) +
                   arc(kBow, 32, 205, 285).stroke(kWhite.alpha(0.9), 6) +
                   line({20, -5}, {62, -5}).stroke(kWhite.alpha(0.75), 5);
  return edge.moved(1, 6) + edge + face.without(hole).rotated(kTilt);
}

// The glow is drawn over the key, so it spares it.
Svg keyGlow() {
  const Svg halo = glow({}, 150, 0xffe27a) + glow({}, 110, 0xfff3b8);
  // The mask blackens the whole outline, bow included, so this puts light back in the hole. Radius
  // 13 stays within the edge's 14.
  const Svg inBow = halo.clipped(circle(kBow, 13).rotated(kTilt));
  const Shape spared = outline().rotated(kTilt);
  return halo.masked(circle({}, 152).fill(kWhite) + spared.fill(kBlack) + spared.stroke(kBlack, 7) +
                     spared.moved(1, 6).stroke(kBlack, 7)) +
         inBow + sparkle({-30, -66}, 19) + sparkle({56, 52}, 14) + sparkle({-92, -22}, 9) + sparkle({28, -74}, 8);
}

}  // namespace

void addKey(Sheet& sheet) {
  sheet.frame("key", centred(200, 200), key).frame("key_glow", centred(304, 304), keyGlow);
}

}  // namespace bw::bake::props
