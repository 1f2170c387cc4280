// Planet 4: windy rust dunes under the night of planet 1.
#include "bake/scenery/heavens.h"
#include "bake/scenery/inlays.h"
#include "bake/scenery/plants.h"
#include "bake/scenery/sheets.h"
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {
namespace {

constexpr Color kRust = 0xb4533f;
constexpr Color kCactus = 0x3fae96;

// The hem is a path fragment with no opening move, so it carries on an outline begun elsewhere. It
// runs from right to left and ends at (-110, 0), as the hems of the other terrains do. Keep that
// direction and end point when reshaping it.
Terrain dunes() {
  return {.body = kRust,
          .texture = crossBedding(0.07) + grit(0.1, 4),
          .cap = {.light = 0xffc47e,
                  .deep = 0xee8a4e,
                  .hem = "C92 4 84 26 52 24C30 22 16 4 0 0C-18 4-26 26-58 24C-80 22-94 4-110 0",
                  .depth = 50,
                  .markings = path("M-88-80q16-9 32 0q16 9 32 0M26-68q14-8 28 0q14 8 28 0").stroke(0xffe0ab, 5)},
          .corner = 58};
}

Svg cactus() {
  const Shape body = box({0, -120}, 68, 300, 34);
  // The arms begin at x = -20 and x = 20, inside the 68 wide body. The body is painted after them
  // and hides the joints.
  const Shape arms = path("M-20-110H-46Q-70-110-70-136V-182M20-150H44Q68-150 68-176V-212");
  const Svg ribs = path("M-14-244V0M14-244V0").stroke(kCactus.darker(0.3).alpha(0.5), 5);
  return arms.stroke(horizontal(kCactus.lighter(0.15), kCactus.darker(0.25)), 42) +
         path("M-72-180V-140M68-210V-180").stroke(kCactus.lighter(0.35), 5) +
         shaded(body, kCactus, {.shine = 0, .markings = ribs}) +
         daisy(6, 0xff8fb5, 0xffdf6b).scaled(0.4).moved(10, -268);
}

// A paddle cactus that the wind has pushed over.
Svg paddles() {
  // The paddle is drawn with its foot near (0, 0) and its top at y = -112. Scaling and turning
  // therefore happen about the foot, and a later move sets where it grows from.
  const auto paddle = [](double size) {
    Svg spines;
    for (const Point at : {Point{-16, -70}, {14, -84}, {18, -48}, {-8, -34}}) spines += circle(at, 3.5).fill(0xd9ffe6);
    return shaded(path("M0 6C-50-10-56-112 0-112S50-10 0 6Z"), 0x62b884, {.shine = 0, .markings = spines}).scaled(size);
  };
  // The moves chain the paddles together. The front one at size 1.1 reaches about y = -123, so the
  // next grows from (12, -108). That one, at 0.85 and turned by 20 degrees, ends near (45, -198),
  // where the smallest starts at (44, -186). Its tip in turn lies near (69, -242), just under the
  // bloom at (70, -248). Changing a size or an angle means moving whatever grows from it.
  return (paddle(0.7).rotated(-40).moved(-18, -100) + paddle(0.55).rotated(24).moved(44, -186) +
          shaded(circle({70, -248}, 12), 0xff8fb5) + paddle(0.85).rotated(20).moved(12, -108) + paddle(1.1))
      .moved(-8, 0);
}

Shape mesa(Point foot, double width, double height) {
  // The outline is drawn for a half width and a height of 1, then stretched. For a foot of (330,
  // 1080), a width of 640 and a height of 370 it spans x from 10 to 650 and its top lies at y =
  // 710. The part below the foot goes down another 0.6 of the height, here 222, so that the dunes
  // in front can cover its end.
  return polygon({{-1, 0.6},
                  {-0.9, 0},
                  {-0.56, -0.36},
                  {-0.48, -1},
                  {0.2, -1},
                  {0.24, -0.8},
                  {0.5, -0.8},
                  {0.58, -0.32},
                  {0.95, 0},
                  {1, 0.6}},
                 0.09)
      .scaled(width / 2, height)
      .moved(foot);
}

Svg dune(Point crest, double width, Color lee) {
  // Here the width is measured from the crest to one side, unlike in mesa(). A crest at (1220,
  // 960) with a width of 700 spans x from 520 to 1920. The slopes drop by 190, and the body goes
  // on to 760 below the crest.
  const Shape mound = path("M-1 1C-.6 .8-.3 0 0 0S.5 .8 1 1V4H-1Z").scaled(width, 190).moved(crest);
  // The left edge repeats the left slope of the mound, so the light ends exactly on the outline.
  // Change both paths together.
  const Shape face = path("M0 0C.2 .3-.24 .6-.06 1.6H-1V1C-.6 .8-.3 0 0 0Z").scaled(width, 190).moved(crest);
  return mound.fill(lee) + face.fill(vertical(Color(0xffb894).alpha(0.34), Color(0xffb894).alpha(0)));
}

Svg sky() {
  // The mesas are joined into one shape, so a single gradient and a single rim serve them
  // together. The gradient starts at 660, the top of the tallest one: 1080 - 420.
  const Shape mesas = mesa({330, 1080}, 640, 370) + mesa({820, 1080}, 230, 270) + mesa({1560, 1080}, 330, 220) +
                      mesa({2010, 1080}, 560, 420);
  // These are open lines, meant for a stroke. They are scaled before they are moved, so the scale
  // doesn't shift their place, and stroked after both, so the smaller gusts keep the same line
  // width of 8.
  const Shape gust =
      path("M0 0C120-30 260 30 380 0C440-16 440-80 394-80C360-80 356-40 386-38M90 44C170 36 230 66 320 56");
  // Later pictures cover earlier ones, so the order runs from far to near. The dunes get lower and
  // darker towards the front.
  return orchidNight() + mesas.fill(misty(0x69408f, 660, 0xb869a4, 1120)) +
         rim(mesas, {9, 7}, Color(0xf5a9c9).alpha(0.2)) +
         (gust.moved(900, 680) + gust.scaled(0.7).moved(180, 520) + gust.scaled(0.6).moved(1500, 560))
             .stroke(kWhite.alpha(0.07), 8) +
         dune({1220, 960}, 700, 0xa55c97) + dune({160, 1020}, 760, 0x9c538f) + dune({2060, 1030}, 800, 0x9c538f) +
         dune({860, 1190}, 960, 0x8d4884) + dune({1900, 1300}, 1100, 0x7d3f7c) + dune({200, 1340}, 900, 0x7d3f7c);
}

}  // namespace

void addDunePlanet(Sheet& sheet) {
  addTiles(sheet, groundTiles(4), dunes());
  addCaveWall(sheet, "ch4_block_back", 0x66304f, crossBedding(0.06));
  const Color fossil = 0xe3a17c;
  // These eight pictures become patch1 to patch8. The two plants below take the next numbers, so a
  // ninth entry here would clash with patch9.
  addSeries(sheet, "patch", kInlayCanvas,
            {stones(kRust.lighter(0.2), 1), bone(fossil), craters(kRust, 2), stones(0x94505c, 6).scaled(0.7),
             shellFossil(fossil), fishFossil(fossil), gems(0x63cdbd, 3).scaled(0.85), starfish(fossil).scaled(0.85)});
  // The origin of a standing canvas is the middle of its bottom edge. With a width of 200 the
  // cactus has 100 to each side, and its left arm, centred on x = -70 with a stroke of 42, reaches
  // -91.
  sheet.frame("patch9", standing(200, 300), cactus).frame("patch10", standing(220, 270), paddles);
  sheet.frame("hole1", centred(120, 100), [] {
    // Someone lives here.
    return hollow(pebble({}, 38, 0.08, 3).scaled(1.3, 0.95), kRust) +
           drawEye({.centre = {-13, 6}, .radius = 10, .look = {0.4, -0.5}}) +
           drawEye({.centre = {12, 6}, .radius = 10, .look = {0.4, -0.5}});
  });

  addSky(sheet, "sky_planet_1", 1440, sky);
  addClouds(sheet, "cloud", "cloud2", CloudForm::streaky, 0xc792c9);
  addStars(sheet, 0xffe6c4);
  // Every list is one unbroken line, so a closed figure has to name its meeting point again. The
  // kite returns to its third point, (130, 160), which leaves the first two stretches as a tail;
  // the snake stays open.
  addConstellations(sheet, "const_", 0xffe2d0,
                    {{{20, 226}, {84, 200}, {130, 160}, {140, 50}, {264, 16}, {244, 136}, {130, 160}},  // kite
                     {{276, 20},
                      {180, 40},
                      {96, 124},
                      {34, 140},
                      {110, 176},
                      {146, 230},
                      {166, 180},
                      {252, 112},
                      {276, 20}},  // rocket
                     {{140, 160},
                      {144, 14},
                      {240, 124},
                      {140, 160},
                      {24, 160},
                      {80, 220},
                      {220, 220},
                      {280, 160},
                      {140, 160}},                                                            // boat
                     {{10, 190}, {70, 110}, {140, 170}, {200, 80}, {262, 100}, {290, 40}}});  // snake
  addPlanet(sheet, "planet_cyan",
            {.radius = 104, .color = 0x4fb4e0, .marks = 0x8ff0cf, .surface = Surface::continents, .haze = 0x35307f});
  addPlanet(sheet, "planet_yellow",
            {.radius = 84,
             .color = 0xffc266,
             .marks = 0xf0935a,
             .surface = Surface::spotted,
             .ring = 0xffdfb8,
             .tilt = 16,
             .haze = 0x35307f});
}

}  // namespace bw::bake::scenery
