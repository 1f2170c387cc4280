// Planet 5: a dream of blue crystal and tall flowers.
#include "bake/scenery/heavens.h"
#include "bake/scenery/inlays.h"
#include "bake/scenery/plants.h"
#include "bake/scenery/sheets.h"
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {
namespace {

// The ground, some of its finds and the eye share this colour, so a change here keeps them
// matched.
constexpr Color kSlate = 0x5a74d4;
constexpr Color kIce = 0x55aeea;
constexpr Color kStem = 0x4fc2b6;

Terrain downySlate() {
  return {.body = kSlate,
          .texture = facets(0.1, 3),
          .cap = {.light = 0xe6d6ff,
                  .deep = 0xb59af2,
                  .hem = "C108 20 78 24 70 6C66 34 22 34 16 8C10 24-16 24-22 6C-28 36-72 34-76 6C-84 20-108 18-110 0",
                  .depth = 50,
                  .markings = sparkle({-52, -74}, 11) + sparkle({44, -66}, 8) + circle({-2, -84}, 3.5).fill(kWhite)},
          .corner = 60,
          .finds = {gems(0xf5a6dc, 1), shellFossil(kSlate.lighter(0.36)), geode(kSlate, 0xc9a6ff),
                    gems(0x8fe6f5, 2).scaled(0.9), starfish(0x9aa6f0).scaled(0.85), stones(kSlate.lighter(0.2), 5)}};
}

// This is the second ground of the planet, drawn for the same tile set as downySlate() but added
// as rock. Its hem is made of straight lines, which gives the cap a splintered edge instead of a
// soft one.
Terrain clearCrystal() {
  return {.body = kIce,
          .texture = facets(0.22, 7),
          .cap = {.light = 0xe0fbff,
                  .deep = 0x96e0fa,
                  .hem = "L82 24L54-2L22 34L-12 0L-40 20L-62-2L-86 16L-110 0",
                  .depth = 42,
                  .droop = 10,
                  .markings = path("M-50-96L-70-72M-28-96L-44-77M60-96L44-77").stroke(kWhite.alpha(0.8), 6)},
          .corner = 34,
          .finds = {sparkle({-20, -10}, 34, kWhite.alpha(0.75)) + sparkle({30, 26}, 16, kWhite.alpha(0.6)),
                    gems(0xbdf0ff, 4), sparkle({24, 0}, 24, kWhite.alpha(0.7))}};
}

std::vector<Svg> flowers() {
  // The two tilted crystals come first, so the larger upright one covers the point where they
  // meet.
  const Svg gem =
      crystal(30, 70, 0x7fd4f7).rotated(-36) + crystal(30, 70, 0x7fd4f7).rotated(36) + crystal(42, 100, 0x9ab4ff);
  const Svg swirl =
      shaded(circle({}, 56), 0x54cfc9,
             {.markings = path("M0 0C14-10 22 14 2 20S-34-4-18-24S36-36 42-2S10 54-26 40").stroke(0xfff0f6, 9)});
  // The order sets the frame numbers: the first entry becomes flower1 and the last flower10.
  // Swapping two entries changes which plant appears under a name. The two bowing flowers share
  // one stem shape, so the last is mirrored to lean the other way.
  return {flower(kStem, {14, -286}, daisy(8, 0xfffaff, 0xffc94d)),
          flower(kStem, {-16, -282}, tulip(0xa37df0)),
          bowingFlower(kStem, bell(0x7fa6fa, 0xffdc6b)),
          flower(kStem, {12, -286}, puffball(0xb18cf5)),
          flower(kStem, {-8, -282}, spire(0xa55fdb)),
          flower(kStem, {16, -256}, gem),
          flower(kStem, {-18, -288}, daisy(5, 0xffbe63, 0xf97f9c)),
          fiddlehead(0x7f9df0, 0xf97fb8),
          flower(kStem, {10, -298}, swirl),
          bowingFlower(kStem, bell(0xffd45e, 0xe5548f)).mirrored()};
}

Svg spires(Point foot, double size, Color color) {
  // The middle crystal is 100 high, so dividing by 100 makes the size its final height. A size of
  // 700 gives a factor of 7, and the side crystals become 420 and 504 long.
  return (crystal(20, 60, color).rotated(-20).moved(-10, 0) + crystal(22, 72, color).rotated(16).moved(10, 0) +
          crystal(26, 100, color))
      .scaled(size / 100)
      .moved(foot);
}

Svg island(Point at, double size) {
  // The flat top of the rock lies at y = 0, so the given point marks the ground of the island and
  // not its centre. The box comes last and covers the feet of the crystals.
  const Svg rock = polygon({{-100, 0}, {100, 0}, {56, 70}, {26, 62}, {-4, 130}, {-48, 60}, {-70, 54}}, 8)
                       .fill(vertical(0xcfa8e6, 0xf2bfe0)) +
                   crystal(34, 90, 0xd3c2f7).moved(-20, 0) + crystal(24, 56, 0xd3c2f7).rotated(16).moved(14, 0) +
                   box({}, 216, 26, 13).fill(0xfde6f5);
  return rock.scaled(size).moved(at).faded(0.6);
}

Svg sky() {
  Svg range;
  // Only the first entry needs its type spelled out; the element type is deduced from it, and the
  // other braces convert to it.
  for (const auto& [x, height] :
       {std::pair{150, 700}, {560, 420}, {1010, 340}, {1400, 470}, {1800, 380}, {2160, 720}}) {
    range += spires({x, 1250}, height, 0xd2b0ff);
  }
  Shape bank;
  // At the base radius of 140 a circle is 280 wide and the next one is 190 further on. The overlap
  // of about 90 leaves room for the noise to shrink or lift a circle without opening a gap.
  for (int i = 0; i < 13; ++i) bank += circle({190 * i, 1250 + 46 * noise(i, 2)}, 140 + 24 * noise(i, 5));
  // The mist starts clear at y = 760 and is solid from 1160, halfway down its 800. The spires
  // stand at 1250, so their feet vanish in it.
  const Svg mist = rect(0, 760, kSkyWidth, 800).fill(linear({{0, Color(0xffe6da).alpha(0)}, {0.5, 0xffeedd}}));
  // The bank is used twice. The nearer copy is shifted by 90, about half the spacing of the
  // circles, so its humps fall between those behind.
  return skyWash({{0, 0xee8fc4}, {0.35, 0xfbb9d2}, {0.68, 0xffe2d8}, {1, 0xfff5de}}) +
         glow({1180, 760}, 600, kWhite.alpha(0.45)) + island({620, 480}, 1) + island({1700, 380}, 0.7) +
         island({1250, 620}, 0.42) + range.washed(0xd9a6f5, 0.45).faded(0.8) + mist +
         bank.fill(misty(0xfff8ee, 1080, 0xffe6de, 1380)) +
         bank.moved(-90, 230).fill(misty(0xfff8ee, 1310, 0xfcdde0, kSkyHeight));
}

}  // namespace

void addCrystalPlanet(Sheet& sheet) {
  addTiles(sheet, groundTiles(5), downySlate());
  // Both calls pass the same tile set. The material is what marks this second one as rock.
  addTiles(sheet, groundTiles(5), clearCrystal(), TileMaterial::rock);
  // This adds only the white and the iris; the lid is shared between planets and comes from
  // addEyelid().
  addEye(sheet, kSlate, 0xd45fb8);
  addSeries(sheet, "flower", kFlowerCanvas, flowers());

  addSky(sheet, "sky_planet_5", 1056, sky);
  addClouds(sheet, "cloud", "cloud2", CloudForm::curly, 0xfff4fb);
  addPlanet(sheet, "planet_pink",
            {.radius = 100,
             .color = 0xf277b4,
             .marks = 0xffb3d6,
             .surface = Surface::banded,
             .ring = 0xfffaf0,
             .haze = 0xfbb9d2});
}

}  // namespace bw::bake::scenery
