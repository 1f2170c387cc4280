/*
 * Draws one picture of a mouth in one of the numbered styles. drawMouth picks the style, bends
 * Lips to the pose of that picture and lets the style's function paint on them. Those functions
 * take their points from the lips, so one set of poses serves every style. Most of them lay cavity
 * down first and put teeth, lip lines and looseTongue over it, and the order of the additions
 * decides what covers what.
 */
#include "bake/figures/mouths.h"

#include <algorithm>
#include <array>

#include "bake/figures/lips.h"
#include "bake/kit/kit.h"
#include "characters/character_setup.h"

namespace bw::bake::figures {
namespace {

constexpr Color kLine = 0x5a2150;
constexpr Color kTongue = 0xff7f9c;

Paint enamel() {
  return vertical(kWhite, 0xe9e2fa);
}

// A strip that hangs from the upper lip, short of the corners: a row of teeth, or gums.
Shape underUpperLip(const Lips& lips, double height) {
  // A grin has the strip from corner to corner. It shrinks to 0.75 of that for a round, open
  // mouth, with an arch of 0.5 or more and a gap of 14 or more.
  const double span = mix(1, 0.75, clamp01(lips.pose().arch * 2) * during(lips.gap(), 8, 14));
  const Point left = lips.upper(-span);
  const Point right = lips.upper(span);
  const Point middle = lips.upper(0) + Point(0, height);
  // The ends hang less as the mouth gets rounder: the full height at arch 0, 0.6 of it at 0.5.
  const double drop = height * mix(1, 0.2, lips.pose().arch);
  const Point from = left + Point(0, drop);
  const Point to = right + Point(0, drop);
  // The control point is chosen so that the curve passes through `middle`: with the ends at y 4
  // and the middle at 10 it lies at 16, and the curve's midpoint is (4 + 16) / 2 = 10. The top
  // runs far above the lips, so the strip has to be clipped to the opening.
  return Shape()
      .moveTo(from)
      .quadTo(middle * 2 - mix(from, to, 0.5), to)
      .lineTo({to.x, -40})
      .lineTo({from.x, -40})
      .close();
}

// The dark of the mouth with the tongue lying in it. `teeth` show only between the lips.
Svg cavity(const Lips& lips, const Svg& teeth = {}, Color edge = kLine, double edgeWidth = 4) {
  // The tongue is centred on the lower lip and rises by 0.48 of the gap, so a gap of 30 shows 14.4
  // of it. Its lower half falls outside the opening and is clipped away.
  const Point floor = lips.lower(0.12);
  const double rise = lips.gap() * 0.48;
  const Svg tongue =
      ellipse(floor, lips.halfWidth() * 0.62, rise).fill(vertical(kTongue.lighter(0.15), kTongue.darker(0.25))) +
      ellipse(floor + Point(-4, -rise * 0.62), lips.halfWidth() * 0.16, rise * 0.14).fill(kWhite.alpha(0.45));
  // The fill covers the inner half of the stroke, so an edge of 4 shows 2 outside the opening.
  // When the lips are closed the fill has no area and the stroke alone draws the mouth as a line.
  const Shape opening = lips.opening();
  return opening.stroke(edge, edgeWidth) + opening.fill(vertical(0x4a1848, 0x8a2858)) +
         (tongue + teeth).clipped(opening);
}

// The tongue when it is stuck out or licks the lip.
Svg looseTongue(const Lips& lips) {
  const MouthPose& pose = lips.pose();
  // Poses without a tongue stop here. In the silly sequence it appears in the second picture, at
  // 0.14.
  if (std::abs(pose.tongue) < 0.1) return {};
  const bool licking = pose.tongue < 0;
  // A licking tongue starts close to the lower lip, so that it crosses the opening on its way up.
  const Point root = mix(lips.upper(pose.tongueX), lips.lower(pose.tongueX), licking ? 0.9 : 0.4);
  const Shape shape = path("M-10 0Q0-3 10 0C14 28-14 28-10 0Z");
  const Svg tongue =
      shape.stroke(kTongue.darker(0.35), 1.6) + shape.fill(vertical(kTongue.darker(0.12), kTongue.lighter(0.2))) +
      line({0, 1}, {0, 11}).stroke(kTongue.darker(0.35), 1.8) + ellipse({-5, 12}, 1.7, 3).fill(kWhite.alpha(0.6));
  // A negative `tongue` turns the drawing upside down. The angle changes sign with it, so that the
  // tongue leans to the same side whether it hangs or licks.
  return tongue.scaled(licking ? 0.8 : 1, pose.tongue * (licking ? 0.82 : 1))
      .rotated(pose.tongueX * (licking ? 35 : -35))
      .moved(root);
}

// Little creases at the corners of a smile.
Svg dimples(const Lips& lips, Color color) {
  Svg drawn;
  for (const int side : {-1, 1}) {
    drawn += path("M-3-4Q2-3 4 2").scaled(side, 1).moved(lips.upper(side)).stroke(color, 3);
  }
  // Full at rest, where the smile is 7, and gone at 3 or less.
  return drawn.faded(during(lips.pose().smile, 3, 7));
}

// Points down from the origin.
Svg pointedTooth(double width, double length) {
  // The path is 2 wide and about 1 long, hence half the width and the whole length as scales.
  const Shape tooth = path("M-1 0H1Q.8 .7 .15 .97Q0 1.03-.15 .97Q-.8 .7-1 0Z").scaled(width / 2, length);
  return tooth.stroke(kLine.alpha(0.45), 1.6) + tooth.fill(enamel());
}

Svg fanged(const Lips& lips) {
  Svg drawn = cavity(lips);
  for (const double x : {-15.0, 15.0}) {
    // On lips 28 wide from the middle, 15 pixels is 0.54 along. In a pucker alongAt stops at 0.66,
    // which keeps the fangs off the corners.
    const double along = lips.alongAt(x);
    // Fangs shrink only when the width falls below 0.7: at 0.4 they have 0.7 of their size. At
    // rest each turns by 11.25 degrees, in opposite directions, to follow the curve of the lip.
    drawn += pointedTooth(11, 12)
                 .scaled(std::min(1.0, 0.3 + lips.pose().width))
                 .rotated(-along * lips.pose().smile * 3)
                 .moved(lips.upper(along));
  }
  // The lip is drawn again to cover the roots of the fangs.
  return drawn + lips.upperLine().stroke(kLine, 4) + looseTongue(lips);
}

Svg gummy(const Lips& lips) {
  constexpr Color kRose = 0xb83868;
  // The gums keep to a fifth of the gap up to 3.5, so they vanish as the lips close.
  const Svg gums = underUpperLip(lips, std::min(3.5, lips.gap() * 0.2)).fill(0xff9ab4);
  return cavity(lips, gums, kRose, 4.5) + dimples(lips, kRose) + looseTongue(lips);
}

Svg muzzle(const Lips& lips) {
  // The line ends on the upper lip itself, so it stays joined when the cleft draws the lip up.
  return cavity(lips, {}, kLine, 3.6) + line({0, -11}, lips.upper(0)).stroke(kLine, 3.4) + looseTongue(lips);
}

Svg buckToothed(const Lips& lips) {
  const Shape tooth = path("M0 0L8 2V11Q8 14 5 14H2Q0 14 0 12Z");
  // These teeth are not passed to cavity, which would clip them: they show over the lower lip even
  // when the mouth is closed.
  const Svg teeth =
      (tooth.fill(enamel()) + tooth.stroke(0x9a6fb0, 1.5)).paired().rotated(-lips.pose().skew * 2).moved(lips.upper(0));
  return cavity(lips, {}, kLine, 3.2) + looseTongue(lips) + teeth + lips.upperLine().stroke(kLine, 3.2) +
         line({0, -9}, lips.upper(0)).stroke(kLine, 3);
}

// The corners follow the pose, while the upper half keeps its point.
Svg beak(const Lips& lips) {
  constexpr Color kHorn = 0xffa22e;
  const Point left = lips.upper(-1);
  const Point right = lips.upper(1);
  const Point ridge(lips.pose().shift * 0.5, -15);
  // The tip hangs 6 below the upper lip but never above y 7. At rest the lip is at 3.5 and the tip
  // at 9.5; in a small frown the lip is at -4 and the limit of 7 holds.
  const Point tip = Point(lips.upper(0).x, std::max(7.0, lips.upper(0).y + 6));
  const Shape upper = Shape()
                          .moveTo(left)
                          .quadTo(ridge + Point(-12, 0), ridge)
                          .quadTo(ridge + Point(12, 0), right)
                          .quadTo(lips.upper(0.45), tip)
                          .quadTo(lips.upper(-0.45), left)
                          .close();
  // The jaw starts and ends in the same corners as the upper half, so the two stay joined in every
  // pose.
  const Shape jaw =
      Shape()
          .moveTo(left)
          .curveTo(lips.lower(-0.7) + Point(0, 11), lips.lower(-0.2) + Point(0, 9), lips.lower(0) + Point(0, 9))
          .curveTo(lips.lower(0.2) + Point(0, 9), lips.lower(0.7) + Point(0, 11), right)
          .close();
  const Color shade = 0xf07428;
  // The upper half comes last and covers the top of the cavity and the root of the tongue.
  return jaw.fill(shade) + cavity(lips, {}, shade, 6) + looseTongue(lips) + upper.moved(0, 1.6).stroke(0xb8482a, 3) +
         upper.stroke(kHorn, 3) + upper.fill(vertical(0xffd65c, kHorn)) +
         ellipse(ridge + Point(-5, 6), 5, 2.4).rotated(-22, ridge).fill(kWhite.alpha(0.7));
}

Svg painted(const Lips& lips) {
  constexpr Color kLipstick = 0xe83a78;
  std::vector<Point> outline;
  // The thickness of the upper lip from corner to corner, with its bow in the middle.
  constexpr std::array kUpper{1.0, 5.0, 8.5, 9.5, 6.5, 9.5, 8.5, 5.0, 1.0};
  // Nine values run from -1 to 1 in steps of 0.25. Another number of values needs another divisor
  // below.
  for (std::size_t i = 0; i < kUpper.size(); ++i) {
    const double along = i / 4.0 - 1;
    outline.push_back(lips.upper(along * 0.96) + Point(along * 5, -kUpper[i]));
  }
  // The lower lip is followed from right to left, so the outline goes round once without crossing
  // itself. Its thickness is 10.5 in the middle and about 5.4 near the corners.
  for (const double along : {0.85, 0.5, 0.0, -0.5, -0.85})
    outline.push_back(lips.lower(along) + Point(along * 4, 10.5 - 7 * along * along));
  const Svg teeth = underUpperLip(lips, std::min(4.5, lips.gap() * 0.3)).fill(kWhite);
  return blob(outline).fill(vertical(kLipstick, kLipstick.lighter(0.2))) +
         cavity(lips, teeth, kLipstick.darker(0.5), 2.4) +
         ellipse(lips.lower(-0.2) + Point(0, 5.2), 5, 1.7).fill(kWhite.alpha(0.7)) + looseTongue(lips);
}

Svg grinning(const Lips& lips) {
  // The height matches the style's least gap of 8, so there is room for the teeth even at rest.
  const Shape row = underUpperLip(lips, 8);
  Svg gaps;
  for (const double along : {-0.62, -0.22, 0.22, 0.62})
    gaps += line(lips.upper(along), lips.lower(along)).stroke(0xcfc4e8, 1.4);
  // The gaps run from lip to lip, so they are clipped to the row or they would cross the dark
  // below the teeth.
  const Svg teeth = row.fill(kWhite) + gaps.clipped(row);
  return cavity(lips, teeth, kLine, 5.5) + dimples(lips, kLine) + looseTongue(lips);
}

Svg underbite(const Lips& lips) {
  // A shortened copy of the lower lip, 7 further down, makes the faint crease of the chin.
  Svg drawn = lips.lowerLine()
                  .scaled(0.45, 1, lips.lower(0))
                  .moved(0, 7)
                  .stroke(kInk.alpha(0.16), 3)
                  .clipped(box(lips.lower(0) + Point(0, 9), 40, 9)) +
              cavity(lips);
  for (const double x : {-16.0, 16.0}) {
    const double along = lips.alongAt(x);
    // Turned by 180 degrees, the teeth point up from the lower lip. The gap counts towards their
    // lean as well as the smile.
    drawn += pointedTooth(11, 13)
                 .scaled(std::min(1.0, 0.3 + lips.pose().width))
                 .rotated(180 - along * (lips.pose().smile + lips.gap() * 0.4) * 2)
                 .moved(lips.lower(along));
  }
  return drawn + lips.lowerLine().stroke(kLine, 4) + looseTongue(lips);
}

// Lamps on a grid light up along the lips.
Svg lamps(const Lips& lips) {
  constexpr double kPitch = 5;
  constexpr Color kLamp = 0x7ff5e6;
  const auto lamp = [](int column, int row) {
    return box(Point(column, row) * kPitch, kPitch - 0.3, kPitch - 0.3, 1.2);
  };
  const auto rowOf = [](Point point) { return static_cast<int>(std::lround(point.y / kPitch)); };
  const MouthPose& pose = lips.pose();
  // Rounding to whole lamps keeps the mouth on the grid: 22 / 5 gives 4, so nine columns from -4
  // to 4.
  const int half = static_cast<int>(std::lround(lips.halfWidth() / kPitch));
  const int middle = static_cast<int>(std::lround(pose.shift / kPitch));
  Shape bright;
  Shape dim;
  Shape tongue;
  for (int column = -half; column <= half; ++column) {
    // The extra 0.2 keeps the end columns just short of the corners, 4 / 4.2 = 0.95, and avoids
    // dividing by 0 when only one column is left.
    const double along = column / (half + 0.2);
    const int top = rowOf(lips.upper(along));
    // A closed mouth is still two lamps high. In an open one the top row, the last two rows and
    // the end columns are bright, and what they enclose is dim.
    const int bottom = std::max(top + 1, rowOf(lips.lower(along)));
    for (int row = top; row <= bottom; ++row) {
      (row == top || row >= bottom - 1 || std::abs(column) == half ? bright : dim) += lamp(middle + column, row);
    }
    // At its full length the tongue has three lamps in its own column and two in those beside it.
    // With five columns a side and tongueX 0.25 it is centred on 1.25: column 1 gets three,
    // columns 0 and 2 get two.
    const double offTongue = std::abs(column - pose.tongueX * half);
    const int length = offTongue > 1.5 ? 0 : static_cast<int>(std::abs(pose.tongue) * (offTongue > 0.5 ? 2.6 : 3.4));
    for (int step = 0; step < length; ++step)
      tongue += lamp(middle + column, pose.tongue > 0 ? bottom + step : top + 1 - step);
  }
  // The tongue is painted last because its first lamp falls on a cell that the lips have already
  // lit.
  return lips.opening().stroke(kLamp.alpha(0.16), 11) + dim.fill(kLamp.alpha(0.35)) + bright.fill(kLamp.lighter(0.25)) +
         tongue.fill(kTongue);
}

Svg milkTooth(const Lips& lips) {
  // The tooth is never taller than the gap, so it disappears as the mouth closes.
  const Svg tooth = box(lips.upper(-0.18), 9, std::min(14.0, lips.gap()), 3).fill(kWhite);
  const Svg chin = arc(lips.lower(0) + Point(0, -1), 8.5, 62, 118).stroke(kTongue.darker(0.2).alpha(0.5), 2.5);
  return chin + cavity(lips, tooth, 0x7a2850, 4) + looseTongue(lips);
}

struct MouthStyle {
  Svg (*draw)(const Lips&);
  LipBuild build;
  double drop = 0;  // How far below the sprite's place the lips meet.
};

// The position is the sheet number less one, so reordering the entries gives characters other
// mouths. An array entry left out would have a null `draw`.
constexpr std::array<MouthStyle, kMouthSheetCount> kStyles{{
    {fanged, {.halfWidth = 28, .depth = 0.95}, 22},
    {gummy, {.halfWidth = 34, .depth = 1.1}, 19},
    {muzzle, {.halfWidth = 20, .depth = 0.88, .cleft = 7}},
    {buckToothed, {.halfWidth = 20, .cleft = 6}},
    {beak, {.halfWidth = 20, .depth = 0.85}},
    {painted, {.halfWidth = 18, .depth = 0.72}},
    {grinning, {.halfWidth = 26, .depth = 0.9, .leastGap = 8}},
    {underbite, {.halfWidth = 27, .depth = 0.85}},
    {lamps, {.halfWidth = 22, .depth = 0.72}},
    {milkTooth, {.halfWidth = 17, .depth = 0.9}},
}};

// Sheet 1 is raised to the body's centre for these two, and draws them lower to make up for it. A sigh shares its
// pictures with a sequence that is not raised, so it meets that halfway.
double extraDrop(int index, MouthSequence expression) {
  if (index != 1) return 0;
  return expression == MouthSequence::scared ? 10 : expression == MouthSequence::relieved ? 5 : 0;
}

}  // namespace

// An index outside the table throws from at(). Sheet 1 draws a scared mouth 22 + 10 = 32 down and
// a sigh 22 + 5 = 27.
Svg drawMouth(int index, MouthSequence expression, int number) {
  const MouthStyle& style = kStyles.at(index - 1);
  return style.draw(Lips(mouthPose(expression, number), style.build))
      .moved(0, style.drop + extraDrop(index, expression));
}

}  // namespace bw::bake::figures
