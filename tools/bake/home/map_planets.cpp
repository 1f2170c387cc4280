// The seven planets of the level map, and the creatures that live on them. A planet's disc has a radius of kRim; what
// stands on it is drawn in its own picture, at the place where the map puts it.

#include <cmath>

#include "bake/eaters/gulper.h"
#include "bake/eaters/muncher.h"
#include "bake/home/home.h"
#include "bake/logo/logo.h"

namespace bw::bake::home {
namespace {

constexpr double kRim = 350;
// Half the canvas is 382, which leaves 32 units between the rim and the edge on each side.
constexpr Canvas kPlanetCanvas = centred(764, 764);

// Stands a drawing on the rim, `degrees` clockwise from the top and `depth` below it.
// The picture ends a little beyond the rim, so what stands there is small.
Svg onRim(const Svg& drawing, double degrees, double depth = 6) {
  // Scaling comes first, so the depth is in the planet's own units, and the turn last, about the
  // planet's centre. A flower 70 tall with a head of radius 15 reaches 85 * 0.42 - 6 = 29.7 beyond
  // the rim.
  return drawing.scaled(0.42).moved(0, -kRim + depth).rotated(degrees);
}

// The colours paint one planet's ground, and the seed settles where its craters and cap lobes
// fall. Changing a seed moves both, since cap() starts its own dice from seed + 7.
struct Look {
  Color rock;
  Color cap;
  Color haze;
  int seed = 1;
};

Svg craters(const Look& look, int count, double largest) {
  Svg drawn;
  Dice dice(look.seed);
  for (int index = 0; index < count; ++index) {
    // The distance is rolled evenly, not by area, so craters crowd a little towards the middle.
    // Their centres stay at least 70 inside the rim.
    const Point at = polar(dice.between(40, kRim - 70), dice.between(0, 360));
    // With a largest width of 110, craters range from 38.5 to 110.
    const double width = dice.between(largest * 0.35, largest);
    const Shape hole = ellipse(at, width / 2, width * 0.34);
    drawn += hole.moved(0, 5).fill(look.rock.lighter(0.25).alpha(0.7)) + hole.fill(look.rock.darker(0.35)) +
             rim(hole, {3, width * 0.1}, look.rock.darker(0.55));
  }
  return drawn;
}

// A ring of soft lobes all round the rim: the ground's cap.
Svg cap(const Look& look, double thickness) {
  Shape lobes;
  Dice dice(look.seed + 7);
  for (int step = 0; step < 60; ++step) {
    lobes +=
        circle(polar(kRim - thickness * 0.55, step * 6 + dice.between(-1.5, 1.5)), thickness * dice.between(0.5, 0.62));
  }
  // The stroke's outer edge falls exactly on the rim. For a thickness of 46 it covers radii 308.6
  // to 350, while the lobes reach in to about 296 and give the cap its wavy lower edge.
  const Svg band = circle({}, kRim - thickness * 0.45).stroke(look.cap, thickness * 0.9) + lobes.fill(look.cap);
  const Shape disc = circle({}, kRim);
  // Lobes can also bulge out past the rim, to 353 at a thickness of 46, so the whole band is cut
  // to the disc.
  return band.clipped(disc) + rim(disc, {0, 8}, look.cap.lighter(0.35).alpha(0.8)).rotated(-40);
}

// The light from the top left and the dusk on the other side, over everything on the disc.
Svg lightAndShade() {
  // These are translucent sheets the size of the disc, with their gradients pinned to points up
  // and left of the centre. They tint whatever lies beneath them on the disc and leave what stands
  // outside the rim alone.
  return circle({}, kRim).fill(radialAt({{0, kWhite.alpha(0.22)}, {0.45, kWhite.alpha(0)}}, {-150, -170}, 420)) +
         circle({}, kRim).fill(radialAt({{0.55, kInk.alpha(0)}, {1, kInk.alpha(0.5)}}, {-120, -140}, 640)) +
         arc({}, kRim - 22, 200, 250).stroke(kWhite.alpha(0.35), 12);
}

Svg atmosphere(Color color) {
  // The glow fills the canvas to its edge. The stop at 0.92 lies at radius 351, right at the rim,
  // so the stronger inner part is hidden by the disc and only the fade to nothing shows.
  return circle({}, 382).fill(radial({{0.86, color.alpha(0.5)}, {0.92, color.alpha(0.2)}, {1, color.alpha(0)}}));
}

Svg ball(const Look& look, const Svg& markings, double capThickness, const Svg& onTop = {}) {
  // The order matters: markings lie under the cap, onTop lies over it, and the light falls on
  // everything on the disc. Callers put their plants before the ball, so the disc hides the feet
  // that reach below the rim.
  return atmosphere(look.cap) +
         circle({}, kRim).fill(
             radialAt({{0, look.rock.lighter(0.18)}, {1, look.rock.darker(0.3)}}, {-120, -130}, 600)) +
         markings.clipped(circle({}, kRim - 10)) + cap(look, capThickness) + onTop + lightAndShade();
}

Svg flower(double height, double lean, Color stem, Color head) {
  const Point top{lean, -height};
  // The middle of the stem goes against the lean, which bows it. A lean of -8 at a height of 70
  // puts it at (2.4, -35).
  return curve({{0, 0}, {-lean * 0.3, -height / 2}, top}).stroke(stem, 9) + glow(top, 36, head.alpha(0.45)) +
         shaded(circle(top, 15), head);
}

Svg toadstool(Color color) {
  const Shape hood = path("M-46-40C-46-100 46-100 46-40Q46-30 34-30H-34Q-46-30-46-40Z");
  const Shape spots = circle({-20, -56}, 8) + circle({8, -72}, 7) + circle({26, -48}, 6);
  // The stalk runs from y -39 to 7: its top is tucked behind the hood, which ends at -30, and its
  // foot goes into the ground.
  return shaded(box({0, -16}, 26, 46, 12), 0xfff0dc, {.shine = 0}) +
         shaded(hood, color, {.shine = 0, .markings = spots.fill(kWhite.alpha(0.85))});
}

Svg cheeseChunk() {
  const Shape wedge = polygon({{-50, 0}, {50, 0}, {36, -56}}, 10);
  const Shape holes = circle({12, -16}, 9) + circle({28, -36}, 6) + circle({-14, -8}, 5);
  return shaded(wedge, 0xffcf45, {.markings = holes.fill(Color(0xe8a330))});
}

Svg crystal(double height, Color color) {
  // Only the height stretches; the width stays at 40. The shoulders sit at 0.7 of the height, so a
  // crystal of 90 narrows to its point from 63 up.
  const Shape shard = polygon({{-18, 0}, {-20, -height * 0.7}, {0, -height}, {20, -height * 0.7}, {18, 0}}, 4);
  return glow({0, -height * 0.6}, height * 0.6, color.alpha(0.35)) + shaded(shard, color, {.light = 0.6}) +
         line({-6, -height * 0.2}, {-8, -height * 0.75}).stroke(kWhite.alpha(0.6), 5);
}

Svg glowPlant(double height, Color color) {
  Svg drawn = curve({{0, 0}, {10, -height * 0.5}, {-6, -height}}).stroke(Color(0x1d2a55), 10);
  for (int bud = 0; bud < 3; ++bud) {
    // The buds change sides as they climb, at 0.45, 0.67 and 0.89 of the height. On a plant of 80
    // that is 36, 53.6 and 71.2.
    const Point at{bud % 2 == 0 ? -14.0 : 14.0, -height * (0.45 + bud * 0.22)};
    drawn += glow(at, 30, color.alpha(0.55)) + circle(at, 9).fill(color.lighter(0.4));
  }
  return drawn;
}

Svg grassTuft(Color color) {
  Svg drawn;
  for (const double lean : {-18, -6, 6, 18}) {
    // The outer blades spread further and are shorter: a lean of 18 ends at y -32, a lean of 6 at
    // -44.
    drawn += taper({{lean * 0.3, 0}, {lean * 0.8, -26}, {lean * 1.3, -50 + std::abs(lean)}}, 10, 2).fill(color);
  }
  return drawn;
}

Svg antenna(Color orb) {
  return box({0, -30}, 12, 64, 6).fill(vertical(0xd8e2ff, 0x8e9ad8)) + glow({0, -70}, 40, orb.alpha(0.6)) +
         shaded(circle({0, -70}, 15), orb, {.light = 0.6});
}

Svg spacecraft() {
  const Shape hull = path("M-70 0C-70-40-30-70 0-70C30-70 70-40 70 0Z");
  return shaded(hull, 0xe6ecff, {.light = 0.4, .shade = 0.12}) + shaded(circle({0, -36}, 18), 0x6ad8ff) +
         box({-44, 4}, 14, 22, 4).fill(0x9aa6d8).rotated(20, {-44, 0}) +
         box({44, 4}, 14, 22, 4).fill(0x9aa6d8).rotated(-20, {44, 0});
}

// A swirl of sand on the dunes.
Svg dunes(const Look& look) {
  Svg drawn;
  for (int band = 0; band < 6; ++band) {
    const double y = -240 + band * 90;
    // The bands run to 360 on either side, past the 340 at which ball() clips its markings, so
    // their ends stay out of sight.
    drawn += curve({{-360, y + 20}, {-180, y - 30}, {0, y + 25}, {180, y - 20}, {360, y + 15}})
                 .stroke(look.rock.lighter(0.2).alpha(0.55), 22);
  }
  return drawn;
}

Svg clayStripes(const Look& look) {
  Svg drawn;
  for (int band = 0; band < 5; ++band) {
    const double y = -210 + band * 110;
    // A half width of 380 is more than the disc's, so the stripes cross it from edge to edge. The
    // tilt is about the planet's centre, which keeps them parallel.
    drawn += ellipse({0, y}, 380, 26).fill(look.rock.darker(0.12).alpha(0.6)).rotated(-8);
  }
  return drawn;
}

Svg gooDrips(Color goo) {
  Svg drawn;
  Dice dice(31);
  for (int drip = 0; drip < 14; ++drip) {
    // Drips are 25.7 degrees apart and shift by at most 6, so two neighbours never come closer
    // than 13.7 degrees.
    const double degrees = drip * (360.0 / 14) + dice.between(-6, 6);
    const double length = dice.between(30, 70);
    const Shape drop = taper({{0, -4}, {0, length * 0.6}, {0, length}}, 40, 20) + circle({0, length + 2}, 12);
    // Before the turn a drip hangs straight down from the top of the planet, so after it the drip
    // points to the centre. It starts 24 under the rim, within the cap, and its end lies 72 to 112
    // under the rim.
    drawn += drop.fill(vertical(goo, goo.darker(0.12))).moved(0, -kRim + 28).rotated(degrees);
  }
  return drawn;
}

Svg gooPools(Color goo) {
  Svg drawn;
  for (const Point at : {Point{-120, 40}, Point{110, -60}, Point{40, 170}, Point{-60, -170}}) {
    const Shape pool = ellipse(at, 54, 22);
    // The bright pool sits 3 units above a larger, darker one, which shows as its edge.
    drawn += pool.fill(goo.darker(0.25)) + ellipse(at + Point{0, -3}, 46, 16).fill(goo) +
             circle(at + Point{-18, -6}, 5).fill(kWhite.alpha(0.6));
  }
  return drawn;
}

// A planet's face is drawn on it; its eyes are pictures of their own.
Svg smile(double width) {
  // The numbers go into the path as text, so the spaces between them must stay. The curve sinks to
  // half the height of its control point: a width of 150 puts that at 67.5, and the smile is 33.75
  // deep.
  return path("M" + std::to_string(-width / 2) + " 0Q0 " + std::to_string(width * 0.45) + " " +
              std::to_string(width / 2) + " 0")
      .stroke(kInk.alpha(0.8), 14);
}

Svg cheesePlanet() {
  const Look look{.rock = 0x7a62cc, .cap = 0x6fe3bb, .seed = 3};
  const Svg plants = onRim(cheeseChunk(), 36) + onRim(flower(70, -8, 0x3cbca6, 0xff8fb8), 70) +
                     onRim(toadstool(0xff7a8a), 112) + onRim(flower(54, 6, 0x3cbca6, 0xffcf45), 150) +
                     onRim(cheeseChunk().scaled(0.8), 196) + onRim(toadstool(0xffb04a).scaled(0.8), 238) +
                     onRim(flower(64, 8, 0x3cbca6, 0xff8fb8), 282) + onRim(cheeseChunk().scaled(0.9), 320);
  // The chunk on the ground is passed as a marking, so it gets the same light and shade as the
  // craters. It comes after them and covers those it meets.
  return plants + ball(look, craters(look, 11, 110) + cheeseChunk().scaled(1.2).moved(60, 60), 46);
}

Svg elevatorPlanet() {
  const Look look{.rock = 0xff8a6e, .cap = 0xffc6a0, .seed = 5};
  const Svg plants = onRim(flower(60, -6, 0xe0684e, 0x8ff0e0), 60) + onRim(grassTuft(0xffb38a), 170) +
                     onRim(flower(72, 8, 0xe0684e, 0xfff0a0), 200) + onRim(grassTuft(0xffb38a), 300);
  const Svg face = smile(150).moved(0, 70) + ellipse({-150, 40}, 40, 22).fill(Color(0xff5a7a).alpha(0.45)) +
                   ellipse({150, 40}, 40, 22).fill(Color(0xff5a7a).alpha(0.45));
  // The face goes in as onTop, so the cap can't cover it while the shading still falls on it.
  return plants + ball(look, clayStripes(look) + craters(look, 5, 70), 40, face);
}

Svg gooPlanet() {
  const Look look{.rock = 0x8050b8, .cap = 0xa8e84a, .seed = 9};
  const Svg plants = onRim(toadstool(0xa8e84a), 52) + onRim(grassTuft(0x7cc83a), 160) +
                     onRim(toadstool(0xff8fb8).scaled(0.8), 200) + onRim(grassTuft(0x7cc83a), 262) +
                     onRim(toadstool(0xa8e84a).scaled(0.7), 300);
  return plants + ball(look, craters(look, 6, 90) + gooPools(0xa8e84a), 38, gooDrips(0xa8e84a));
}

Svg antigravityPlanet() {
  const Look look{.rock = 0xd9774a, .cap = 0xf2b27a, .seed = 13};
  // These stones float beyond the rim, where only the corners of the square canvas have room:
  // radius 460 at -40 degrees is about (352, -296). Angles for polar() count from the right, while
  // those for onRim() count from the top.
  const Svg stones = circle(polar(kRim + 60, -60), 16).fill(lit(0xc7663f)) +
                     circle(polar(kRim + 110, -40), 10).fill(lit(0xe08a5a)) +
                     circle(polar(kRim + 80, 130), 13).fill(lit(0xc7663f));
  return stones + onRim(spacecraft(), -30, 10) + onRim(grassTuft(0xe8a060), 90) + onRim(grassTuft(0xe8a060), 210) +
         ball(look, dunes(look) + craters(look, 4, 80), 34);
}

Svg portalPlanet() {
  const Look look{.rock = 0x5a8ef0, .cap = 0xffd6e8, .seed = 17};
  const Svg plants = onRim(crystal(90, 0x9fd8ff), 28) + onRim(flower(100, -10, 0x4a7ad8, 0xff9ad8), 62) +
                     onRim(crystal(70, 0xd0b0ff), 122) + onRim(flower(110, 8, 0x4a7ad8, 0xfff0a8), 152) +
                     onRim(crystal(80, 0x9fd8ff), 212) + onRim(flower(96, -6, 0x4a7ad8, 0xff9ad8), 242) +
                     onRim(crystal(66, 0xd0b0ff), 302) + onRim(flower(104, 6, 0x4a7ad8, 0xfff0a8), 332);
  Svg facets;
  // Seven facets at 51 degrees make 357, so the last gap is 3 degrees wider than the rest.
  for (int facet = 0; facet < 7; ++facet) {
    facets += polygon({polar(60, facet * 51), polar(300, facet * 51 + 14), polar(260, facet * 51 + 40)}, 10)
                  .fill(kWhite.alpha(0.1));
  }
  return plants + ball(look, facets, 36, smile(120).moved(0, 80));
}

Svg lazerPlanet() {
  const Look look{.rock = 0xc9794a, .cap = 0x7ee06a, .seed = 21};
  const Svg plants = onRim(antenna(0x7dffe3), 20) + onRim(grassTuft(0x5cc04a), 64) +
                     onRim(flower(64, 6, 0x4aa83a, 0xffe14a), 100) + onRim(antenna(0xffe14a), 140) +
                     onRim(grassTuft(0x5cc04a), 186) + onRim(antenna(0x7dffe3), 236) +
                     onRim(flower(58, -6, 0x4aa83a, 0xff8fb8), 280) + onRim(grassTuft(0x5cc04a), 320);
  Svg seams;
  for (int seam = 0; seam < 4; ++seam) {
    // Each seam bends 30 degrees aside and comes most of the way back. It ends at 330, under the
    // cap, whose band starts at 305 for a thickness of 50, so no loose end shows.
    seams += curve({polar(80, seam * 90), polar(200, seam * 90 + 30), polar(330, seam * 90 + 10)})
                 .stroke(Color(0xffe14a).alpha(0.45), 10);
  }
  return plants + ball(look, craters(look, 6, 80) + seams, 50);
}

Svg glassPlanet() {
  const Look look{.rock = 0x27366e, .cap = 0x3a4f96, .seed = 25};
  const Svg plants = onRim(glowPlant(80, 0x7dffe3), 40) + onRim(glowPlant(64, 0xff7ad8), 95) +
                     onRim(glowPlant(90, 0x9a8cff), 150) + onRim(glowPlant(70, 0x7dffe3), 210) +
                     onRim(glowPlant(84, 0xff7ad8), 265) + onRim(glowPlant(60, 0x9a8cff), 320);
  Svg glints;
  for (int glint = 0; glint < 6; ++glint) {
    // These wedges widen from a point at radius 40 to 14 degrees across at 320, like light through
    // glass.
    glints += polygon({polar(40, glint * 60), polar(320, glint * 60 + 8), polar(320, glint * 60 + 22)})
                  .fill(Color(0x8fb0ff).alpha(0.12));
  }
  for (int band = 0; band < 3; ++band) {
    const double y = -150 + band * 120;
    glints += curve({{-340, y + 40}, {-150, y - 40}, {60, y + 30}, {340, y - 30}})
                  .stroke(Color(band == 1 ? 0xff7ad8 : 0x7dffe3).alpha(0.16), 46);
  }
  glints += sparkle({-120, -60}, 22, 0xbfe8ff) + sparkle({140, 90}, 16, 0xffc8f0) + sparkle({30, -190}, 12);
  return plants + ball(look, glints, 30);
}

// Drawn at twice this size behind the planet, of which only the outer ring shows.
Svg planet7Glow() {
  // Twice the radius of 191 is 382, the half width of a planet's picture. The rim then falls at
  // 350 / 382 = 0.916 of the gradient, so the strongest colour stays behind the planet.
  return circle({}, 191).fill(
      radial({{0.84, Color(0x7dffe3).alpha(0.95)}, {0.92, Color(0x9a8cff).alpha(0.7)}, {1, Color(0xff7ad8).alpha(0)}}));
}

// Creatures.

// It walks towards the left, so that it keeps its place while the planet turns beneath it.
Svg cheeseWalker(const Moment& now) {
  // One loop is one full stride. The absolute values below make the body squash and bob twice in
  // it, once for each step.
  const double stride = wave(now.phase);
  const eaters::MuncherPose pose{.turn = 0.85,
                                 .squash = 0.05 * std::abs(stride),
                                 .lean = -4,
                                 .stride = stride,
                                 .sway = 8 * stride,
                                 .look = {-0.6, 0.1},
                                 .glee = 0.4,
                                 .smile = 0.7,
                                 .open = 0.3};
  // The bob runs a quarter turn off the stride. At phase 0 the stride is 0 and the body is 6 units
  // up; at 0.25 the stride is widest, the body is down and the squash is at its 0.05.
  const double bob = -6 * std::abs(wave(now.phase + 0.25));
  return groundShadow({0, 26}, 110) + eaters::drawMuncher(pose).scaled(0.6).moved(0, -38 + bob);
}

// Squat on its foot, it stretches its springy neck up and up.
Svg elevatorCritter(const Moment& now) {
  const double reach = easeOut(now.t);
  // The neck grows from 10 to 106, which takes headBottom from -16 to -112.
  const double neck = 10 + 96 * reach;
  const Color skin = 0x8c7cf0;
  Svg drawn = groundShadow({0, 26}, 90) + shaded(box({0, 10}, 86, 34, 14), skin.darker(0.15));
  const double headBottom = -6 - neck;
  // The coils are stacked from the foot up, 14 apart and 12 high, so the neck gains coils instead
  // of stretching them: one at the start, eight at full reach. The last may run past headBottom,
  // and the head is drawn later to cover its top.
  for (double y = -6; y > headBottom; y -= 14) drawn += box({0, y - 7}, 44, 12, 6).fill(lit(0xb4a8ff, 0.3));
  // Width is divided by what height is multiplied by, so the head keeps its area. Half way, at
  // 0.92, it is about 104 by 61 instead of 96 by 66.
  const double squash = 1 - 0.08 * std::sin(now.t * 3.1416);
  const Point head{0, headBottom - 32};
  drawn += shaded(box(head, 96 / squash, 66 * squash, 26), skin) +
           drawEye({.centre = head + Point{-20, -6}, .radius = 14, .look = {0, -0.4}, .lid = skin}) +
           drawEye({.centre = head + Point{20, -6}, .radius = 14, .look = {0, -0.4}, .lid = skin}) +
           path("M-14 0Q0 " + std::to_string(8 + 8 * reach) + " 14 0").moved(head + Point{0, 14}).stroke(kInk, 5);
  return drawn;
}

Svg gooPuddle(double width) {
  return ellipse({0, 4}, width / 2, width * 0.16).fill(Color(0x5fa82a)) +
         ellipse({0, 0}, width * 0.44, width * 0.12).fill(vertical(0xc8ff6a, 0x8ad83a)) +
         circle({-width * 0.2, -2}, width * 0.04).fill(kWhite.alpha(0.6));
}

Svg gooCritter(int frame) {
  const eaters::GulperPose pose{.flap = frame == 0   ? -0.8
                                        : frame == 1 ? 0
                                                     : 0.8,
                                .look = {frame == 2 ? 0.6 : -0.4, -0.3},
                                .lid = frame == 1 ? 0.3 : 0,
                                .tongue = frame == 2 ? 0.4 : 0};
  // The clip drops everything below y -20, and it must come before the scaling, as it is in the
  // gulper's own units. The cut edge ends at -20 * 0.42 + 28 = 19.6, behind the puddle drawn over
  // it, so the creature seems to rise out of the goo.
  const Svg body = eaters::drawGulper(pose).clipped(rect(-300, -400, 600, 380)).scaled(0.42);
  return body.moved(0, 28) + gooPuddle(120).moved(0, 26);
}

// A burst of goo from a puddle, which falls back into it.
Svg gooBurst(const Moment& now) {
  const double t = now.t;
  const double swell = bump(during(t, 0, 0.35));
  Svg drawn = gooPuddle(90 + 40 * swell);
  // The first and last pictures show the puddle alone, so the burst begins and ends at rest.
  if (t <= 0 || t >= 1) return drawn;
  Dice dice(41);
  for (int drop = 0; drop < 9; ++drop) {
    const double start = dice.between(0.05, 0.25);
    // The latest start is 0.25, so the last drop is done by t = 0.9, before the animation ends.
    const double flight = during(t, start, start + 0.65);
    const double angle = dice.between(-40, 40);
    const double speed = dice.between(150, 240);
    if (flight <= 0 || flight >= 1) continue;
    // The angle is measured from straight up, and the 300 pulls the drop down again. At angle 0
    // and speed 150 the height is -300f + 300f², which tops out 75 units up at half flight and
    // returns to 0 at its end.
    const Point at{std::sin(angle * 3.1416 / 180) * speed * flight,
                   -std::cos(angle * 3.1416 / 180) * speed * 2 * flight + 300 * flight * flight};
    drawn += shaded(circle(at, dice.between(8, 14) * (1 - 0.4 * flight)), 0xa8e84a, {.shine = 0.4});
  }
  const double crown = bump(during(t, 0.02, 0.4));
  // At 0 the points of the crown would all lie on one line, so there is no shape to fill.
  if (crown > 0) {
    drawn += blob({{-40, 0},
                   {-30, -50 * crown},
                   {-10, -20 * crown},
                   {0, -70 * crown},
                   {10, -20 * crown},
                   {30, -50 * crown},
                   {40, 0}})
                 .fill(vertical(0xc8ff6a, 0x8ad83a));
  }
  return drawn;
}

Svg planetEyes(double look, bool dreamy) {
  // The waking eyes have lids in the rock colour of elevatorPlanet(), 0xff8a6e; change the two
  // together. The dreamy ones are a darker blue than the rock of portalPlanet().
  const Color lid = dreamy ? Color(0x4a7ad8) : Color(0xff8a6e);
  Svg drawn;
  for (const double x : {-90.0, 90.0}) {
    drawn += drawEye({.centre = {x, -40}, .radius = 54, .look = {look, -0.1}, .closed = dreamy ? 0.35 : 0, .lid = lid});
    if (dreamy) {
      for (const double lash : {-30.0, 0.0, 30.0}) {
        // The three lashes fan out 30 degrees apart round a point 18 above the eye's centre.
        drawn += line(polar(58, -90 + lash) + Point{x, -40 - 18}, polar(76, -90 + lash) + Point{x, -40 - 18})
                     .stroke(kInk, 5);
      }
    }
  }
  return drawn;
}

Svg mapPortal() {
  Svg drawn = circle({}, 64).fill(radial({{0.6, Color(0x5ee0ff).alpha(0.6)}, {1, Color(0x5ee0ff).alpha(0)}})) +
              circle({}, 50).fill(radial({{0, kInk}, {0.6, 0x3a2496}, {1, 0x7a48e8}}));
  for (int arm = 0; arm < 4; ++arm) {
    std::vector<Point> spine;
    // Each arm winds out through seven points, from radius 6 to 48, and turns back through 168
    // degrees on the way. It stays on the disc of 50 and thickens towards its end.
    for (int step = 0; step <= 6; ++step) spine.push_back(polar(6 + step * 7, arm * 90 - step * 28));
    drawn += taper(spine, 2, 12).fill(radialAt({{0, 0x6a5cf0}, {1, 0xa8ffe8}}, {}, 50));
  }
  return drawn + glow({}, 14, kWhite.alpha(0.8));
}

Svg mapCrate() {
  const Shape shell = rect(-70, -62, 140, 124, 24);
  Svg drawn = shaded(shell, 0xc4daf7, {.light = 0.5, .shade = 0.08});
  drawn += rect(-48, -40, 96, 60, 14).fill(0x232463);
  // Closed, smiling eyes and a mouth in the same light colour turn the dark panel into a screen
  // with a face.
  for (const double x : {-20.0, 20.0}) drawn += path("M-10 0Q0-12 10 0").moved(x, -10).stroke(0x7dffe3, 6);
  drawn += path("M-14 0Q0 10 14 0").moved(0, 6).stroke(0x7dffe3, 5);
  drawn += box({0, 44}, 100, 10, 5).fill(0xff9a4d) + circle({-52, -50}, 6).fill(0xffcf3f) +
           circle({52, -50}, 6).fill(0xffcf3f);
  return drawn;
}

// It rises from behind the planet; only its top ever shows.
Svg bigMonster() {
  const Color skin = 0xff7ad8;
  const Shape head = blob({{-140, 140}, {-150, 0}, {-110, -90}, {0, -120}, {110, -90}, {150, 0}, {140, 140}});
  // The stalks come first, so the head drawn later covers their lower ends at y -90.
  Svg drawn = taper({{-70, -90}, {-100, -140}, {-120, -150}}, 20, 8).fill(skin.darker(0.2)) +
              taper({{70, -90}, {100, -140}, {120, -150}}, 20, 8).fill(skin.darker(0.2)) +
              shaded(circle({-120, -150}, 14), 0xffe14a) + shaded(circle({120, -150}, 14), 0xffe14a);
  drawn += shaded(
      head, skin,
      {.markings = circle({-70, 40}, 16).fill(kWhite.alpha(0.3)) + circle({80, 70}, 12).fill(kWhite.alpha(0.3))});
  drawn += drawEye({.centre = {-46, -36}, .radius = 34, .look = {0.2, 0.4}, .lid = skin}) +
           drawEye({.centre = {46, -36}, .radius = 34, .look = {0.2, 0.4}, .lid = skin}) +
           path("M-40 20Q0 60 40 20").stroke(kInk, 9) + box({-12, 34}, 14, 14, 3).fill(kWhite) +
           box({12, 34}, 14, 14, 3).fill(kWhite);
  return drawn;
}

}  // namespace

void addMapPlanets(Catalogue& catalogue) {
  // The planets are split over two sheets and share one canvas size, so they all have their centre
  // at the same place in their frames.
  catalogue.sheet("navigation/myImages/navLevels/level_selection2")
      .frame("planet1_cheese", kPlanetCanvas, cheesePlanet)
      .frame("planet2_elevator monster", kPlanetCanvas, elevatorPlanet)
      .frame("planet3_goo monster", kPlanetCanvas, gooPlanet)
      .frame("planet4_antigravity", kPlanetCanvas, antigravityPlanet);
  catalogue.sheet("navigation/myImages/navLevels/level_selection3")
      .frame("planet5_portal", kPlanetCanvas, portalPlanet)
      .frame("planet6_lazer", kPlanetCanvas, lazerPlanet)
      .frame("planet7", kPlanetCanvas, glassPlanet)
      .frame("planet7_glow", centred(382, 382), planet7Glow);

  // addMapControls() puts its frames into this sheet too, so names here must differ from the ones
  // there.
  Sheet& sheet = catalogue.sheet("navigation/myImages/navLevels/level_selection1");
  sheet.animation("cheese_monster_walk", 5, centred(200, 240), [](Moment now) { return cheeseWalker(now); });
  sheet.animation("elevator monster", 11, centred(150, 360), [](Moment now) { return elevatorCritter(now); });
  // This takes the picture's index, not its phase, as each of the three pictures has a pose of its
  // own.
  sheet.animation("goo_monster", 3, centred(170, 240), [](Moment now) { return gooCritter(now.index); });
  sheet.animation("goo_animation", 40, centred(240, 360), [](Moment now) { return gooBurst(now); });
  // Indices 0, 1 and 2 become looks of -1, 0 and 1: to the left, ahead and to the right.
  sheet.animation("planet2_eyes", 3, centred(360, 220), [](Moment now) { return planetEyes(now.index - 1.0, false); });
  sheet.animation("planet5_eyes", 3, centred(360, 240), [](Moment now) { return planetEyes(now.index - 1.0, true); });
  sheet.frame("portal", centred(140, 140), mapPortal);
  sheet.frame("robot_crate", centred(160, 150), mapCrate);
  sheet.frame("monster_big", centred(340, 340), bigMonster);
}

}  // namespace bw::bake::home
