/*
 * Draws the home screen's pictures and puts them into one sheet, with a separate still for the
 * star. The planet is the top of a circle much larger than the picture, and planted() sets plants,
 * craters and buried things on it by angle and depth. Plants, rock and moss cap are layered in
 * that order, so the ground hides the roots.
 */
#include "bake/home/home.h"
#include "bake/logo/logo.h"

namespace bw::bake::home {
namespace {

// The home scene stands its characters on this circle. The picture's foot is y = 0.
constexpr Point kCentre{0, 650};
constexpr double kRadius = 1150;
// The origin lies at the middle of the foot. The planet's top is at 650 - 1150 = -500, so 160 of
// the 660 units stay free above it for the plants.
constexpr Canvas kPlanetCanvas{1960, 660, 980, 660};

constexpr Color kMoss = 0x6fe3bb;
constexpr Color kPink = 0xff8fb8;
constexpr Color kGold = 0xffcf45;

// Stands a drawing on the planet, clockwise from its top and `depth` under its rim.
Svg planted(const Svg& drawing, double degrees, double depth = 6) {
  // The move must come before the turn, since the turn is about the planet's centre and carries
  // the drawing along the rim. With a depth of 6, a foot goes to (0, -494), and at 6.2 degrees
  // ends near (124, -487), tilted to match the ground.
  return drawing.moved(0, kCentre.y - kRadius + depth).rotated(degrees, kCentre);
}

Svg flower(double height, double lean, Color color) {
  const Point head{lean, -height};
  // The stem's middle is set a little against the lean, so it bows: a height of 74 and a lean of
  // -8 put it at (1.6, -37).
  return curve({{0, 0}, {-lean * 0.2, -height / 2}, head}).stroke(kMoss.darker(0.22), 8) +
         glow(head, 44, color.alpha(0.5)) + shaded(circle(head, 17), color);
}

Svg toadstool(Color color) {
  const Shape cap = path("M-52-46C-52-112 52-112 52-46Q52-34 38-34H-38Q-52-34-52-46Z");
  const Shape spots = circle({-22, -62}, 9) + circle({8, -80}, 8) + circle({28, -54}, 7);
  return shaded(box({0, -18}, 30, 52, 13), 0xfff0dc, {.shine = 0}) +
         shaded(cap, color, {.shine = 0, .markings = spots.fill(kWhite.alpha(0.85))});
}

Svg bush() {
  Svg leaves;
  // The outer leaves come first and the upright one last, so it lies over the others. It is also
  // the longest, 104 against 96.8 at 72 degrees.
  for (const double degrees : {-72, 72, -38, 38, 0})
    leaves += brambleLeaf(104 - std::abs(degrees) * 0.1).rotated(degrees);
  return leaves + brambleBerry(23, 0xf0508c).rotated(14).moved(-38, -4) +
         brambleBerry(20, 0xa67cff).rotated(-14).moved(34, -12);
}

Svg plants() {
  return planted(bush(), 0, 2) + planted(flower(74, -8, kPink), -6.6) + planted(flower(48, 6, kGold), -5.4) +
         planted(toadstool(0xff7a8a).scaled(0.62), 6.2) + planted(flower(56, 4, kGold), 38.4) +
         planted(toadstool(0xff7a8a), -40.5) + planted(toadstool(0xffb04a).scaled(0.6), -43.6) +
         planted(bush().scaled(0.9), 43) + planted(flower(70, 8, kPink), -38);
}

Svg crater(double width) {
  const Shape hole = ellipse({}, width / 2, width * 0.3);
  return hole.moved(0, 6).fill(0x8a72d8) + hole.fill(0x3a2a80) + rim(hole, {3, width * 0.11}, 0x2c1e68);
}

// Someone is at home down there.
Svg burrow() {
  const Svg eyes = drawEye({.centre = {-21, 4}, .radius = 17, .look = {0.6, -0.8}}) +
                   drawEye({.centre = {19, 6}, .radius = 14, .look = {0.6, -0.8}});
  return crater(170) + eyes;
}

Svg buriedKey() {
  // The outline is only stroked, which leaves the circle open as the key's ring.
  const Shape outline = path("M-12 0H70M44 0V24M68 0V20") + circle({-40, 0}, 26);
  return glow({}, 130, kGold.alpha(0.4)) + outline.moved(0, 6).stroke(kGold.darker(0.4), 17) +
         outline.stroke(vertical(kGold.lighter(0.45), kGold), 17) + sparkle({52, -34}, 15) + sparkle({-82, 26}, 9);
}

Svg rock() {
  // The rock stops 8 units inside the rim, so it can't show as a thin edge outside the moss.
  Svg ground = circle(kCentre, kRadius - 8).fill(radialAt({{0.6, 0x3d2d88}, {0.95, 0x6f57c2}}, kCentre, kRadius));
  struct Spot {
    double degrees, depth, width;
  };
  for (const Spot spot :
       {Spot{-36, 150, 84}, Spot{-29, 190, 46}, Spot{-21, 140, 60}, Spot{-5, 136, 48}, Spot{-3, 310, 76},
        Spot{2, 190, 100}, Spot{20, 150, 54}, Spot{25, 250, 110}, Spot{32, 146, 72}, Spot{41, 130, 40}}) {
    // The moss reaches at most 91 under the rim, and its shadow is 14 lower. The highest crater
    // starts at 118 (a depth of 130 less 0.3 * 40), so the moss leaves the craters whole. Keep to
    // this when adding a spot.
    ground += planted(crater(spot.width), spot.degrees, spot.depth);
  }
  return ground + planted(burrow(), -15, 236) + planted(buriedKey().rotated(-34), 12.5, 262);
}

Svg mossCap() {
  Shape lobes;
  Dice dice(5);
  // The 33 lobes reach 59.2 degrees to either side, beyond the 55.6 at which the rim meets the
  // foot of the picture. They sit about 71 apart and are at least 76 wide, so they overlap into
  // one scalloped edge.
  for (int i = -16; i <= 16; ++i) lobes += circle(kCentre + polar(kRadius - 46, -90 + i * 3.7), dice.between(38, 45));
  // The lobes are rolled once, outside this lambda, so the shadow and the moss have the same edge.
  const auto cap = [&](const Paint& paint) {
    return lobes.fill(paint) + circle(kCentre, kRadius - 26).stroke(paint, 52);
  };
  Svg shine;
  for (const double from : {-136.0, -122.0, -109.0, -98.0, -83.0, -68.0, -54.0}) {
    shine += (arc(kCentre, kRadius - 17, from, from + 5) + arc(kCentre, kRadius - 17, from + 6.2, from + 7))
                 .stroke(kWhite.alpha(0.55), 9);
  }
  return cap(0x33236f).moved(0, 14).faded(0.6) +
         cap(radialAt({{0.92, 0x3cbca6}, {1, kMoss.lighter(0.3)}}, kCentre, kRadius)) + shine;
}

// Shown at twice this size.
Svg planetGlow() {
  const Color dawn = 0xffb3c8;
  const Paint halo =
      radial({{0.66, dawn.alpha(0.62)}, {0.74, dawn.alpha(0.3)}, {0.86, dawn.alpha(0.09)}, {1, dawn.alpha(0)}});
  // The full circle has a radius of 1710, and its brightest stop lies at 0.66 of that, 1129, just
  // inside the planet's rim at 1150. What shows round the planet is the part that fades.
  return circle(kCentre, kRadius + 560).fill(halo).scaled(0.5);
}

Svg playButton() {
  const Color green = 0x3fd69a;
  // The corners are uneven so that the triangle balances on the button: the mean of their x values
  // is (-54 + 104 - 54) / 3, about -1.
  const Shape triangle = polygon({{-54, -92}, {104, 0}, {-54, 92}}, 34);
  return circle({}, 214).fill(radial({{0.7, Color(0xfff0b0).alpha(0.45)}, {1, Color(0xfff0b0).alpha(0)}})) +
         circle({0, 8}, 166).fill(0xb9a4ee) + circle({0, -4}, 166).fill(vertical(kWhite, kButtonFace)) +
         (shaded(circle({}, 144), green, {.light = 0.45, .shade = 0.06, .shine = 0}) +
          arc({}, 120, 200, 244).stroke(kWhite.alpha(0.7), 14) + circle(polar(120, 256), 7).fill(kWhite.alpha(0.7)) +
          triangle.moved(0, 9).fill(green.darker(0.4)) + triangle.fill(vertical(kWhite, 0xeafff4)))
             .moved(0, -4);
}

Svg gear() {
  Shape wheel = circle({0, -1}, 30);
  // Each box runs right across the wheel and makes two opposite teeth, so four boxes give eight.
  for (int tooth = 0; tooth < 4; ++tooth) wheel += box({0, -1}, 19, 82, 6).rotated(45 * tooth, {0, -1});
  // Cutting the hole after symbol() opens the shadow as well as the wheel.
  return symbol(wheel).without(circle({0, 0}, 13));
}

Svg parentsArrow() {
  return circle({}, 22).fill(kButtonFace) + path("M-4-10L6 0L-4 10").stroke(kSymbol, 6);
}

}  // namespace

void addFrontPage(Catalogue& catalogue) {
  Sheet& sheet = catalogue.sheet("navigation/myImages/navHome/home");
  sheet.frame("logo", kLogoCanvas, [] { return drawLogo(); });
  sheet.frame("play_button", centred(430, 430), playButton);
  sheet.frame("home_planet", kPlanetCanvas, [] { return plants() + rock() + mossCap(); });
  sheet.frame("home_planet_glow", {1600, 532, 800, 532}, planetGlow);
  sheet.frame("ui_settings", centred(90, 90), gear);
  // At 1.4 times this height the round end is that of the corner button, which takes its place.
  sheet.frame("player_name_back", {1400, 164}, [] { return buttonFace(rect(0, 0, 1500, 164, 82)); });
  sheet.frame("for_parents_us", centred(290, 68), [] { return lettering("For parents", {0, 17}, 51, kWhite); });
  sheet.frame("parents_arrow", centred(46, 46), parentsArrow);

  catalogue.still("navigation/myImages/navCharacters/star.png", centred(96, 96), [] {
    return star({0, 3}, 50, 26, 5, 9).fill(kWhite);
  });
}

}  // namespace bw::bake::home
