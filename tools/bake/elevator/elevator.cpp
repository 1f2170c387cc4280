// The elevator monster: a flat-topped singer in a striped sleeve, with a ruff and a bow tie. The game stretches the
// sleeve to any height, so all that must keep its shape is a picture of its own.

#include "bake/elevator/elevator.h"

#include <algorithm>
#include <vector>

#include "bake/kit/kit.h"

namespace bw::bake {
namespace {

constexpr Color kSkin = 0x6f7dff;
constexpr Color kCrown = 0xffd34d;
constexpr Color kBow = 0xff4f8b;
constexpr Color kCream = 0xfff6e6;
constexpr Color kThroat = 0x45124f;
// The head's neck, the sleeve, the ruff's shadow and the shade above the feet share this width, so
// that the pieces join without a step.
constexpr double kNeckWidth = 184;

// The origin is the middle of the top edge. A load rests at y 10, and the ruff hides all below y 135.
constexpr Canvas kFaceCanvas{.width = 216, .height = 164, .originX = 108, .originY = 0};

// Lengths are in canvas units and the rest are fractions or factors. A new field must also go into
// the list in blend, or blended poses fall back to its default.
struct Pose {
  double mouthWidth = 54;
  double mouthOpen = 0;
  double corners = 8;  // how far they are pulled up
  double round = 0;    // from a grin to a ring
  // Each unit shows 10 more of the teeth below the upper lip; they fade in up to 0.5.
  double teeth = 0;
  // Above 0.85 the eye is drawn as a shut arc instead of a ball with a lid.
  double lids = 0.12;
  double brows = 0;  // raised by this
  double cheeks = 0;
  double squeeze = 0;  // of the head's sides
  double turn = 0;     // 1 looks fully to the right
};

constexpr Pose kRest;
constexpr Pose kSmile{
    .mouthWidth = 88, .mouthOpen = 24, .corners = 14, .teeth = 1, .lids = 0, .brows = 3, .cheeks = 1, .squeeze = -2};
constexpr Pose kHi{
    .mouthWidth = 112, .mouthOpen = 26, .corners = 10, .teeth = 1.5, .lids = 1, .brows = 2, .cheeks = 1, .squeeze = -5};
constexpr Pose kOh{.mouthWidth = 46, .mouthOpen = 54, .corners = 0, .round = 1, .lids = 0, .brows = 6, .squeeze = 6};
constexpr Pose kAh{
    .mouthWidth = 76, .mouthOpen = 48, .corners = 2, .round = 0.7, .teeth = 1, .lids = 1, .brows = 5, .squeeze = 2};
constexpr Pose kHey{
    .mouthWidth = 98, .mouthOpen = 36, .corners = 8, .round = 0.2, .teeth = 1, .lids = 0.4, .cheeks = 1, .squeeze = -4};
constexpr Pose kEye{
    .mouthWidth = 64, .mouthOpen = 42, .corners = 6, .round = 0.45, .teeth = 1, .lids = 0, .brows = 5, .cheeks = 0.6};

Pose blend(const Pose& from, const Pose& to, double t) {
  Pose pose;
  for (double Pose::*part : {&Pose::mouthWidth, &Pose::mouthOpen, &Pose::corners, &Pose::round, &Pose::teeth,
                             &Pose::lids, &Pose::brows, &Pose::cheeks, &Pose::squeeze, &Pose::turn}) {
    pose.*part = mix(from.*part, to.*part, t);
  }
  return pose;
}

Svg mouth(const Pose& pose) {
  const double half = pose.mouthWidth / 2;
  // A negative opening would put the lower lip above the upper one.
  const double open = std::max(pose.mouthOpen, 0.0);
  const double top = 100 - open * 0.16;
  // A grin has its corners above the middle of the lip, a ring halfway down the opening. For kOh
  // the top is at 91.36 and the corners 27 lower, at 118.36.
  const double cornerY = top - pose.corners + open * 0.5 * pose.round;
  const double grip = half * mix(0.5, 1, pose.round);
  // A curve gets three quarters of the way to its control points.
  const double upper = cornerY + (top - cornerY) / 0.75;
  // For kOh the lower lip should reach 145.36, which is 27 below the corners, so the control
  // points go 36 below them, to 154.36.
  const double lower = cornerY + (top + open - cornerY) / 0.75;
  Shape lips;
  lips.moveTo({-half, cornerY}).curveTo({-grip, upper}, {grip, upper}, {half, cornerY});
  // At an opening of 0 the jaw equals the grip and both lips follow one curve, so the mouth closes
  // to a plain line. From 30 on it has its full width.
  const double jaw = mix(grip, half, std::min(open / 30, 1.0));
  lips.curveTo({jaw, lower}, {-jaw, lower}, {-half, cornerY}).close();

  const Svg tongue = ellipse({0, top + open + 2}, half * 0.6, open * 0.42).fill(lit(0xff7a9c));
  // The teeth begin 14 above the lip, so that clipping hides their rounded upper corners and they
  // seem to grow from behind it.
  const Svg teeth = rect(1, top - 14, 19, 14 + 10 * pose.teeth, 6).fill(kWhite).paired();
  const Svg inside = lips.fill(kThroat) + (tongue + teeth.faded(clamp01(pose.teeth * 2))).clipped(lips);
  // The outline goes beneath, so the inside covers the inner half of its width.
  return lips.stroke(kThroat, 7) + inside;
}

Svg eye(const Pose& pose, double side) {
  const Point centre{side * 40, 63 - pose.brows * 0.4};
  // The eye on the side the head turns to shrinks and the other grows: 21 and 25 at a full turn
  // with level brows.
  const double radius = 23 + pose.brows * 0.3 - side * pose.turn * 2;
  const Svg brow = arc(centre + Point(0, -pose.brows * 0.5), radius + 8, 250 + side * 8, 290 + side * 8)
                       .stroke(kSkin.darker(0.6), 6);
  // kHi and kAh, with lids at 1, get this arc, which bends upwards like a laughing eye.
  if (pose.lids > 0.85) return brow + arc(centre + Point(0, 10), 18, 200, 340).stroke(kInk, 7);
  return brow + circle(centre + Point(1, 3), radius + 1).fill(kSkin.darker(0.4).alpha(0.4)) +
         drawEye({.centre = centre,
                  .radius = radius,
                  .look = {pose.turn - side * 0.15, -pose.brows * 0.07},
                  .closed = clamp01(pose.lids),
                  .lid = kSkin.lighter(0.2),
                  .pupil = 0.58});
}

// The flat, scalloped cap tells a child that things can stand here.
Svg crown(const Pose& pose) {
  Shape cap = rect(-110, 0, 220, 20);
  // Eight scallops, 34 apart from -119 to 119, reach past the cap's ends at 110, so a shift of 12
  // in a full turn bares neither end.
  for (int scallop = -4; scallop <= 3; ++scallop) cap += ellipse({scallop * 34 + 17 + pose.turn * 12, 19}, 18, 10);
  return cap.moved(0, 4).fill(kInk.alpha(0.2)) + cap.fill(vertical(kCrown.lighter(0.45), kCrown.darker(0.06))) +
         line({-70, 14}, {-22, 14}).stroke(kWhite.alpha(0.75), 4);
}

Svg face(const Pose& pose) {
  // A positive squeeze narrows the head: 96 for kOh, 107 for kHi. The neck below ignores it, so
  // that it still fits the sleeve.
  const double side = 102 - pose.squeeze;
  const double neck = kNeckWidth / 2;
  Shape head;
  head.moveTo({-72, 8}).lineTo({72, 8}).curveTo({92, 8}, {side - 1, 18}, {side, 44});
  head.curveTo({side + 2, 84}, {side + 2, 116}, {neck, 138}).lineTo({neck, 162}).lineTo({-neck, 162});
  head.lineTo({-neck, 138}).curveTo({-side - 2, 116}, {-side - 2, 84}, {-side, 44});
  head.curveTo({1 - side, 18}, {-92, 8}, {-72, 8}).close();

  const Svg blush = ellipse({72, 97 - pose.cheeks * 5}, 15 + pose.cheeks * 2, 10).fill(Color(0xff8fc4).alpha(0.75));
  const Svg freckles = circle({-86, 52}, 5).fill(kWhite.alpha(0.25)) + circle({-80, 68}, 3).fill(kWhite.alpha(0.25));
  const Svg features = blush.paired() + eye(pose, -1) + eye(pose, 1) + mouth(pose);
  // In a full turn the freckles move 20, the features 24 and the crown 12, and the features narrow
  // by a tenth. The unequal shifts make the flat drawing read as a round head.
  const Svg markings = freckles.moved(pose.turn * 20, 0) +
                       features.scaled(1 - 0.1 * pose.turn, 1).moved(pose.turn * 24, 2) + crown(pose);
  return shaded(head, kSkin, {.shade = 0, .shine = 0, .markings = markings});
}

// The stripes run from top to bottom and the shading varies from left to right alone, so
// stretching the height distorts neither.
Svg sleeve() {
  constexpr int kStripes = 7;
  constexpr double kHeight = 32;
  const Shape whole = box({}, kNeckWidth, kHeight);
  Svg stripes = whole.fill(kSkin);
  // They crowd towards the edges, as on a cylinder.
  const auto edge = [](int stripe) { return polar(kNeckWidth / 2, 165 - 150.0 * stripe / kStripes).x; };
  // Stripes 1, 3 and 5 are painted and the skin shows between them. Their edges sit at even
  // angles, which makes them about 25, 34 and 25 wide.
  for (int stripe = 1; stripe < kStripes; stripe += 2) {
    stripes += rect(edge(stripe), -kHeight / 2, edge(stripe + 1) - edge(stripe), kHeight).fill(0xa9e4ff);
  }
  return stripes + whole.fill(linear({{0, kWhite.alpha(0.05)},
                                      {0.2, kWhite.alpha(0.28)},
                                      {0.45, kWhite.alpha(0)},
                                      {0.55, kInk.alpha(0)},
                                      {1, kInk.alpha(0.36)}},
                                     {0, 0}, {1, 0}));
}

Svg collar() {
  Shape ruff = rect(-99, -5, 198, 15, 7);
  for (int frill = -3; frill <= 3; ++frill) ruff += ellipse({frill * 28, 9}, 16, 11);
  const Svg wing = shaded(polygon({{0, 13}, {40, -6}, {40, 34}}, 11), kBow, {.shine = 0});
  // The shadow is cut to the neck's width, as beside the sleeve there is nothing for it to fall
  // on. The knot comes last and covers the points where the wings meet.
  return ruff.moved(0, 6).fill(kInk.alpha(0.2)).clipped(box({}, kNeckWidth, 80)) +
         shaded(ruff, kCream, {.dark = 0.12, .shade = 0.16, .shine = 0}) + wing.paired() +
         shaded(circle({0, 14}, 10), kBow.lighter(0.15));
}

Svg feet() {
  const Shape shoe = path("M6 0C2-20 20-32 52-32C84-32 104-22 103-6Q103 0 95 0Z");
  const Svg toes = (line({66, -11}, {67, -2}) + line({84, -10}, {85, -2})).stroke(kCrown.darker(0.3), 4);
  // The left shoe is mirrored before it is shaded, so the shading itself is not mirrored with it.
  return rect(-kNeckWidth / 2, -14, kNeckWidth, 14).fill(vertical(kInk.alpha(0), kInk.alpha(0.45))) +
         shaded(shoe, kCrown, {.shade = 0.16, .markings = toes}) +
         shaded(shoe.scaled(-1, 1), kCrown, {.shade = 0.16, .markings = toes.mirrored()});
}

// The singing frames `first` to `last`. They are played both ways, so the stretch lies in the middle.
void addVowelChange(Sheet& sheet, int first, int last, const Pose& from, const Pose& to, bool drawsFirst) {
  // A run that continues another skips the frame they share, which the earlier run has added, but
  // still measures its progress from that frame.
  for (int number = drawsFirst ? first : first + 1; number <= last; ++number) {
    const double t = during(number, first, last);
    Pose pose = blend(from, to, easeInOut(t));
    pose.squeeze += 2 * bump(t);
    pose.mouthOpen *= 1 - 0.3 * bump(t);
    // The lambda holds its own copy of the pose, so it can still draw after this pass of the loop
    // is over.
    sheet.frame(numbered("singing/singing", number), kFaceCanvas, [pose] { return face(pose); });
  }
}

// It blinks on the way round.
Svg turning(Pose pose, Moment now) {
  pose.turn = overshoot(now.t);
  // With a full bump kRest reaches 0.72, which stays under the 0.85 that would swap the eye for
  // the shut arc.
  pose.lids += 0.6 * bump(during(now.t, 0, 0.7));
  return face(pose);
}

}  // namespace

void addElevator(Catalogue& catalogue) {
  Sheet& sheet = catalogue.sheet("blocks/elevMonster/elevator");
  sheet.frame("elevator-body", centred(kNeckWidth, 32), sleeve)
      .frame("elevator-collar", centred(208, 72), collar)
      .frame("elevator-feet", {.width = 208, .height = 36, .originX = 104, .originY = 36}, feet)
      .animation("smile/smile", 10, kFaceCanvas,
                 [](Moment now) { return face(blend(kRest, kSmile, overshoot(now.t))); })
      .animation("turn simple/turn", 6, kFaceCanvas, [](Moment now) { return turning(kRest, now); })
      .animation("turn smile/turn-smile", 6, kFaceCanvas, [](Moment now) { return turning(kSmile, now); });

  // Frames 1 to 25 form one chain in which each run starts at the pose and frame where the last
  // one ended, so the first alone draws its first frame.
  addVowelChange(sheet, 1, 5, kSmile, kHi, true);
  addVowelChange(sheet, 5, 10, kHi, kOh, false);
  addVowelChange(sheet, 10, 15, kOh, kAh, false);
  addVowelChange(sheet, 15, 20, kAh, kHey, false);
  addVowelChange(sheet, 20, 25, kHey, kEye, false);
  // These three runs have number ranges of their own and share no frame, so each draws its first.
  addVowelChange(sheet, 44, 49, kOh, kEye, true);
  addVowelChange(sheet, 50, 55, kSmile, kOh, true);
  addVowelChange(sheet, 56, 61, kSmile, kAh, true);
}

}  // namespace bw::bake
