// The goo monster: a round, blue, one-eyed octopus that is mostly mouth.
#include "bake/eaters/gulper.h"

#include <algorithm>

namespace bw::bake::eaters {
namespace {

constexpr Color kSkin = 0x3fb2f2;
constexpr Color kFreckle = 0xbdf0ff;
constexpr Color kBlush = 0xffa9cf;
constexpr Color kHorn = 0xffd95e;
constexpr Color kLip = 0x9be2ff;
constexpr Color kThroat = 0x4d1748;
constexpr Color kTongue = 0xff7397;

// The lower edge of the body, well under the pool's line at about -20 and so out of sight. `bent`
// measures height from here too.
constexpr double kBottomY = 38;
// The pool is no wider.
constexpr double kMaxWaist = 104;

// The shift grows with the square of the height, so the base stays planted while the top swings
// furthest. With a lean of -50, the mouth at -172 is 210 / 330 = 0.64 of the way up and moves
// about 20 to the left; a point at y = 38 does not move.
Point bent(Point point, const GulperPose& pose) {
  const double up = clamp01((kBottomY - point.y) / 330);
  return {point.x + pose.lean * up * up, point.y};
}

Point eyeCentre(const GulperPose& pose) {
  // At rest, awake or asleep, the game covers it with a living eye.
  return bent({-2, pose.mouthY - mix(43, 58, (pose.crown - 66) / 36)}, pose);
}

// The right corner of the mouth, on which the head turns. `gaping` and `drawThroat` share it, or
// head and gullet would drift apart. It ignores `lean`, which the eating poses leave at 0.
Point hinge(const GulperPose& pose) {
  return {pose.half - 20, pose.mouthY};
}

// Full at 70 degrees, so flinging the head back further, up to the 98 of the meal, widens the
// mouth no more.
double openness(const GulperPose& pose) {
  return clamp01(pose.gape / 70);
}

Shape opening(const GulperPose& pose) {
  return ellipse({0, pose.mouthY}, pose.half - 3, 1 + 24 * openness(pose));
}

// The outline is built upright and bent as a whole at the end, so its curves lean together with
// everything else that goes through `bent`.
Shape silhouette(const GulperPose& pose) {
  const double half = pose.half;
  const double top = pose.mouthY - pose.crown;
  const double foot = std::min(half, kMaxWaist);
  const double waistY = mix(pose.mouthY, kBottomY, 0.5);
  // The flatter it lies, the squarer it is, or the cake inside would show.
  const double square = mix(0.86, 0.56, during(pose.crown, 66, 98));
  const double shoulderY = mix(pose.mouthY, top, square + 0.06);
  // `girth` counts only while the mouth is above -190, and fully from -230 upwards. Lower than
  // that, the belly is as wide as the foot.
  const double belly = mix(half * pose.girth, foot, during(pose.mouthY, -230, -190));

  Shape outline;
  outline.moveTo({0, top})
      .curveTo({half * square, top}, {half, shoulderY}, {half, pose.mouthY})
      .curveTo({half, mix(pose.mouthY, waistY, 0.5)}, {belly, waistY}, {foot, kBottomY})
      .quadTo({0, kBottomY + 4}, {-foot, kBottomY})
      .curveTo({-belly, waistY}, {-half, mix(pose.mouthY, waistY, 0.5)}, {-half, pose.mouthY})
      .curveTo({-half, shoulderY}, {-half * square, top}, {0, top})
      .close();
  return outline.warped([&](Point point) { return bent(point, pose); });
}

// They flop down as it lies flat.
Svg horns(const GulperPose& pose) {
  const double flop = 1 - during(pose.crown, 66, 96);
  const Point root{pose.half * mix(0.6, 0.7, flop), pose.mouthY - pose.crown * 0.68};
  const Point tip = root + mix(Point(26, -50), Point(30, -22), flop);
  const Shape horn = taper({root, mix(root, tip, 0.55) + Point(7, 3), tip}, 36, 13);
  // `bent` shifts by height alone, so the offset found for one tip suits both horns, which keep
  // their shape as they move.
  return shaded(horn, kHorn, {.shine = 0}).paired().moved(bent(tip, pose) - tip);
}

Svg skin(const GulperPose& pose) {
  const double top = pose.mouthY - pose.crown;
  // Markings are placed by parts of the half width and of the height, so they stretch and lean
  // with the body.
  const auto at = [&](double across, double y) { return bent({across * pose.half, y}, pose); };
  const auto below = [&](double part) { return mix(pose.mouthY, kBottomY, part); };

  Svg markings =
      ellipse(at(-0.05, below(0.66)), pose.half * 0.62, (kBottomY - pose.mouthY) * 0.34).fill(kFreckle.alpha(0.6));
  markings += (circle(at(0.7, below(0.22)), 8) + circle(at(0.52, below(0.36)), 5) + circle(at(0.8, below(0.45)), 7) +
               circle(at(0.74, mix(pose.mouthY, top, 0.42)), 6) + circle(at(-0.76, below(0.3)), 5))
                  .fill(kSkin.darker(0.25).alpha(0.7));
  return horns(pose) +
         shaded(silhouette(pose), kSkin, {.light = 0.35, .dark = 0.3, .shade = 0, .shine = 0, .markings = markings}) +
         rim(silhouette(pose), {-9, 0}, kSkin.darker(0.5).alpha(0.25));
}

Svg eye(const GulperPose& pose) {
  const Point centre = eyeCentre(pose);
  Svg drawn = circle(centre, 39).fill(lit(kSkin, 0.35, 0.15));
  if (pose.lid >= 1) return drawn + arc(centre + Point(0, 14), 25, 205, 335).stroke(kInk, 8);
  drawn += circle(centre, 32).fill(kInk);

  const Shape ball = circle({}, 31);
  // The lid's lower edge lies at -32 + 70 * lid. At 0 that just clears the ball of radius 31, and
  // at 0.5 it is at 3, a little below the middle.
  const Svg lid = ellipse({0, -92 + 70 * pose.lid}, 90, 60).fill(kInk);
  return drawn + (drawEyeWhite() + drawIris().moved(pose.look * 12) + lid.clipped(ball)).moved(centre);
}

Svg cheeks(const GulperPose& pose) {
  Svg both;
  for (const double side : {-1, 1}) {
    // Puckering draws the cheeks down from 17 above the mouth to 2 above it, and a flatter head
    // lifts them slightly.
    const Point centre =
        bent({side * pose.half * 0.72, pose.mouthY - mix(17, 2, pose.pucker) - (102 - pose.crown) * 0.2}, pose);
    if (pose.cheeks > 0) both += shaded(circle(centre + Point(side * 6, 0), 27 * pose.cheeks), kSkin, {.shine = 0});
    both += ellipse(centre + Point(side * 6 * pose.cheeks, 0), 13, 9).fill(kBlush);
  }
  return both;
}

Svg raspberry(const GulperPose& pose) {
  const Point root = bent({-24, pose.mouthY + 8}, pose);
  const Shape lips = ellipse(root, 25 * pose.pucker, 22 * pose.pucker);
  Svg drawn = lips.stroke(kLip, 10 * pose.pucker) + lips.fill(kThroat);
  if (pose.tongue <= 0) return drawn;

  std::vector<Point> spine;
  for (int i = 0; i <= 4; ++i) {
    // Each point swings 6.5 further than the one before and lags it by 0.2 of a wave, so the root
    // holds still while the tip whips. Fully out, the tip is 96 to the left.
    spine.push_back(root + Point(-24 * i, 3 + 6.5 * i * wave(pose.wag - i * 0.2)) * pose.tongue);
  }
  drawn += taper(spine, 27, 27 + 11 * pose.tongue).fill(lit(kTongue, 0.35, 0.12));
  // The crease ends one point short of the tip. The taper above still needs all five points, so
  // this has to follow it.
  spine.pop_back();
  return drawn + curve(spine).stroke(kTongue.darker(0.3).alpha(0.7), 3.5);
}

Svg smile(const GulperPose& pose) {
  const double half = pose.half * 0.62;
  const Point middle = bent({-3, pose.mouthY}, pose);
  Shape lips;
  lips.moveTo({-half, -3})
      .quadTo({0, 12}, {half, -3})
      .curveTo({half * 0.75, 52}, {-half * 0.75, 52}, {-half, -3})
      .close();
  const Svg inside = ellipse({6, 40}, half * 0.55, 17).fill(kTongue) + box({-19, 2}, 19, 30, 8).fill(kWhite).paired();
  // Puckering narrows the smile and full cheeks flatten it. It is scaled about its own middle, so
  // it has to be moved into place last.
  return (lips.stroke(kThroat, 4) + lips.fill(kThroat) + inside.clipped(lips))
      .scaled(1 - pose.pucker, 1 - pose.cheeks * 0.7)
      .moved(middle);
}

Svg arms(const GulperPose& pose) {
  if (pose.arms <= 0) return {};
  Svg both;
  for (const double side : {-1, 1}) {
    // The sign of `side` makes one arm rise as the other sinks: at a flap of 1 the right tip is at
    // -140 and the left at -108. The two lower points do not take part, so the roots stay in the
    // goo.
    const double lift = side * pose.flap * 16;
    both += drawTentacle({{side * 50, -10}, {side * 58, -62}, {side * 86, -92 - lift}, {side * 100, -124 - lift}},
                         pose.arms, 42);
  }
  return both;
}

Svg tooth(Point root) {
  return box(root, 22, 36, 10).fill(vertical(kWhite, 0xefeaff));
}

// Cuts the finished picture at the mouth line and turns the upper part about the hinge. The teeth
// go in before the head, which covers their roots.
Svg gaping(const GulperPose& pose, const Svg& whole) {
  const Shape above = rect(-200, pose.mouthY - 300, 400, 300);
  const Shape lip = line({-pose.half + 5, pose.mouthY}, {pose.half - 5, pose.mouthY});
  Svg head;
  for (const double across : {-0.72, -0.36, 0.0}) head += tooth({across * pose.half, pose.mouthY + 6});
  head += whole.clipped(above) + lip.stroke(kLip, 14);
  // Seen from further back, the lid is a little smaller.
  const double size = 1 - 0.14 * openness(pose);

  const Shape below = rect(-200, pose.mouthY, 400, 400);
  // The opening is cut out of the jaw, leaving a hole through which the layers behind it show.
  // Only the near half of the lip is drawn here; `drawThroat` draws the whole ring behind.
  const Svg jaw =
      whole.clipped(below).without(opening(pose)) + opening(pose).stroke(kLip, 14).clipped(below.moved(0, -4));
  return head.scaled(size, size, hinge(pose)).rotated(pose.gape, hinge(pose)) + jaw;
}

}  // namespace

Svg drawGulper(const GulperPose& pose) {
  // With the head flung back, arms, cheeks, smile and raspberry are left out, whatever the pose
  // says of them.
  if (pose.gape > 0) return gaping(pose, skin(pose) + eye(pose));
  return skin(pose) + arms(pose) + cheeks(pose) + eye(pose) + (pose.pucker < 1 ? smile(pose) : Svg()) +
         (pose.pucker > 0 ? raspberry(pose) : Svg());
}

Svg drawThroat(const GulperPose& pose) {
  // A closed mouth gives an empty picture, as in the meal's first four frames and from its
  // twentieth on.
  if (pose.gape <= 0) return {};
  const double reach = pose.half * 1.05;
  Shape gullet;
  gullet.moveTo(hinge(pose) + Point(6, 4))
      .lineTo({-pose.half * 0.8, pose.mouthY + 4})
      .quadTo(hinge(pose) + polar(reach * 0.8, 180 + pose.gape / 2), hinge(pose) + polar(reach, 184 + pose.gape))
      .close();
  const Shape tongue = ellipse({0, pose.mouthY + 22}, pose.half * 0.6, 30);
  return opening(pose).stroke(kLip.darker(0.15), 12) + (gullet + opening(pose)).fill(kThroat) +
         opening(pose).fill(kThroat) + tongue.fill(kTongue).clipped(opening(pose));
}

// Needs at least two points in `spine`, and a `reach` from 0 to 1. The limb keeps its number of
// points at any reach, so it grows along its line instead of being cut off.
Svg drawTentacle(const std::vector<Point>& spine, double reach, double width) {
  const int last = static_cast<int>(spine.size()) - 1;
  std::vector<Point> out;
  for (int i = 0; i <= last; ++i) {
    const double along = i * reach;
    // The limit matters at full reach, where the last point would otherwise read past the end.
    // With six points and a reach of 0.5, the tip has `along` = 2.5, halfway between points 2 and
    // 3.
    const int from = std::min(static_cast<int>(along), last - 1);
    out.push_back(mix(spine[from], spine[from + 1], along - from));
  }
  const Shape limb = taper(out, width, width * 0.5);
  Svg drawn = limb.fill(lit(kSkin.darker(0.14), 0.2, 0.2));
  for (int i = 1; i <= last; ++i) drawn += circle(out[i], width * (0.22 - 0.08 * i / last)).fill(kFreckle);
  return drawn;
}

// Drawn around the origin, like the iris, because both also serve as frames of their own; `eye`
// moves them into place.
Svg drawEyeWhite() {
  return circle({}, 29.5).fill(vertical(kWhite, 0xe4defa));
}

Svg drawIris() {
  return circle({}, 15).fill(kInk) + circle({-5, -5.5}, 5).fill(kWhite);
}

}  // namespace bw::bake::eaters
