// A portal is nothing but particles: whirls that fade in over each other as they turn and shrink. Each is born one
// arm's turn after the last (see the rate and the spin in em_portal.json), so that their arms line up.

#include "bake/mechanisms/mechanisms.h"

namespace bw::bake::mechanisms {
namespace {

constexpr int kArms = 5;
constexpr double kRadius = 128;

Shape arm(double outerRadius, double width) {
  constexpr int kPoints = 9;
  std::vector<Point> spine;
  for (int index = 0; index < kPoints; ++index) {
    const double along = index / (kPoints - 1.0);
    spine.push_back(polar(mix(12, outerRadius, along), -200 * along));
  }
  const std::vector<Point> tail{spine.back(), polar(outerRadius + 7, -222), polar(outerRadius + 9, -246)};
  return taper(spine, 2, width) + taper(tail, width, 2);
}

Svg whirl() {
  const Paint armPaint = radialAt({{0, 0x4a2aa8}, {0.35, 0x6a5cf0}, {0.7, 0x35c8f5}, {1, 0xa8ffe8}}, {}, kRadius);
  Svg drawing = circle({}, 150).fill(radial({{0.7, Color(0x5ee0ff).alpha(0.7)}, {1, Color(0x5ee0ff).alpha(0)}})) +
                circle({}, kRadius - 8).fill(radial({{0, kInk}, {0.5, 0x3a2496}, {1, 0x7a48e8}}));
  const Svg oneArm = arm(kRadius - 12, 24).fill(armPaint) + sparkle(polar(88, -108), 9) +
                     circle(polar(56, -45), 3).fill(0xffe98a) + sparkle(polar(138, -190), 8, 0xfff3b0);
  for (int index = 0; index < kArms; ++index) drawing += oneArm.rotated(360.0 * index / kArms);
  return drawing + glow({}, 44, kInk) + glow({}, 20, kWhite.alpha(0.9));
}

Svg glowingStar() {
  return glow({}, 48, Color(0xffe98a).alpha(0.7)) + star({}, 34, 17, 5, 6).fill(lit(0xffd957, 0.7, 0.05));
}

}  // namespace

void addPortal(Catalogue& catalogue) {
  catalogue.still("blocks/portal/whirl.png", centred(300, 300), whirl);
  catalogue.still("blocks/portal/star.png", centred(96, 96), glowingStar);
}

}  // namespace bw::bake::mechanisms
