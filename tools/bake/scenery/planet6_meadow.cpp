// Planet 6: a bright day, with grass over warm earth.
#include "bake/scenery/heavens.h"
#include "bake/scenery/plants.h"
#include "bake/scenery/sheets.h"
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {
namespace {

constexpr Color kEarth = 0xbd7645;
constexpr Color kGrass = 0x9ce254;
constexpr Color kFoliage = 0x45b562;

// Gives the blades whose roots lie between the two limits, so a tile can ask for grass along just
// part of its top edge. From -50 to 50 it keeps the blades at -50, -12, 26 and 39.
Svg grassBlades(double from, double to) {
  Shape blades;
  for (const auto& [x, height] :
       {std::pair{-96, 11}, {-62, 15}, {-50, 10}, {-12, 12}, {26, 16}, {39, 11}, {66, 9}, {92, 14}}) {
    // The limits are inclusive and test the middle of the root. A blade that is kept can still
    // reach 9 past a limit.
    if (x < from || x > to) continue;
    // The remainder varies the lean and needs whole numbers for x. The blades at -96, -12 and 92
    // divide by 4 and lean right by 5; the others lean left by 4. The roots go 6 below the edge,
    // into the turf.
    blades += polygon({{x - 9, 6}, {x + (x % 4 == 0 ? 5 : -4), -height - 3}, {x + 9, 6}}, 3);
  }
  return blades.moved(0, -kReach).fill(kGrass.lighter(0.4));
}

Terrain turf() {
  // The crest is handed over as a function, not as a finished picture, because the span of grass
  // is chosen by whoever draws the tile.
  return {.body = kEarth,
          .texture = cobbles(0.045) + grit(0.1, 6),
          .cap = {.light = kGrass,
                  .deep = 0x46b04a,
                  .hem = "Q104 22 90 26Q80 18 76 4Q68 30 52 36Q42 22 38 4Q30 22 18 24Q8 16 4 2Q-4 28-20 34Q-32 22-36 4"
                         "Q-44 20-56 22Q-66 16-70 2Q-78 26-92 30Q-104 20-110 0",
                  .depth = 48,
                  .markings = path("M40-66l-5-12M50-66l4-14M-52-72l-3-11").stroke(0x52b548, 4),
                  .crest = grassBlades}};
}

// The grass stands above the cell, and the game lifts each capped tile by its own amount.
void addTurf(Sheet& sheet) {
  // There is one lift for each tile number from 1 to 7. A capped tile with a higher number would
  // make at() throw, so a new one needs its own entry here.
  constexpr std::array kLifts{10.6, 9.2, 9.0, 9.0, 10.7, 9.2, 8.6};
  const TileSet set = groundTiles(6);
  for (const Tile& tile : set) {
    // Tile numbers start at 1 and the array at 0. Capped tile 5 reads entry 4 and is shifted by
    // -10.7. Tiles without a cap never reach the array and keep the default overhang.
    const Overhang overhang =
        outlineOf(tile.shape).cap ? Overhang{.height = 242, .offset = {0, -kLifts.at(tile.number - 1)}} : Overhang{};
    // The lambda holds its own copy of the tile, so it doesn't depend on the loop variable or on
    // the local set when it runs.
    addTile(
        sheet, frameName(set, tile), [tile] { return drawTile(turf(), tile); }, overhang);
  }
  addUndersides(sheet, set, turf(), TileMaterial::soil);
}

Svg appleTree() {
  const Shape crown =
      circle({0, -226}, 70) + circle({-58, -178}, 52) + circle({58, -180}, 52) + ellipse({0, -160}, 70, 44);
  Svg apples;
  for (const Point at : {Point{-58, -176}, {-8, -240}, {20, -170}, {60, -200}})
    apples += shaded(circle(at, 12), 0xff7a66);
  // The trunk is painted first and goes up to y = -150, while the lowest middle part of the crown
  // comes down to -116. The crown hides the cut end.
  return taper({{0, 10}, {-5, -70}, {2, -150}}, 40, 24).fill(horizontal(0xb57a4c, 0x82503c)) +
         shaded(crown, kFoliage,
                {.shine = 0,
                 .markings = path("M-44-246q10-24 34-30M-92-188q4-18 20-26").stroke(kFoliage.lighter(0.5), 7)}) +
         apples;
}

Svg sunflowers() {
  const Shape bush = circle({-50, -26}, 44) + circle({4, -40}, 54) + circle({56, -22}, 40);
  // Each flower is scaled about its foot and then moved. The first bloom goes from (-20, -274) to
  // about (-35, -208). The bush comes last, so it covers the lower stems and the foot leaves.
  return flower(kFoliage, {-20, -274}, daisy(11, 0xffc93c, 0xa5643c)).scaled(0.76).moved(-20, 0) +
         flower(kFoliage, {30, -250}, daisy(7, 0xff8fa8, 0xffe28a)).scaled(0.58).moved(40, 0) +
         shaded(bush, kFoliage.darker(0.06), {.shine = 0});
}

Svg woods(const Ridge& ridge, std::initializer_list<double> places, double size, Color color) {
  Svg trees;
  int index = 0;
  for (const double x : places) {
    // Sizes repeat in threes: a size of 160 gives 160, 128, 96 and then 160 again. The place in
    // the list decides, not x, so reordering the list changes the trees.
    const double height = size * (1 - 0.2 * (index++ % 3));
    // The crown sits 0.6 of the height above the ridge and the trunk is a full height long, so its
    // last 0.4 goes below the surface. The ridge must be painted after its trees to hide that.
    const Point crown{x, ridge.at(x) - height * 0.6};
    trees += line(crown, crown + Point(0, height)).stroke(color.darker(0.1), size * 0.09) +
             ellipse(crown, height * 0.32, height * 0.42).fill(lit(color, 0.2, 0.06));
  }
  return trees;
}

Svg sky() {
  const Point sun{420, 860};
  Shape rays;
  // There are 14 rays, one about every 25.7 degrees. Each is 11 degrees wide, which leaves gaps of
  // about 14.7.
  for (int i = 0; i < 14; ++i)
    rays += polygon({sun, sun + polar(2200, i * 360.0 / 14), sun + polar(2200, i * 360.0 / 14 + 11)});
  const Shape peaks = polygon({{900, 1200}, {1400, 640}, {1640, 900}, {1930, 540}, {2500, 1200}}, 90);
  // The snow is one broad sheet with a wavy lower edge. Clipping it to the peaks leaves only the
  // summits white, so a moved summit needs the sheet moved as well.
  const Svg snow = path(
                       "M1200 500H2200V700Q2080 760 2020 700Q1940 790 1870 700Q1820 750 1740 700L1560 760Q1480 820 "
                       "1430 760Q1370 820 1200 740Z")
                       .fill(kWhite.alpha(0.5));
  // The trees and the hill are drawn from the same ridge, which is what keeps the trees on its
  // surface.
  const Ridge far{.y = 1010, .height = 80, .span = 460, .seed = 1};
  const Ridge middle{.y = 1140, .height = 70, .span = 520, .seed = 12};
  return skyWash({{0, 0x25b9d2}, {0.34, 0x7fdfd8}, {0.62, 0xe6f5b4}, {1, 0xffe98a}}) +
         rays.fill(radialAt({{0, kWhite.alpha(0.26)}, {1, kWhite.alpha(0)}}, sun, 1400)) +
         glow(sun, 480, Color(0xfffbd0).alpha(0.9)) + circle(sun, 130).fill(0xfffbd9) +
         peaks.fill(misty(0x7fcfd0, 600, 0xcdeeb9, 1060)) + snow.clipped(peaks) +
         woods(far, {760, 830, 1240, 2080, 2150}, 90, 0xa2dca4) +
         far.shape().fill(misty(0xb0e3a2, 930, 0xe6f2a8, 1220)) +
         woods(middle, {130, 240, 1040, 1560, 1670, 1480}, 160, 0x8dd394) +
         middle.shape().fill(misty(0xa0db90, 1060, 0xdcee9c, 1420)) +
         Ridge{.y = 1370, .height = 50, .span = 400, .seed = 4}.shape().fill(
             misty(0xa6da88, 1300, 0xc4e690, kSkyHeight));
}

}  // namespace

void addMeadowPlanet(Sheet& sheet) {
  addTurf(sheet);
  addCaveWall(sheet, "ch6_block_back", 0x70463c, boulders(0.07));
  sheet.frame("ch6_patch1", standing(230, 300), appleTree).frame("ch6_patch2", standing(220, 270), sunflowers);

  addSky(sheet, "sky_planet_6", 1536, sky);
  addClouds(sheet, "cloud1", "cloud2", CloudForm::puffy, 0xf4fdff);
  addPlanet(sheet, "planet_big",
            {.radius = 250, .color = 0xb5ecf0, .marks = 0xe6fbf2, .surface = Surface::spotted, .haze = 0x7fdfd8});
  // No surface is named here, so this planet gets the default one.
  addPlanet(sheet, "planet_pink", {.radius = 76, .color = 0xffaacb, .marks = 0xf08ab8, .haze = 0x9fe6e6});
}

}  // namespace bw::bake::scenery
