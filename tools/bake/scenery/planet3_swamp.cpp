// Planet 3: a silly swamp of purple stone and dripping goo.
#include "bake/scenery/heavens.h"
#include "bake/scenery/inlays.h"
#include "bake/scenery/plants.h"
#include "bake/scenery/sheets.h"
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {
namespace {

// Light enough to take the dark tint of the upper rows.
constexpr Color kStone = 0x8158b3;
constexpr Color kReed = 0x4fb56a;
// Derived from the stone, so the fossils stay near its colour if it changes.
constexpr Color kFossil = kStone.lighter(0.36);

Svg gooBubbles(std::initializer_list<Point> places) {
  Svg bubbles;
  double radius = 7;
  for (const Point at : places) {
    bubbles += circle(at, radius).fill(kGoo.lighter(0.55).alpha(0.8));
    // The order of the places sets the sizes: 7, then 5.6, then 4.48.
    radius *= 0.8;
  }
  return bubbles;
}

Terrain gooeyStone() {
  return {
      .body = kStone,
      .texture = cobbles(0.1),
      .cap = {.light = kGoo.lighter(0.3),
              .deep = 0x6fc23a,
              .hem =
                  "C98 0 92 2 92 14C92 36 62 36 62 14C62-4 36-4 26 2S8 8 6 20V36C6 60-28 60-28 36V20C-28-2-52-2-56 10"
                  "C-60 26-82 24-84 10S-100 0-110 0",
              .depth = 42,
              .droop = 16,
              .markings =
                  gooBubbles({{50, -84}, {-66, -80}, {-50, -88}}) + path("M-17-50V-34").stroke(kWhite.alpha(0.5), 6)},
      .finds = {craters(kStone, 2), stones(kStone.lighter(0.18), 3), shellFossil(kFossil), crack(kStone.darker(0.45)),
                bone(kFossil), craters(kStone, 7).scaled(0.7)}};
}

// The lumps of a bare rock tile, and the room that the game leaves for them.
struct Bulge {
  Shape lumps;
  Overhang overhang;
};

Bulge bulgeOf(const Tile& tile) {
  // Lumps for the right-hand side; turned by 180 degrees they serve the left.
  const Shape side = ellipse({100, -34}, 30, 40) + ellipse({98, 30}, 36, 42);
  const Shape stalactites =
      path("M104 100C96 124 84 136 70 134S50 114 36 114S14 147-8 147S-34 114-50 114S-62 128-76 128S-96 116-104 100Z");
  const TileOutline outline = outlineOf(tile.shape);
  Shape knobs = ellipse({-4, -106}, 46, 17);
  // A rounded corner has no stone here, so a knob would hang in the air.
  if (!outline.roundTopLeft) knobs += ellipse({-72, -108}, 30, 12);
  if (!outline.roundTopRight) knobs += ellipse({70, -108}, 32, 13);
  switch (tile.number) {
    // Width 248 about a middle moved by 14 reaches from -110 to 138: the left edge stays put and
    // the right gains room for lumps that end at 134. Tiles 22 and 25 do the same to the left.
    // Bigger lumps need a bigger frame.
    case 21:
    case 24: return {side, {.width = 248, .offset = {14, 0}}};
    case 22: return {side.rotated(180), {.width = 252, .offset = {-16, 0}}};
    case 25: return {side.rotated(180), {.width = 248, .offset = {-14, 0}}};
    case 23:
    case 28: return {stalactites, {.height = 257, .offset = {0, 19.2}}};
    case kSwampRockTipTile: return {{}, {.width = 224, .offset = {-1.5, 0}}};
    default: return {knobs, {.height = 248, .offset = {0, -14}}};
  }
}

void addRock(Sheet& sheet, const TileSet& set, const Terrain& terrain) {
  for (const Tile& tile : set) {
    if (tile.material != TileMaterial::rock) continue;
    const Bulge bulge = bulgeOf(tile);
    // Captured by value, as bulge ends with this step of the loop. hangs is true only for the
    // stalactite tiles 23 and 28, whose frame is moved down.
    const auto draw = [terrain, tile, lumps = bulge.lumps, hangs = bulge.overhang.offset.y > 0] {
      const TileOutline outline = outlineOf(tile.shape);
      // The lumps join the outline before anything is painted, so light, texture and rims run over
      // them without a seam.
      const Shape silhouette = silhouetteOf(outline, 64) + lumps;
      // Lit from above, under the cobbles: a glow that fades out by the bottom edge (where the tile
      // meets the plain filler), a pale rim and one highlight.
      Svg picture = silhouette.fill(terrain.body);
      if (outline.cap) {
        const Paint light = linearAt(
            {{0, kWhite.alpha(0.66)}, {0.25, kWhite.alpha(0.48)}, {0.6, kWhite.alpha(0.2)}, {1, kWhite.alpha(0)}},
            {0, -124}, {0, 100});
        picture += silhouette.fill(light);
      }
      picture += terrain.texture.clipped(silhouette);
      if (outline.cap) {
        picture += rim(silhouette, {0, 12}, kWhite.alpha(0.6)) +
                   ellipse({-36, -92}, 24, 7).rotated(-8, {-36, -92}).fill(kWhite).clipped(silhouette);
      }
      // Where the stone ends below, it darkens along its underside. The tip is also shown upside
      // down as a pillar's top, so it stays unshaded.
      const bool openBelow =
          tile.number != kSwampRockTipTile && (outline.roundBottomLeft || outline.roundBottomRight || hangs);
      // The shift up leaves the dark rim along the bottom, just as the shift down by 12 leaves the
      // pale one along the top.
      if (openBelow) picture += rim(silhouette, {0, -18}, kInk.alpha(0.42));
      return picture;
    };
    addTile(sheet, frameName(set, tile), draw, bulge.overhang);
  }
}

Svg gooStain() {
  const Shape stain = path(
      "M-62-30C-60-56 60-56 62-30C64-12 46-14 46 4C46 24 22 24 22 4S4-8 2 10V34C2 56-26 56-26 34V8C-26-10-64-6-62-30Z");
  return stain.moved(0, 6).fill(kInk.alpha(0.22)) +
         shaded(stain, 0x86d03c, {.markings = gooBubbles({{26, -28}, {40, -34}})});
}

Svg gooHole(const Shape& opening) {
  // The goo's surface lies 74 percent of the way down. An opening 72 high around 0 has it at -36 +
  // 53.3 = 17.3. The ellipse is centred 20 lower, its own half-height, so that its top just
  // touches that line; it is wider than the openings and is clipped to fit.
  const double floor = opening.bounds().at(0, 0.74).y;
  return hollow(opening, kStone) +
         ellipse({0, floor + 20}, 70, 20).fill(vertical(kGoo, kGoo.darker(0.4))).clipped(opening);
}

Svg puddle() {
  return shaded(path("M-70 12C-70-2-44-2-30-6S-10-20 10-18S36-4 50-2S72 2 72 12Z"), kGoo, {.shine = 0}) +
         shaded(circle({-40, -10}, 11), kGoo.lighter(0.2)) + path("M-6-10Q8-14 20-9").stroke(kWhite.alpha(0.6), 4);
}

std::vector<Svg> flowers() {
  const Svg rush = line({0, -70}, {0, 0}).stroke(kReed, 6) + shaded(box({}, 36, 104, 18), 0xc2705c);
  const Svg peeper =
      daisy(9, 0xf08ad0, kGoo) + drawEye({.radius = 28, .look = {-0.5, 0.4}, .closed = 0.25, .lid = 0xd066b8});
  return {flower(kReed, {16, -284}, peeper),
          flower(kReed, {-34, -190}, rush.scaled(0.8)) + flower(kReed, {22, -280}, rush),
          toadstool(350, 190, 0xf2789c, 0xf0e2c4) + toadstool(120, 84, 0xffa45e, 0xf0e2c4).rotated(14).moved(28, 0),
          fiddlehead(kReed, 0xffd95e), bowingFlower(kReed, bell(0xffa45e, kGoo))};
}

// A far-off tree with a flat, dripping crown; 620 tall.
Shape swampTree(bool forked) {
  const Shape crown = path(
      "M-150 10C-160-50-80-80 0-80S160-50 150 10C146 34 120 26 116 44C112 76 84 76 84 44C84 26 20 30-20 30"
      "C-50 30-56 36-56 66C-56 100-88 100-88 66C-88 26-146 44-150 10Z");
  // Trunk, roots and crown are one shape, so a fading paint runs over the whole tree without
  // showing the joints.
  Shape tree = taper({{0, 30}, {-18, -180}, {14, -370}, {0, -530}}, 84, 36) +
               taper({{-8, -110}, {-46, -40}, {-84, 10}}, 44, 20) + taper({{0, -100}, {46, -40}, {76, 10}}, 44, 20) +
               crown.scaled(forked ? 0.8 : 0.95).moved(0, -536);
  // The branch starts inside the trunk, which hides its blunt end, and the small crown sits on its
  // tip.
  if (forked) tree += taper({{-12, -210}, {50, -280}, {84, -370}}, 34, 18) + crown.scaled(0.42).moved(84, -376);
  return tree;
}

Svg trunk(bool forked) {
  const Shape tree = swampTree(forked);
  return tree.fill(linear({{0, 0x3f9460}, {0.7, 0x24735a}, {1, Color(0x1c6555).alpha(0)}})) +
         rim(tree, {5, 6}, Color(0xc5ee8a).alpha(0.2)).clipped(rect(-200, -700, 400, 560));
}

Svg sky() {
  Svg scene = skyWash({{0, 0xc9e884}, {0.3, 0x86c873}, {0.6, 0x37936a}, {1, 0x11504d}});
  for (const double x : {260, 760, 1120, 1700}) {
    scene += polygon({{x, 0}, {x + 150, 0}, {x + 640, 1200}, {x + 330, 1200}})
                 .fill(vertical(Color(0xf6ffc4).alpha(0.24), Color(0xf6ffc4).alpha(0)));
  }
  Dice dice(4);
  for (int i = 0; i < 7; ++i) {
    // Filled after scaling and moving, so that tall and short trees fade at the same heights. Even
    // numbers are forked, and the feet at y = 1200 end behind the next ridge.
    scene += swampTree(i % 2 == 0)
                 .scaled(dice.between(0.8, 1.35))
                 .moved(110 + 350 * i, 1200)
                 .fill(misty(0x74bb72, 380, 0x2b8263, 1100));
  }
  scene += Ridge{.y = 1090, .height = 44, .span = 190, .seed = 4}.shape().fill(misty(0x28795f, 1040, 0x175a52, 1400));
  for (int i = 0; i < 26; ++i) {
    // These rolls follow the trees' on the same dice, so one more roll in the loop above would
    // move the fireflies.
    const Point firefly{dice.between(0, kSkyWidth), dice.between(620, 1400)};
    scene += glow(firefly, dice.between(10, 22), Color(0xeaff9a).alpha(0.55));
  }
  // Comes last and hides the fireflies that fall below its crest.
  return scene + Ridge{.y = 1350, .height = 40, .span = 240, .seed = 7}.shape().fill(0x124d4b);
}

}  // namespace

void addSwampPlanet(Sheet& sheet) {
  // Ground and bare rock are drawn from the same terrain, so they match in colour and texture.
  const Terrain terrain = gooeyStone();
  addTiles(sheet, groundTiles(3), terrain);
  addRock(sheet, groundTiles(3), terrain);

  addSeries(sheet, "patch", kInlayCanvas, {stones(kStone.lighter(0.18), 1)});
  // The last argument is the number that the series starts from, so the three calls can share a
  // name: 3 to 7 here and 9 to 14 in the next. A longer list here would run into the numbers after
  // it.
  addSeries(sheet, "patch", kInlayCanvas,
            {craters(kStone, 4), fishFossil(kFossil), roots(0x5fae6c), stones(0x6f9c8a, 6), worm(kStone, 0xf29ab8)}, 3);
  addSeries(sheet, "patch", kInlayCanvas,
            {gooStain(), craters(kStone, 9).scaled(0.55), stones(kStone.lighter(0.2), 7).scaled(0.8), gems(0xe58ad8, 1),
             geode(kStone, 0x8fd96a), bone(kFossil).mirrored()},
            9);
  addSeries(sheet, "hole", centred(120, 100),
            {gooHole(ellipse({}, 50, 36)), gooHole(circle({}, 34)), gooHole(pebble({}, 36, 0.14, 2).scaled(1.3, 0.95)),
             gooHole(ellipse({}, 38, 30)), gooHole(pebble({}, 34, 0.18, 9)), gooHole(box({}, 96, 60, 30))});
  sheet.frame("drop1", centred(150, 50), puddle);

  addSeries(sheet, "flower", kFlowerCanvas, flowers());
  addSeries(sheet, "grass", standing(150, kGrassHeight),
            {tuft(5, 104, 0, kReed, 1), tuft(4, 96, 22, kReed, 2), tuft(7, 84, 0, 0x7cc94a, 3),
             tuft(3, 70, -8, kReed, 4) + toadstool(62, 52, 0xf2789c, 0xf0e2c4).moved(32, 0),
             tuft(4, 100, -22, 0x7cc94a, 5), tuft(5, 66, -14, kReed, 6)});
  // The same tree as in the sky, once plain and once forked.
  addSeries(sheet, "trunk_back", standing(310, kTrunkHeight), {trunk(false), trunk(true)});

  addSky(sheet, "sky_planet_3", 960, sky);
  addClouds(sheet, "cloud1", "cloud2", CloudForm::drippy, 0xd9f5ae);
  // Without a ring the frame is square: 104 * 1.26 rounds down to 131, which gives 262 by 262.
  addPlanet(sheet, "planet_green",
            {.radius = 104, .color = 0x4fb894, .marks = 0xb5e878, .surface = Surface::continents, .haze = 0x9bd278});
}

}  // namespace bw::bake::scenery
