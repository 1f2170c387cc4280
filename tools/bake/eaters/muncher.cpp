// The cheese monster: a green, toothy cushion with two feelers.
#include "bake/eaters/muncher.h"

#include <algorithm>

namespace bw::bake::eaters {
namespace {

constexpr Color kSkin = 0x84d94e;
constexpr Color kSpots = 0x45b054;
constexpr Color kBulb = 0xffd95e;
constexpr Color kThroat = 0x4d1748;
constexpr Color kBlush = 0xffa9a0;
constexpr Color kTongue = 0xff7397;

// The pivot of the lean, below the trunk's lower edge at 96.
constexpr Point kFoot{0, 105};
constexpr double kLipY = 22;

// Where a point of the front face goes as the head turns: the far side crowds together.
double turned(double x, const MuncherPose& pose) {
  return x - pose.turn * (33 + 0.22 * x);
}

Svg feelers(const MuncherPose& pose) {
  Svg both;
  for (const double side : {-1, 1}) {
    const Point root{side * 53 - pose.turn * 12, -68};
    const Point tip = root + polar(29, -90 + side * (26 + pose.droop) + pose.sway);
    both += taper({root, mix(root, tip, 0.5) + Point(-side * 2, -2), tip}, 15, 7).fill(kSpots) +
            shaded(circle(tip, 10.5), kBulb, {.shine = 0.9});
  }
  return both;
}

Svg foot(double side, const MuncherPose& pose) {
  const double lift = std::max(0.0, side * pose.stride) * 11;
  const Point centre{side * mix(44, 34, pose.turn) - pose.turn * 8 - side * pose.stride * 13, 92 - lift};
  Svg drawn = shaded(box(centre, 60, 27, 13.5), kSpots, {.light = 0.15, .shine = 0});
  for (const double toe : {-15, 0, 15}) {
    drawn += ellipse(centre + Point(toe - pose.turn * 7, 7), 5, 4.5).fill(0xeaffd0);
  }
  return drawn;
}

Svg trunk(const MuncherPose& pose) {
  const Shape outline = path(
      "M0-87C66-87 88-74 90-20C91 10 92 30 91 48C89 86 66 96 0 96"
      "C-66 96-89 86-91 48C-92 30-91 10-90-20C-88-74-66-87 0-87Z");
  Svg markings = ellipse({-pose.turn * 32, 92}, 58, 34).fill(0xd6f58c).faded(0.55);
  const double round = pose.turn * 26;
  for (const auto& [centre, radius] : {std::pair<Point, double>{{78, -22}, 9},
                                       {{84, 4}, 5.5},
                                       {{68, -50}, 5},
                                       {{104, -40}, 8},
                                       {{106, 24}, 10},
                                       {{98, 54}, 6},
                                       {{-78, 52}, 7},
                                       {{-66, 68}, 4.5}}) {
    markings += circle(centre - Point(round, 0), radius).fill(kSpots.alpha(0.6));
  }
  return shaded(outline, kSkin, {.light = 0.4, .dark = 0.22, .shade = 0.07, .shine = 0, .markings = markings}) +
         path("M-74-46Q-70-66-54-72").stroke(kWhite.alpha(0.55), 8);
}

Svg eye(double side, const MuncherPose& pose) {
  const double radius = (side < 0 ? 29 - 5 * pose.turn : 24 + 4 * pose.turn) * (1 + 0.14 * pose.stare);
  const Point centre{turned(side * 31, pose), side < 0 ? -32 : -29};
  if (pose.glee >= 1) return arc(centre + Point(0, 12), radius * 0.75, 205, 335).stroke(kInk, 7);
  if (pose.lids >= 1) {
    return polygon({{side * 15, -12}, {side * -13, 2}, {side * 15, 12}, {side * -13, 2}}).moved(centre).stroke(kInk, 7);
  }

  const Shape ball = circle(centre, radius);
  Svg drawn = ball.moved(1, 3.5).fill(kSpots.alpha(0.55)) +
              drawEye({.centre = centre,
                       .radius = radius,
                       .look = pose.look + Point(-0.85 * pose.turn - 0.18 * side * (1 - pose.turn), 0.1),
                       .closed = pose.lids * 0.85,
                       .lid = mix(kSkin, kSpots, 0.45),
                       .pupil = 0.54 - 0.2 * pose.stare});
  if (pose.glee > 0) drawn = drawn.without(circle(centre + Point(0, radius * (2.7 - 1.1 * pose.glee)), radius * 1.5));
  if (pose.frown != 0) {
    const Point brow = centre - Point(0, radius + 5 - 7 * std::max(pose.frown, 0.0));
    drawn += line(brow - Point(17, 0), brow + Point(17, 0))
                 .rotated(-side * 20 * pose.frown, brow)
                 .stroke(kSpots.darker(0.4).alpha(clamp01(3 * std::abs(pose.frown))), 8);
  }
  return drawn;
}

Svg tooth(Point root, double width, double height) {
  return box(root, width, 2 * height, width * 0.42).fill(vertical(kWhite, 0xefeaff));
}

Svg mouth(const MuncherPose& pose) {
  const double half = 54 * pose.mouthWidth;
  const double cornerY = kLipY - 13 * pose.smile;
  const double upper = kLipY + 12 * pose.smile - 14 * pose.open;
  const double lower = upper + 8 + 82 * pose.open;
  const auto at = [&](double x, double y) { return Point(turned(x, pose), y); };

  Shape lips;
  lips.moveTo(at(-half, cornerY))
      .curveTo(at(-half * 0.5, upper), at(half * 0.5, upper), at(half, cornerY))
      .curveTo(at(half * 0.9, lower), at(-half * 0.9, lower), at(-half, cornerY))
      .close();
  const double gumY = mix(cornerY, upper, 0.62);
  const double floorY = mix(cornerY, lower, 0.75);
  Svg drawn = lips.fill(kThroat) + lips.stroke(kThroat, 5) +
              ellipse(at(6, floorY + 2), half * 0.55, 34 * pose.open).fill(kTongue).clipped(lips);

  // Two buck teeth, which hang over the lower lip when the mouth is shut.
  Shape belowGum;
  belowGum.moveTo(at(-half, cornerY + 1))
      .curveTo(at(-half * 0.5, upper + 1), at(half * 0.5, upper + 1), at(half, cornerY + 1))
      .lineTo(at(half, 100))
      .lineTo(at(-half, 100))
      .close();
  const double apart = std::max(half * 0.42, 12.0);
  return drawn + (tooth(at(-apart, gumY), 19, 19) + tooth(at(apart, gumY), 19, 16)).clipped(belowGum);
}

Svg cheeks(const MuncherPose& pose) {
  Svg both;
  for (const double side : {-1, 1}) {
    const Point centre{std::max(turned(side * 62, pose), -66.0), 20};
    if (pose.cheeks > 0) {
      const Shape bulge = circle(centre + Point(0, 4), 14 + 13 * pose.cheeks);
      both +=
          (bulge.fill(lit(kSkin, 0.4, 0.05)) + rim(bulge, {0, -5}, kSpots.alpha(0.7))).faded(clamp01(3 * pose.cheeks));
    }
    const double shows = side < 0 ? 1 - pose.turn : 1;
    both += ellipse(centre + Point(side * 6, mix(-15, 2, pose.cheeks)), 12, 8)
                .fill(kBlush.alpha(shows * (0.75 + 0.25 * std::max(pose.glee, pose.cheeks))));
  }
  return both;
}

Svg tongue(const MuncherPose& pose) {
  if (pose.tongue <= 0) return {};
  const Point root{turned(0, pose), kLipY + 22};
  const Point tip = mix(root, pose.tongueTip, pose.tongue);
  const Point sag = mix(root, tip, 0.55) + Point(0, 0.2 * std::abs(tip.x - root.x));
  const double width = 20 + 14 * clamp01(2 * pose.tongue);
  return taper({root, sag, tip}, width * 0.85, width).fill(lit(kTongue, 0.3, 0.12)) +
         curve({root, sag, mix(sag, tip, 0.7)}).stroke(kTongue.darker(0.25).alpha(0.7), 3.5);
}

// The head opens like a lid, hinged at the back.
Svg gaping(const Svg& head, double degrees) {
  constexpr Point kHinge{52, kLipY + 4};
  const auto raised = [&](double x) { return kHinge + polar(kHinge.x - x, 180 + degrees); };

  Shape throat;
  throat.moveTo(kHinge + Point(8, 0))
      .lineTo({-82, kHinge.y + 6})
      .quadTo(kHinge + polar(96, 180 + degrees / 2), raised(-82) - Point(0, 6))
      .close();
  Svg upperTeeth;
  Svg lowerTeeth;
  for (const double x : {-72, -44, -16}) {
    upperTeeth += tooth({x, kHinge.y}, 21, 9 - x * 0.12);
    lowerTeeth += tooth({x + 6, kHinge.y}, 17, 5 - x * 0.08);
  }
  const Shape upper =
      rect(-91, -200, 200, 200 + kHinge.y + 2, 12) + rect(-60, -200, 200, 200) + rect(-120, -200, 99, 190);
  const Shape lower = rect(-92, kHinge.y, 220, 120, 12);
  return circle(kHinge, 37).fill(kSkin) + throat.fill(kThroat) +
         ellipse({-22, kHinge.y}, 46, degrees * 0.5).fill(kTongue).clipped(throat) + lowerTeeth +
         upperTeeth.rotated(degrees, kHinge) + head.clipped(lower) + head.clipped(upper).rotated(degrees, kHinge);
}

}  // namespace

Svg drawMuncher(const MuncherPose& pose) {
  const Svg head = feelers(pose) + trunk(pose) + cheeks(pose) + eye(-1, pose) + eye(1, pose);
  const Svg body = pose.gape > 0 ? gaping(head, pose.gape) : head + mouth(pose) + tongue(pose);
  return body.scaled(1 + pose.squash * pose.spread, 1 - pose.squash, {0, 96}).leaned(pose.lean, kFoot) +
         foot(-1, pose) + foot(1, pose);
}

}  // namespace bw::bake::eaters
