#include "bake/props/props.h"

namespace bw::bake::props {
namespace {

constexpr Color kFilm = 0xcfe6ff;
constexpr Color kTint = 0x6f7ff0;
constexpr int kPictures = 7;

// It is drawn over its content, so the middle stays clear.
Svg orb(double radius) {
  const Shape ball = circle({}, 98);
  const Svg drawn = ball.fill(radial({{0.6, kFilm.alpha(0.03)}, {0.86, kFilm.alpha(0.22)}, {1, kFilm.alpha(0.6)}})) +
                    ball.stroke(linear({{0, kWhite}, {0.5, 0xa8e8ff}, {1, 0xf2b8ff}}, {0.1, 0}, {0.9, 1}), 4) +
                    arc({}, 82, 200, 244).stroke(kWhite.alpha(0.95), 10) + circle(polar(82, 258), 5).fill(kWhite) +
                    arc({}, 85, 15, 75).stroke(Color(0xffc4f4).alpha(0.55), 6);
  // White alone would be lost on the pale skies.
  const Svg tint =
      circle({}, 103).fill(radial({{0.7, kTint.alpha(0)}, {0.95, kTint.alpha(0.6)}, {1, kTint.alpha(0.75)}}));
  return (tint + drawn).scaled(radius / 103);
}

// The film tears into arcs, which shrink to droplets as they fly out to `reach`.
Svg burst(double radius, double reach, double t) {
  constexpr int kShreds = 10;
  const double out = mix(radius * 1.45, reach * 0.9, easeOut(t));
  Svg drawn = glow({}, out, kWhite.alpha(0.45 * (1 - t) * (1 - t)));
  for (int shred = 0; shred < kShreds; ++shred) {
    const double angle = shred * 360.0 / kShreds + 8;
    const double half = 13 * (1 - t) * (1 - t) + 0.2;
    drawn += arc({}, out * 0.86, angle - half, angle + half).stroke(kFilm.lighter(0.5), radius * mix(0.08, 0.13, t));
    const Point between = polar(out * (shred % 2 == 0 ? 1 : 0.66), angle + 18);
    drawn += sparkle(between, radius * mix(0.1, 0.22, t), shred % 2 == 0 ? Color(0xfff0a0) : Color(0xffc4f4));
  }
  return drawn;
}

// At rest, swollen, and then bursting. The canvas is also the area in which the character takes the bubble.
void addOrb(Sheet& sheet, const std::string& name, Canvas canvas, double radius) {
  sheet.animation(name, kPictures, canvas, [=](Moment now) {
    if (now.index < 2) return orb(radius * (1 + 0.16 * now.index));
    return burst(radius, canvas.width / 2.0, during(now.index, 2, kPictures - 1));
  });
}

}  // namespace

void addBubbles(Catalogue& catalogue) {
  Sheet& sheet = catalogue.sheet("blocks/bubble/orbs");
  addOrb(sheet, "orb_small", centred(310, 312), 64);
  addOrb(sheet, "orb_big", centred(492, 495), 100);

  catalogue.still("zImages/star_big.png", centred(112, 112), [] {
    const Svg facet = star({0, 3}, 36, 19, 5, 6).fill(0xffec8f);
    return shaded(star({0, 4}, 62, 33, 5, 10), 0xffc92f, {.light = 0.5, .shine = 0, .markings = facet}) +
           sparkle({-14, -14}, 15);
  });
  catalogue.still("zImages/heart_big.png", centred(100, 100), [] {
    return shaded(heart({}, 97), 0xff5c8a, {.markings = heart({0, -1}, 58).fill(0xff94b3)}) + sparkle({24, -20}, 14);
  });
}

}  // namespace bw::bake::props
