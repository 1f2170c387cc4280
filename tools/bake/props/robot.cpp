#include <algorithm>

#include "bake/props/props.h"

namespace bw::bake::props {
namespace {

constexpr Color kShell = 0xc4daf7;
constexpr Color kTrim = 0xff9a4d;

// The head is a drum. What is on it is drawn flat, with x in degrees around it.
constexpr double kDrumRadius = 89;
constexpr double kDrumTop = -33;
constexpr double kDrumBottom = 48;

Svg body() {
  const Shape shell = rect(-96, -54, 192, 111, 20);
  const Svg bumper = rect(-96, 36, 192, 24).fill(vertical(kDeepSteel.lighter(0.1), kDeepSteel.darker(0.15)));
  Svg drawn = rect(-46, -60, 92, 14).fill(kDeepSteel.darker(0.35));
  drawn += shaded(shell, kShell, {.light = 0.55, .shade = 0.05, .shine = 0, .markings = bumper});
  drawn += line({-74, -45}, {-34, -45}).stroke(kWhite.alpha(0.85), 6);

  // The game lights one of the two sockets.
  drawn += rect(-50, -30, 100, 62, 15).fill(kWhite.alpha(0.6)) + rect(-50, -32, 100, 62, 15).fill(lit(kScreen, 0.15));
  drawn += circle({-26, 15}, 8).fill(0x2c6a6e) + circle({-5, 15}, 8).fill(0x6e2f66);
  drawn += path("M-38-12H-20L-13-23L-3-3L5-18L10-12H38").stroke(kLamp, 4);
  drawn += line({14, 11}, {37, 11}).stroke(kGold, 4) + line({14, 20}, {28, 20}).stroke(kGold.alpha(0.7), 4);

  const Svg arm = taper({{-76, -22}, {-80, -2}, {-76, 12}}, 15, 15).fill(kDeepSteel) +
                  arc({-75, 20}, 9, 135, 405).stroke(kTrim.darker(0.08), 8) + shaded(circle({-76, -22}, 14), kTrim);
  drawn += arm.paired();
  for (const double x : {-66, -22, 22, 66}) drawn += rivet({x, 45}, 3.6);
  return drawn;
}

Svg led(Color color) {
  return circle({}, 10).fill(color.alpha(0.45)) + circle({}, 8.3).fill(lit(color, 0.7, 0.05)) +
         circle({-2.5, -3}, 2.4).fill(kWhite);
}

// Wraps a flat shape round the drum, `facing` degrees from the viewer. What lies behind collapses into the edge.
Shape onDrum(const Shape& flat, double facing) {
  const double centre = std::remainder(facing, 360);
  return flat.warped([centre](Point point) {
    return Point(polar(kDrumRadius, std::clamp(centre + point.x, -90.0, 90.0)).y, point.y);
  });
}

bool isInView(double facing, double margin) {
  return std::abs(std::remainder(facing, 360)) < 90 + margin;
}

// It squeezes its eyes shut as it whirls.
Svg face(double facing) {
  if (!isInView(facing, 52)) return {};
  const bool isWhirling = !isInView(facing, -35);
  Svg drawn = onDrum(box({0, 9}, 106, 62, 16), facing).fill(kWhite.alpha(0.6)) +
              onDrum(box({0, 7}, 104, 61, 16), facing).fill(vertical(kScreen.lighter(0.1), kScreen));
  for (const double x : {-22, 22}) {
    if (!isInView(facing + x, -8)) continue;
    if (isWhirling) {
      drawn += onDrum(path("M-7 6Q0-12 7 6").moved(x, 0), facing).stroke(kLamp, 6);
      continue;
    }
    drawn += onDrum(ellipse({x, 2}, 12, 19), facing).fill(kLamp.alpha(0.18)) +
             onDrum(ellipse({x, 2}, 9, 15), facing).fill(vertical(kLamp.lighter(0.3), 0x3fdcdc)) +
             onDrum(ellipse({x - 2.5, -4}, 3.2, 5), facing).fill(kWhite) +
             onDrum(ellipse({x * 1.6, 23}, 6, 4), facing).fill(Color(0xff8fbd).alpha(0.85));
  }
  return drawn + onDrum(path("M-9 19Q0 22 9 19Q8 31 0 31Q-8 31-9 19Z"), facing).fill(kLamp);
}

Svg backOfHead(double facing) {
  Svg drawn = onDrum(box({0, 8}, 70, 52, 9), facing).fill(kShell.darker(0.16));
  for (const double y : {-6, 8, 22}) drawn += onDrum(box({0, y}, 48, 7, 3), facing).fill(kDeepSteel.darker(0.3));
  return drawn;
}

// A knob that stands out of the drum: a disc from the front, a stub from the side.
Svg ear(double facing) {
  const Point outwards = polar(1, facing);
  const double halfWidth = 3 + 17 * outwards.x * outwards.x;
  const double root = outwards.y * (kDrumRadius - 3);
  const double tip = outwards.y * (kDrumRadius + 8);
  return box({(root + tip) / 2, 8}, std::abs(tip - root) + 2 * halfWidth, 42, halfWidth).fill(lit(kTrim, 0.2, 0.3)) +
         ellipse({tip, 8}, halfWidth * 0.65, 14).fill(kTrim.lighter(0.4));
}

Svg antenna(double facing, double lean) {
  const Point foot{polar(46, facing).y, kDrumTop + 2};
  const Point knob = foot + Point(lean, -16);
  return line(foot, knob).stroke(kDeepSteel, 5) + shaded(circle(knob, 8), 0xff6b8a);
}

// One turn to the left. It is slow near the front, so that the face still shows in the poses of a look.
Svg head(double t) {
  const double facing = -(360 * t - 39 * wave(t));
  const Shape drum = rect(-kDrumRadius, kDrumTop, 2 * kDrumRadius, kDrumBottom - kDrumTop, 22);
  Svg behind = antenna(facing + 90, 9 * bump(t));
  Svg inFront;
  for (const double side : {-90, 90}) (isInView(facing + side, -1) ? inFront : behind) += ear(facing + side);
  const Svg markings = backOfHead(facing + 180) + face(facing);
  return behind + shaded(drum, kShell, {.light = 0.6, .shade = 0.06, .shine = 0, .markings = markings}) +
         line({-66, -28}, {-30, -28}).stroke(kWhite.alpha(0.9), 4) + inFront;
}

}  // namespace

void addRobot(Catalogue& catalogue) {
  catalogue.sheet("blocks/crate/robot")
      .frame("robot_body", centred(197, 120), body)
      .frame("green_dot", centred(20, 20), [] { return led(0x4dff88); })
      .frame("red_dot", centred(20, 20), [] { return led(0xff4d63); })
      .animation("png sequence head/robot_head", 42, centred(201, 112), [](Moment now) { return head(now.t); });
}

}  // namespace bw::bake::props
