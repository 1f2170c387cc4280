/*
 * Draws a figure's eyes in layers about each eye's own centre, then moves them to its socket. The
 * constructor works out the sockets and sizes, and the const methods draw from them: eyes gives
 * the eyeballs or whatever an expression puts in their place, lids gives the skin over them with
 * the brows, and iris gives a picture of its own. Lids, brows, cheeks and shut eyes are lines from
 * across, measured in radii, so that one table of poses fits eyes of different sizes. A side is
 * -1, 1, or 0 for an only eye.
 */
#include "bake/figures/eyes.h"

#include <algorithm>

#include "bake/figures/eyeball.h"
#include "bake/figures/novelty_eyes.h"
#include "bake/kit/kit.h"

namespace bw::bake::figures {
namespace {

using enum EyeExpression;

constexpr Color kLash = 0x3a2160;
constexpr Color kTear = 0x8fe0ff;
constexpr Point kGlintToCentre(4, 5);  // A glint rests towards the light, not in the middle of its eye.
constexpr double kPaintedSpread = 34;
constexpr double kPaintedRadius = 17;
constexpr double kLidOverlap = 2;  // A lid is this much larger than its eye, so that no white shows around it.

// A line across an eye: its height at the nose's side and at the outer side, in radii from the eye's centre.
struct Slant {
  // Heights grow downwards: -1 is the top of the eye and 1 the bottom.
  double inner = 0;
  double outer = 0;
  // How far the middle hangs below the line between the two heights; negative arches it upwards.
  double sag = 0;
};

// An only eye has its inner height in the middle.
Shape across(Slant slant, int side, double radius, double halfWidth) {
  // The left eye has its outer height on the left, the right eye on the right, and an only eye at
  // both ends.
  const double left = (side < 0 || side == 0 ? slant.outer : slant.inner) * radius;
  const double right = (side >= 0 ? slant.outer : slant.inner) * radius;
  const double middle = (side == 0 ? slant.inner : (slant.inner + slant.outer) / 2) * radius + slant.sag * radius;
  // A quadratic curve passes halfway between its control point and the mean of its ends, so the
  // control point is overshot to make the curve meet the middle. For ends at -1 and -16 and a
  // middle of -7.5 it lies at -6.5.
  return Shape().moveTo({-halfWidth, left}).quadTo({0, 2 * middle - (left + right) / 2}, {halfWidth, right});
}

// What lies between a line from `across` and the height `y`.
Shape closedAt(Shape edge, double y, double halfWidth) {
  // The edge is a copy, so the caller's line stays open and can still be stroked on its own.
  return edge.lineTo({halfWidth, y}).lineTo({-halfWidth, y}).close();
}

// A lid without a value is not drawn.
struct LidPose {
  std::optional<Slant> upper;
  std::optional<Slant> lower;
};

LidPose lidPose(EyeExpression expression, Moment now) {
  // The lid's edge travels from 0.7 radii above the centre to 0.9 below it over the blink.
  const double blinkY = mix(-0.7, 0.9, now.t);
  switch (expression) {
    case blink: return {.upper = Slant{blinkY, blinkY, 0.25 * now.t}};
    case angry: return {.upper = Slant{-0.05, -0.8, 0.05}};
    case confident: return {.upper = Slant{-0.2, -0.25, -0.05}};
    case effort: return {.upper = Slant{-0.15, -0.5}, .lower = Slant{0.5, 0.6, -0.2}};
    case sad: return {.upper = Slant{-0.85, -0.25, -0.1}};
    case sadder: return {.upper = Slant{-0.55, 0.1, -0.1}, .lower = Slant{0.85, 0.8, -0.1}};
    case afraid: return {.upper = Slant{-1.1, -0.5, -0.1}, .lower = Slant{0.7, 0.8, -0.2}};
    case happy: return {.upper = Slant{-0.5, -0.45, -0.18}};
    case dizzy: return {.upper = Slant{-0.9, -0.5, -0.1}};
    default: return {};
  }
}

std::optional<Slant> browPose(EyeExpression expression, int side) {
  switch (expression) {
    case angry:
    case effort: return Slant{-0.85, -1.35, -0.03};
    // One brow is raised, on the right. An only eye takes the lower one.
    case confident: return side > 0 ? Slant{-1.35, -1.45, -0.2} : Slant{-1.1, -1.2, -0.02};
    case sad:
    case sadder:
    case afraid: return Slant{-1.5, -1.15, 0.07};
    case cry: return Slant{-1.15, -0.75, 0.08};
    case happy: return Slant{-1.3, -1.24, -0.16};
    case wideopen: return Slant{-1.5, -1.42, -0.2};
    default: return std::nullopt;
  }
}

// Hangs from the origin.
Svg teardrop(double size) {
  // The path is drawn in units of the size with its tip at the origin, so turning and moving it
  // act about the tip.
  return path("M0 0C.3 .5 .6 .8 .6 1.2C.6 2 -.6 2 -.6 1.2C-.6 .8 -.3 .5 0 0Z")
             .scaled(size)
             .fill(vertical(0xd8f8ff, 0x58c0f8)) +
         circle(Point(-0.2, 1.15) * size, size * 0.17).fill(kWhite);
}

// A crescent along the top of an eye, which softens its stare.
Shape lashLine(double radius) {
  constexpr int kStepDegrees = 10;
  std::vector<Point> outline;
  for (int degrees = 180; degrees <= 360; degrees += kStepDegrees) outline.push_back(polar(radius + 1.4, degrees));
  // The way back runs along a thinner arc: level with the outer one at the corners and 3.4 inside
  // it at the top, so the crescent tapers to points.
  for (int degrees = 360; degrees >= 180; degrees -= kStepDegrees) {
    outline.push_back(polar(radius + 1.4 - 3.4 * bump((degrees - 180) / 180.0), degrees));
  }
  return polygon(outline);
}

Svg lashes(double radius, int side) {
  Svg drawn;
  for (const double degrees : {-22.0, -42.0}) {
    drawn += taper({polar(radius, degrees), polar(radius + 4, degrees + 1), polar(radius + 8, degrees - 5)}, 4, 1.6)
                 .fill(kLash);
  }
  return drawn.scaled(side, 1);
}

}  // namespace

Eyes::Eyes(const CharacterConfig& config, const FigureStyle& style)
    : style_(style), place_(config.layout.eyes.x, config.layout.eyes.y) {
  // Painted eyes have fixed places and sizes. They leave before the cheek height is worked out, as
  // paintedEye draws its happy eye as a plain arc that needs none.
  if (style.eyeKind == EyeKind::painted) {
    sockets_ = {{place_ - Point(kPaintedSpread, 0), -1}, {place_ + Point(kPaintedSpread, 0), 1}};
    radius_ = kPaintedRadius;
    wideRadius_ = kPaintedRadius + 4;
    return;
  }
  const Point offset = style.eyeKind == EyeKind::glossy ? kGlintToCentre : Point();
  for (const Vec2 place : config.irisPlaces()) {
    // The side is the sign of the place before the glint's offset is added. Otherwise an only eye
    // at x 0 would count as a right one.
    sockets_.push_back({Point(place.x, place.y) + offset, (place.x > 0) - (place.x < 0)});
  }
  // The cheek height below reads the first socket, so a figure without eyes has to stop here.
  if (sockets_.empty()) return;

  const IrisLayout& layout = config.layout.iris;
  radius_ = layout.during(neutral).radius + style.eyeMargin;
  wideRadius_ = layout.during(wideopen).radius + style.eyeMargin;
  const IrisLimits smiling = layout.during(happy);
  const double reach =
      smiling.maxY ? *smiling.maxY - sockets_[0].centre.y + style.irisCanvas.height / 2.0 : smiling.radius;
  // The cheek stays half a unit below the lowest point the smiling iris can reach. With a maxY of
  // 110, a centre at 100 and an iris canvas 20 high, the reach is 20 and the cheek lies at 20.5 or
  // lower.
  cheekY_ = std::max(reach + 0.5, radius_ * 0.58);
}

Svg Eyes::eyes(EyeExpression expression, Moment now) const {
  // These three kinds are drawn as one piece about the common place and ignore both the expression
  // and the sockets.
  switch (style_.eyeKind) {
    case EyeKind::screen: return screenEyes(style_, now).moved(place_);
    case EyeKind::googly: return googlyEyes(style_, now).moved(place_);
    case EyeKind::sunglasses: return sunglasses(style_, now).moved(place_);
    default: break;
  }
  Svg drawn;
  for (const Socket& socket : sockets_) {
    const bool painted = style_.eyeKind == EyeKind::painted;
    drawn +=
        (painted ? paintedEye(expression, socket.side, now) : eye(expression, socket.side, now)).moved(socket.centre);
  }
  return drawn;
}

Svg Eyes::lids(EyeExpression expression, Moment now) const {
  Svg drawn;
  for (const Socket& socket : sockets_) {
    drawn += (lid(expression, socket.side, now) + brow(expression, socket.side)).moved(socket.centre);
  }
  return drawn;
}

Svg Eyes::iris() const {
  const double radius = style_.irisCanvas.width / 2.0 - 0.3;
  if (style_.eyeKind == EyeKind::glossy) {
    return circle({}, radius).fill(kWhite);
  }
  return colouredIris(radius, style_.iris);
}

// Brows belong to the lids, except in the expressions that show none.
Svg Eyes::eye(EyeExpression expression, int side, Moment now) const {
  switch (expression) {
    case cry: return cryingEye(side) + brow(cry, side);
    case dizzy: return dizzyEye(side, now);
    case happy: return smilingEye(side) + brow(happy, side);
    case wideopen: return openEye(wideRadius_, side) + brow(wideopen, side);
    default: return openEye(radius_, side);
  }
}

Svg Eyes::paintedEye(EyeExpression expression, int side, Moment now) const {
  // These two replace the whole eye, so the iris, lid and raised brow below do not apply.
  if (expression == cry || expression == dizzy) return eye(expression, side, now);
  // Its brows have to clear the dark patches around the eyes.
  const Svg raisedBrow = brow(expression, side).moved(0, -14);
  if (expression == happy) return arc({0, 7}, 13, 195, 345).stroke(kWhite, 7) + raisedBrow;
  const bool startled = expression == wideopen || expression == afraid;
  // The gaze turns 2 units towards the nose, and lower when sad.
  const Point gaze(-2 * side, expression == sad || expression == sadder ? 3 : 1);
  // Unlike the other kinds, a painted eye carries its iris, lid and brow in the one drawing, so
  // their order matters: the lid has to cover the iris.
  return openEye(expression == wideopen ? wideRadius_ : radius_, side) +
         colouredIris(startled ? 9 : 12.5, style_.iris).moved(gaze) + lid(expression, side, now) + raisedBrow;
}

Svg Eyes::openEye(double radius, int side) const {
  Svg drawn = eyeWhite(radius, style_.lid);
  if (style_.eyeKind == EyeKind::glossy) {
    const double inner = radius - 3.5;
    const Point inward(-side * 1.2, 0.6);
    drawn += (circle({}, inner).fill(
                  linear({{0.3, kInk}, {0.7, style_.iris.darker(0.35)}, {1, style_.iris.lighter(0.35)}})) +
              circle({0, -1}, inner * 0.66).fill(kInk) + circle({6.5, 6}, 2.8).fill(kWhite.alpha(0.9)))
                 .moved(inward);
  }
  drawn += lashLine(radius).fill(style_.lashes ? kLash : mix(style_.lid.darker(0.5), kLash, 0.5));
  if (style_.lashes) drawn += lashes(radius, side);
  return drawn;
}

Svg Eyes::smilingEye(int side) const {
  const double reach = radius_ + 12;
  const double height = cheekY_ / radius_;
  // The ends lie 0.55 radii lower than the middle, which the sag brings back to the cheek height.
  // For a radius of 20 and a cheek at 12, the line rises from 23 at its ends to 12.
  const Shape cheek = across({height + 0.55, height + 0.55, -0.55}, 1, radius_, reach);
  // What lies above the cheek is kept, up to well beyond the lashes.
  return openEye(radius_, side).clipped(closedAt(cheek, -reach, reach)) +
         cheek.moved(0, 1).stroke(style_.lid.darker(0.3), 2.5).clipped(circle({}, radius_ + 3));
}

Svg Eyes::cryingEye(int side) const {
  const double r = radius_;
  const Color ink = style_.eyeKind == EyeKind::painted ? kWhite : kLash;
  // Tears spill from the outer corner, or from both corners of an only eye.
  const Svg tears = taper({{r * 0.45, 3}, {r * 0.68, r * 0.6}, {r * 0.72, r * 1.3}}, 7, 11)
                        .fill(vertical(kTear.lighter(0.6), kTear.alpha(0.85))) +
                    teardrop(6).rotated(-60).moved(r * 0.95, 0) + teardrop(6.5).moved(r * 0.74, r * 1.3 + 6);
  const Shape shut = across({0.05, 0.2, -0.32}, side, r, r * 0.8);
  // The tears are built for the right eye and mirrored for the left. The shut line has its side
  // from across already.
  return (side == 0 ? tears.paired() : tears.scaled(side, 1)) + shut.stroke(ink, 5.5);
}

Svg Eyes::dizzyEye(int side, Moment now) const {
  constexpr int kSteps = 30;
  constexpr double kTurns = 2.4;
  std::vector<Point> spiral;
  for (int step = 0; step <= kSteps; ++step) {
    const double t = static_cast<double>(step) / kSteps;
    // The phase turns the spiral, and a phase of 1 is a whole turn, so the motion closes on
    // itself.
    spiral.push_back(polar(radius_ * mix(0.04, 0.82, t), 360 * (kTurns * t + now.phase)));
  }
  const Color ink = mix(style_.iris, kInk, 0.55);
  // The left spiral is mirrored and so turns the other way. An only eye is scaled by 1, since its
  // side of 0 would flatten it.
  return eyeWhite(radius_, style_.lid) + curve(spiral).scaled(side < 0 ? -1 : 1, 1).stroke(ink, radius_ * 0.16);
}

Svg Eyes::lid(EyeExpression expression, int side, Moment now) const {
  const double r = radius_ + kLidOverlap;
  const Shape ball = circle({}, r);
  const Paint skin = linearAt({{0, style_.lid.lighter(0.22)}, {1, style_.lid.darker(0.1)}}, {0, -r}, {0, r});
  // At the end of a blink the lid is a full ball, so no white is left under the travelling edge.
  if (expression == blink && now.t >= 1) {
    return ball.fill(skin) + across({0.15, 0.15, 0.35}, 1, r, r * 0.85).stroke(kLash, 4);
  }
  const LidPose pose = lidPose(expression, now);
  Svg drawn;
  if (pose.lower) {
    const Shape edge = across(*pose.lower, side, r, r);
    drawn += closedAt(edge, 2 * r, r).fill(skin) + edge.stroke(style_.lid.darker(0.35), 2);
  }
  if (pose.upper) {
    // The shadow goes below the lid and the edge line above it. The skin reaches to twice the
    // radius and is cut to the ball afterwards.
    const Shape edge = across(*pose.upper, side, r, r);
    drawn += edge.moved(0, 2.5).stroke(kInk.alpha(0.14), 5) + closedAt(edge, -2 * r, r).fill(skin) +
             edge.stroke(mix(style_.lid.darker(0.5), kLash, 0.6), 3);
  }
  drawn = drawn.clipped(ball);
  // Drops are added after the clipping because they hang over or beyond the ball's edge.
  if (expression == sadder) drawn += teardrop(5.5).moved(r * 0.7 * (side < 0 ? -1 : 1), r * 0.6);
  // One drop is enough for the face, so the left eye has none.
  if (expression == afraid && side >= 0) drawn += teardrop(7).rotated(-20).moved(r * 1.05, -r * 1.1);
  return drawn;
}

Svg Eyes::brow(EyeExpression expression, int side) const {
  const std::optional<Slant> slant = browPose(expression, side);
  if (!slant) return {};
  if (side != 0) return across(*slant, side, radius_, radius_ * 0.6).moved(side * 2, 0).stroke(style_.brow, 5.5);
  // Over a large only eye there is little forehead left.
  const double lift = expression == wideopen ? -5 : 0;
  // Heights count half here and the brow is then lifted by 0.46 radii, which keeps it closer to
  // the eye: for a radius of 30, a height of -1.5 lands at -36.3 instead of -45.
  return across(*slant, side, radius_ * 0.5, radius_ * 0.62).moved(0, lift - radius_ * 0.46).stroke(style_.brow, 6.5);
}

}  // namespace bw::bake::figures
