// The plasma field, lying horizontally across its cell, and the bubble that carries its catch away.

#include <string>

#include "bake/mechanisms/mechanisms.h"

namespace bw::bake::mechanisms {
namespace {

constexpr Color kPlasma = 0xff3fb4;
constexpr Color kPlasmaDeep = 0xb03cf0;
constexpr Color kPlasmaCore = 0xffe3f6;
constexpr double kPoleX = 92;  // where the band meets a pole
constexpr double kBandHalfHeight = 40;
// The game raises the wave by this much, and the bending frames too when it plays them forwards.
constexpr double kWaveDrop = 8;
// The game shows the resting frames this far from the cell's centre.
constexpr double kFlickerX = 85;

struct Band {
  // Scales the half height, so 0.15 leaves a body 12 high instead of 80.
  double thickness = 1;
  double sway = 0;  // 0 is straight
  double phase = 0;
};

// A travelling wave that is pinned at the poles.
std::vector<Point> strand(double restY, double height, double waves, double phase) {
  constexpr int kSteps = 20;
  std::vector<Point> points;
  for (int step = 0; step <= kSteps; ++step) {
    const double along = static_cast<double>(step) / kSteps;
    // Where this is 0 the point stays at restY. The clamp keeps sqrt from giving NaN should bump
    // come out slightly below 0.
    const double freedom = std::sqrt(std::max(bump(along), 0.0));
    points.emplace_back(mix(-kPoleX, kPoleX, along), restY + height * freedom * wave(along * waves - phase));
  }
  return points;
}

Shape ribbon(const Band& band, double halfHeight) {
  const double half = halfHeight * band.thickness;
  std::vector<Point> outline = strand(-half, 11 * band.sway, 2, band.phase);
  const std::vector<Point> bottom = strand(half, 11 * band.sway, 2, band.phase + 0.3);
  // The lower edge goes in backwards, so that the outline runs round once instead of crossing
  // itself.
  outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
  return polygon(outline, 4);
}

// It is translucent, because the drops drift behind it.
Svg drawBand(const Band& band) {
  const Paint body =
      linear({{0, kPlasma.alpha(0.9)}, {0.5, kPlasmaDeep.darker(0.25).alpha(0.72)}, {1, kPlasma.alpha(0.9)}});
  // Widest first: halos of half height 56 and 48 lie under the body's 40.
  Svg drawing = ribbon(band, kBandHalfHeight + 16).fill(kPlasma.alpha(0.13)) +
                ribbon(band, kBandHalfHeight + 8).fill(kPlasma.alpha(0.22)) + ribbon(band, kBandHalfHeight).fill(body);
  // The rims lie 3 inside the body. They repeat the ribbon's sway, wave count and phases, and have
  // to change with it to stay on its edges.
  const double edge = (kBandHalfHeight - 3) * band.thickness;
  drawing += curve(strand(-edge, 11 * band.sway, 2, band.phase)).stroke(kPlasma.lighter(0.6), 5);
  drawing += curve(strand(edge, 11 * band.sway, 2, band.phase + 0.3)).stroke(kPlasma.lighter(0.3), 5);
  drawing += curve(strand(0, -17 * band.sway, 1.5, -band.phase)).stroke(Color(0x9ff0ff).alpha(0.85), 4);
  // The phase enters the strands as whole multiples, 1, -1 and here 2, so a loop over one unit of
  // phase closes as long as wave has a period of 1.
  const Shape core = curve(strand(0, 19 * band.sway, 2.5, 2 * band.phase));
  return drawing + core.stroke(kPlasma.lighter(0.5).alpha(0.5), 15) + core.stroke(kPlasmaCore, 6);
}

// Two sparks run from the poles, meet with a flash, and the thread between them swells.
Svg striking(double t) {
  // The left spark runs from x -78 to 0 while t goes from 0 to 0.45; paired() supplies the right
  // one.
  const double tip = mix(-kPoleX + 14, 0, easeIn(during(t, 0, 0.45)));
  const double swell = overshoot(during(t, 0.45, 1));
  if (t < 0.45) {
    const Shape thread = line({-kPoleX, 0}, {tip, 0});
    return (thread.stroke(kPlasma.alpha(0.7), 14) + thread.stroke(kPlasmaCore, 6) + glow({tip, 0}, 26, kPlasma) +
            sparkle({tip, 0}, 16))
        .paired();
  }
  const double flash = 1 - during(t, 0.5, 1);
  // The sway stays 0, so the band is left straight for the bending frames to take over.
  return drawBand({.thickness = mix(0.15, 1, swell)}) + glow({}, 60, kWhite.alpha(flash)) + sparkle({}, 50 * flash);
}

// The left half at rest: a pilot light, and dots that show where the band would be.
Svg flicker(double phase) {
  const double pulse = 1 + 0.2 * wave(2 * phase);
  Svg drawing = glow({2, 0}, 26 * pulse, kPlasma.alpha(0.8)) + sparkle({6, 0}, 11 * pulse, kPlasmaCore);
  constexpr double kPitch = 24;
  for (int dot = 0; dot < 3; ++dot) {
    // Each dot lags the one before by 0.2 of a phase, so the brightness runs away from the pilot
    // light.
    const double strength = 0.5 + 0.5 * wave(phase - dot * 0.2);
    // The dots stand at x 25, 49 and 73. The last is half a pitch, 12, short of the cell's centre
    // at 85, so a mirrored right half carries on at the same spacing.
    const Point place{kFlickerX - kPitch * (2.5 - dot), 0};
    drawing += circle(place, 3.5 + 1.5 * strength).fill(kPlasma.lighter(0.25).alpha(0.35 + 0.35 * strength));
  }
  return drawing;
}

Svg poles() {
  // Only the left pole is drawn here. The clamp goes over the lamp, which spans x -102 to -82, and
  // hides it as far as -95 in the middle.
  const Svg lamp = shaded(box({-92, 0}, 20, 84, 10), kPlasma, {.light = 0.6, .shine = 0}) +
                   line({-87, -28}, {-87, -8}).stroke(kWhite.alpha(0.7), 4);
  const Shape clamp =
      polygon({{-110, -66}, {-84, -54}, {-80, -38}, {-95, -32}, {-95, 32}, {-80, 38}, {-84, 54}, {-110, 66}}, 7);
  const Svg bolts = circle({-97, -48}, 4).fill(kDarkSteel) + circle({-97, 48}, 4).fill(kDarkSteel);
  return (lamp + clamp.fill(vertical(kSteel.lighter(0.5), kSteel.darker(0.2))) + rim(clamp, {5, 0}, kDarkSteel) + bolts)
      .paired();
}

// A circle that wobbles as a soap bubble does.
Shape wobbly(double radius, double amount, double phase) {
  constexpr int kPoints = 12;
  std::vector<Point> points;
  for (int index = 0; index < kPoints; ++index) {
    const double around = static_cast<double>(index) / kPoints;
    // Whole numbers of waves, 2 and 3, let the outline meet itself at 360 degrees. The weights add
    // up to 1, so with wave between -1 and 1 the radius strays by `amount` at most: 108 at 0.035
    // moves by less than 4.
    const double swell = 0.6 * wave(2 * around + phase) + 0.4 * wave(3 * around - 2 * phase);
    points.push_back(polar(radius * (1 + amount * swell), 360 * around));
  }
  return blob(points);
}

Svg drop(double radius, double phase) {
  return wobbly(radius, 0.16, phase).fill(radial({{0.3, kWhite.alpha(0.6)}, {1, kWhite}}));
}

Svg captureBubble(double phase) {
  const Shape skin = wobbly(108, 0.035, phase);
  const Paint film = radial({{0.55, kPlasma.alpha(0.05)}, {0.85, kPlasma.alpha(0.28)}, {1, kPlasmaDeep.alpha(0.6)}});
  // The two sparkles pulse in opposition: one is at 13 when the other is at 4.
  return skin.fill(film) + skin.stroke(linear({{0, kPlasmaCore}, {1, kPlasma}}, {0, 0}, {1, 1}), 4) +
         arc({}, 91, 200 + 4 * wave(phase), 240).stroke(kWhite.alpha(0.85), 8) +
         circle(polar(91, 252), 4.5).fill(kWhite.alpha(0.85)) +
         arc({}, 94, 20, 65).stroke(Color(0x9ff0ff).alpha(0.6), 5) + sparkle(polar(92, 320), 9 + 4 * wave(phase)) +
         sparkle(polar(94, 125), 7 - 3 * wave(phase));
}

}  // namespace

void addPlasma(Catalogue& catalogue) {
  const Canvas band = centred(220, 160);
  Sheet& sheet = catalogue.sheet("blocks/laser/plasma");
  // The bending frames lead into the wave. With an index from 0 to 4 their phase goes from -5/29
  // to -1/29, and the wave follows at 0. So the 5 has to match their own frame count and the 29
  // the wave's.
  sheet.frame("plasma_edges_only", band, poles)
      .animation("plasma_on/plasma_on ", 10, band, [](Moment now) { return striking(now.t); })
      .animation(
          "straight_to_curves/plasma_straight_to_curves", 5, band,
          [](Moment now) { return drawBand({.sway = now.t, .phase = (now.index - 5) / 29.0}).moved(0, kWaveDrop / 2); })
      .animation("plasma_wave/plasma_wave", 29, band,
                 [](Moment now) { return drawBand({.sway = 1, .phase = now.phase}).moved(0, kWaveDrop); })
      .animation("plasma_idle_off/plasma_idle_off", 35, centred(170, 80), [](Moment now) { return flicker(now.phase); })
      .animation("bubbles/bubble_object", 30, centred(236, 236), [](Moment now) { return captureBubble(now.phase); });
  // The radii are 7, 10 and 13. The largest wobbles out to about 15, within the canvas's half side
  // of 18.
  for (int size = 1; size <= 3; ++size) {
    sheet.animation("bubbles/inner_bubble" + std::to_string(size), 30, centred(36, 36),
                    [size](Moment now) { return drop(4 + 3 * size, now.phase); });
  }
}

}  // namespace bw::bake::mechanisms
