// Planet 7: dark glass and glowing plants under the aurora.
#include "bake/scenery/heavens.h"
#include "bake/scenery/inlays.h"
#include "bake/scenery/plants.h"
#include "bake/scenery/sheets.h"
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {
namespace {

constexpr Color kGlass = 0x3b2f84;
constexpr Color kCyan = 0x5ff0e6;
constexpr Color kPink = 0xff7fdc;
constexpr Color kAmber = 0xffd36b;
// Planet 5 has a kStem with another value. Both are in unnamed namespaces, so they stay separate,
// as do the functions called flowers() and sky().
constexpr Color kStem = 0x3d8fc4;

Terrain darkGlass() {
  // The hem starts and ends with flat runs and has straight slopes between them, so the cap looks
  // like cut glass. The cave wall repeats the last two arguments of the facets, at a lower first
  // value.
  return {.body = kGlass,
          .texture = facets(0.15, 12, 0x9f9bff),
          .cap = {.light = 0xffa6f0,
                  .deep = 0x9f4fe0,
                  .hem = "H84L68 18H22L8 2H-30L-48 24H-78L-96 0H-110",
                  .depth = 38,
                  .droop = 0,
                  .markings = path("M-52-98L-68-80M-32-98L-44-85M52-98L38-82").stroke(kWhite.alpha(0.6), 5)},
          .corner = 38};
}

Svg glowWorms(Color color, int seed) {
  // The seed fixes the sequence of draws, so the same seed gives the same picture on each run. An
  // extra draw inside the loop would shift the lights that follow.
  Dice dice(seed);
  Svg lights;
  for (int i = 0; i < 5; ++i) {
    // The lights stand at x = -48, -24, 0, 24 and 48; only their height and size vary.
    const Point at{-48 + 24 * i, dice.between(-30, 30)};
    const double radius = dice.between(4, 8);
    lights += glow(at, radius * 3.6, color.alpha(0.5)) + circle(at, radius).fill(color.lighter(0.3));
  }
  return lights;
}

Svg glowingToadstool(double height, double width, Color color) {
  // The glow sits almost on the neck that toadstool() works out. For a height of 310 and a width
  // of 150 its centre is at y = -256 and the neck at -257.5. The radius of 102 reaches beyond the
  // cap, so a halo shows around it.
  return glow({0, width * 0.36 - height}, width * 0.68, color.alpha(0.5)) + toadstool(height, width, color, 0x9fb4f5);
}

std::vector<Svg> flowers() {
  // The glow of the tulip is part of the bloom, so flower() tilts and moves the two together.
  return {glowingToadstool(310, 150, kPink), bowingFlower(kStem, lantern(kAmber)),
          flower(kStem, {12, -286}, puffball(kCyan)), fiddlehead(0x6f7ff0, kCyan),
          flower(kStem, {-12, -272}, glow({0, -10}, 78, kPink.alpha(0.6)) + tulip(0xe58cff))};
}

// These plants stand in front of the ground, so pebbles hide where they end.
Svg footing(double reach) {
  // The outer edges add up to the full reach on both sides (0.55 + 0.45 and 0.6 + 0.4). Each
  // height offset equals its vertical radius, so the pebbles rest on y = 0.
  return shaded(ellipse({-reach * 0.55, -11}, reach * 0.45, 11) + ellipse({0, -15}, reach * 0.5, 15) +
                    ellipse({reach * 0.6, -10}, reach * 0.4, 10),
                kGlass.lighter(0.25), {.shine = 0});
}

Svg crystalTree() {
  // The feet of the three tilted crystals are moved 6 or 8 below the ground line. The footing is
  // painted last and covers the ends.
  return glow({0, -130}, 110, kCyan.alpha(0.3)) + crystal(52, 170, 0x7f8cf5).rotated(-20).moved(-16, 6) +
         crystal(50, 200, 0x6fb4f5).rotated(17).moved(16, 6) + crystal(70, 290, 0x62dbe8) +
         crystal(34, 84, 0xc48cf5).rotated(38).moved(28, 8) + sparkle({-16, -232}, 18) + footing(64);
}

// A curtain of light: thin rays that rise from a wavy hem.
Svg aurora(double y, double slope, Color hem, Color crown, int seed) {
  // The colours run from the top of a ray to its foot. It is brightest at 0.92 and clear again at
  // the very end, so the hem glows without a hard edge.
  const Paint ray = linear({{0, crown.alpha(0)}, {0.5, crown.alpha(0.4)}, {0.92, hem.alpha(0.85)}, {1, hem.alpha(0)}});
  Svg curtain;
  // Rays are 30 wide and start every 16, so neighbours overlap by 14 and read as one curtain. The
  // loop begins and ends 40 outside the picture so that the blur has light to draw on at the
  // edges.
  for (int x = -40; x < kSkyWidth + 40; x += 16) {
    // The divisors are floating point on purpose: x is whole, and whole division would turn the
    // waves into steps. Height and fading use other seeds, so they don't follow the foot.
    const double foot = y + slope * x + 90 * wave(x / 1050.0 + seed * 0.3) + 36 * noise(x / 190.0, seed);
    const double height = 330 + 90 * noise(x / 46.0, seed + 1);
    curtain += rect(x, foot - height, 30, height).fill(ray).faded(0.36 + 0.2 * noise(x / 260.0, seed + 2));
  }
  return curtain;
}

Svg peaks(double y, double height, int count, const Paint& paint, int seed) {
  Dice dice(seed);
  Svg range = rect(0, y, kSkyWidth, kSkyHeight).fill(paint);
  // The loop includes the count itself, so a count of 8 draws nine peaks, with the first and last
  // near the picture's edges.
  for (int i = 0; i <= count; ++i) {
    // Braces evaluate from left to right, so the sideways draw always comes before the height.
    // Parentheses would not promise that order.
    const Point top{kSkyWidth * (i + dice.between(-0.25, 0.25)) / count, y - height * dice.between(0.4, 1)};
    // Each side is 0.8 of the spacing between peaks, so neighbours overlap and the range has no
    // gaps down to its base.
    const double half = kSkyWidth / count * 0.8;
    // The peaks go 4 below the top of the rectangle, which avoids a seam between them. The second
    // polygon lights the left face only.
    range +=
        polygon({{top.x - half, y + 4}, top, {top.x + half, y + 4}}).fill(paint) +
        polygon({{top.x - half, y}, top, {top.x - half * 0.1, y}}).fill(vertical(kCyan.alpha(0.2), kCyan.alpha(0)));
  }
  return range;
}

Svg sky() {
  // The curtains are blurred together, which melts their rays into one another. The peaks come
  // afterwards and stay sharp.
  return skyWash({{0, 0x060922}, {0.4, 0x0a1a44}, {0.72, 0x145577}, {1, 0x1d7c8c}}) + starDust(7, 1000) +
         (aurora(430, 0.06, 0xb56bff, 0x5f4fe0, 5).faded(0.85) + aurora(760, -0.12, 0x4ff5b8, 0x2fc9e0, 2)).blurred(7) +
         peaks(1130, 380, 8, misty(0x10305c, 760, 0x175f7e, 1160), 3) +
         peaks(1380, 330, 6, misty(0x0d2850, 1050, 0x124c6e, 1450), 8);
}

}  // namespace

void addGlassPlanet(Sheet& sheet) {
  addTiles(sheet, groundTiles(7), darkGlass());
  addCaveWall(sheet, "ch7_block_back", 0x1b1a4d, facets(0.07, 12, 0x9f9bff));
  // Eight pictures give ch7_patch1 to ch7_patch8; the crystal tree and the toadstools below are
  // numbers 9 and 10.
  addSeries(sheet, "ch7_patch", kInlayCanvas,
            {gems(kPink.darker(0.1), 1), glowWorms(kCyan, 2), crack(0x6fb4f5), glowWorms(kAmber, 5).scaled(0.6),
             geode(kGlass, 0x54c9d9), glowWorms(kPink, 4).scaled(0.7).moved(0, 20), shellFossil(0x7a74d6),
             gems(0x54c9d9, 6)});
  sheet.frame("ch7_patch9", standing(220, 300), crystalTree);
  sheet.frame("ch7_patch10", standing(230, 270), [] {
    return glowingToadstool(220, 130, 0x54d9e0).moved(-14, 0) +
           glowingToadstool(110, 76, kAmber).rotated(16).moved(30, -6) + footing(56);
  });
  sheet.frame("hole1", centred(120, 100), [] {
    // The same outline makes the hole and clips the glow. The glow is centred near the lower rim
    // with a radius of 56, so without the clip it would spill onto the ground.
    const Shape opening = polygon({{-52, -4}, {-24, -38}, {30, -34}, {52, 6}, {22, 38}, {-30, 32}}, 8);
    return hollow(opening, kGlass) + glow({0, 36}, 56, kPink.alpha(0.7)).clipped(opening);
  });
  // Numbering starts at 6, so the five plants become ch7_flower6 to ch7_flower10.
  addSeries(sheet, "ch7_flower", kFlowerCanvas, flowers(), 6);

  addSky(sheet, "sky_planet_7", 1248, sky);
  addClouds(sheet, "ch7_cloud1", "ch7_cloud2", CloudForm::streaky, 0x2f5fa8);
  addStars(sheet, 0xd6fbff);
  // Where a figure branches, its line goes back over itself. The key runs down to (230, 160) and
  // returns to (230, 110) for its first tooth, and the moth passes through (150, 120) between its
  // wings.
  addConstellations(
      sheet, "ch7_const_", 0xbdf5ff,
      {{{50, 200}, {20, 60}, {96, 120}, {150, 26}, {204, 120}, {280, 60}, {250, 200}, {50, 200}},  // crown
       {{110, 110},
        {66, 56},
        {14, 110},
        {66, 164},
        {110, 110},
        {230, 110},
        {230, 160},
        {230, 110},
        {286, 110},
        {286, 170}},                                                                      // key
       {{60, 110}, {150, 20}, {240, 110}, {232, 220}, {68, 220}, {60, 110}, {240, 110}},  // house
       {{150, 120},
        {40, 26},
        {24, 130},
        {80, 210},
        {150, 120},
        {220, 210},
        {276, 130},
        {260, 26},
        {150, 120}}});  // moth
  addPlanet(sheet, "ch7_planet_cyan",
            {.radius = 96,
             .color = 0x4fd0d9,
             .marks = 0x2f9cc4,
             .surface = Surface::spotted,
             .ring = 0x9fb4ff,
             .tilt = 22,
             .haze = 0x10285a});
  addPlanet(sheet, "ch7_planet_pink",
            {.radius = 96, .color = 0xe578cf, .marks = 0xffaee0, .surface = Surface::banded, .haze = 0x10285a});
  addPlanet(sheet, "planet_yellow", {.radius = 54, .color = kAmber, .marks = 0xe0a356, .tilt = 70, .haze = 0x10285a});
}

}  // namespace bw::bake::scenery
