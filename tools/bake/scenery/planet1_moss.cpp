// Planet 1: a calm night over violet rock and mint moss.
#include "bake/scenery/heavens.h"
#include "bake/scenery/inlays.h"
#include "bake/scenery/sheets.h"
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {
namespace {

constexpr Color kRock = 0x6450ab;

Terrain mossyRock() {
  // The hem is a piece of a path without a starting point; it runs from right to left and ends at
  // (-110, 0). The craters take the body's colour because their pit and lip are tints of it.
  return {.body = kRock,
          .texture = boulders(0.05) + grit(0.07, 1),
          .cap = {.light = 0x93f2d2,
                  .deep = 0x3dbfa6,
                  .hem = "C104 30 48 32 40 2C32 40-38 40-46 2C-52 28-104 28-110 0",
                  .depth = 50,
                  .markings = path("M-66-90H-4M18-90H34").stroke(kWhite.alpha(0.5), 7) +
                              (circle({66, -62}, 5) + circle({80, -70}, 3.5) + circle({-14, -52}, 4.5)).fill(0x3aae9c)},
          .finds = {craters(kRock, 6)}};
}

// A hill's worth of far-off trees, round as lollipops.
Shape grove(const Ridge& ridge, std::initializer_list<double> places, double size) {
  Shape trees;
  int index = 0;
  for (const double x : places) {
    // Three sizes take turns in the order of the list, not by x: a size of 150 gives trees of 150,
    // 108 and 66.
    const double height = size * (1 - 0.28 * (index++ % 3));
    const Point crown{x, ridge.at(x) - height};
    // The trunk runs 30 below the ridge line, so that no gap shows on a slope. Its width depends
    // on size alone, so short trees have trunks as thick as tall ones.
    trees += rect(x - size * 0.05, crown.y, size * 0.1, height + 30) +
             path("M-50 8C-50-56 50-56 50 8C50 24-50 24-50 8Z").scaled(height / 110).moved(crown);
  }
  return trees;
}

Svg sky() {
  const Ridge far{.y = 900, .height = 170, .span = 400, .seed = 3};
  const Ridge middle{.y = 1060, .height = 90, .span = 470, .seed = 8};
  const Ridge near{.y = 1290, .height = 70, .span = 380, .seed = 5};
  Svg dents;
  for (const double x : {180, 520, 930, 1300, 1720, 2120}) {
    // Measured from the far ridge's own line, so the dents follow when its numbers change.
    dents += (ellipse({x, far.at(x) + 90}, 46, 17) + ellipse({x + 76, far.at(x) + 140}, 24, 9)).fill(kInk.alpha(0.08));
  }
  // The hill and its grove share this paint, which is pinned to heights in the picture, so the
  // trees melt into the hill.
  const Paint middlePaint = misty(0x7a4b9e, 900, 0xb86bab, 1330);
  return orchidNight() + far.shape().fill(misty(0x6f4a9f, 700, 0xb96dae, 1150)) + dents +
         rim(far.shape(), {5, 8}, Color(0xe9a5dc).alpha(0.22)) + middle.shape().fill(middlePaint) +
         grove(middle, {250, 340, 190, 1180, 1270, 1990, 1890, 2070}, 150).fill(middlePaint) +
         near.shape().fill(misty(0x8c519f, 1200, 0xa55da3, kSkyHeight));
}

}  // namespace

void addMossPlanet(Sheet& sheet) {
  addTiles(sheet, groundTiles(1), mossyRock());
  addCaveWall(sheet, "block_back", 0x3a2d7a, boulders(0.07));
  const Color fossil = kRock.lighter(0.3);
  // These are placed near the middle of their cell, and so are drawn low to stay clear of the moss.
  addSeries(sheet, "patch", {160, 230, 80, 166},
            {craters(kRock, 1), stones(kRock.lighter(0.16), 2), craters(kRock, 3), shellFossil(fossil),
             gems(0x6fd6d0, 2), craters(kRock, 8), fishFossil(fossil)});

  addSky(sheet, "sky_planet_1", 1344, sky);
  addClouds(sheet, "cloud", "cloud2", CloudForm::puffy, 0x9a86d6);
  addStars(sheet, 0xfff3c9);
  // The figures are numbered from 1 in this order, so a new one belongs at the end if the names
  // are to stay. A chain closes by naming its first star again.
  addConstellations(
      sheet, "const_", 0xd5dcff,
      {{{10, 60}, {70, 120}, {170, 50}, {290, 120}, {180, 190}, {70, 120}, {14, 180}, {10, 60}},     // fish
       {{150, 226}, {40, 120}, {60, 40}, {150, 76}, {236, 34}, {264, 116}, {150, 226}},              // heart
       {{10, 40}, {84, 50}, {140, 110}, {160, 196}, {270, 200}, {290, 104}, {140, 110}},             // ladle
       {{50, 150}, {56, 20}, {116, 74}, {184, 74}, {246, 20}, {250, 150}, {150, 220}, {50, 150}}});  // cat
  addPlanet(sheet, "planet_cyan",
            {.radius = 118,
             .color = 0x54c2dc,
             .marks = 0x8fe3e6,
             .surface = Surface::banded,
             .ring = 0xc9b4f5,
             .haze = 0x35307f});
  // With no surface, ring or tilt given, this planet is cratered, ringless and tilted by -18. Its
  // haze is the same as the other planet's, as both hang in one sky.
  addPlanet(sheet, "planet_yellow", {.radius = 62, .color = 0xffcb6b, .marks = 0xe8a456, .haze = 0x35307f});
}

}  // namespace bw::bake::scenery
