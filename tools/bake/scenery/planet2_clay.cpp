// Planet 2: coral clay that has eyes, under towers that the wind plays like flutes.
#include "bake/scenery/heavens.h"
#include "bake/scenery/sheets.h"
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {
namespace {

// The rings and pores of old coral.
Svg pores() {
  const Color light = Color(0xffd9b0).alpha(0.08);
  // A translucent, darker form of the clay's own colour, so these pores follow kClay.
  const Color dark = kClay.darker(0.5).alpha(0.13);
  return repeated((circle({-50, 30}, 30) + circle({64, -96}, 19)).stroke(light, 10) +
                  (circle({58, 4}, 15) + circle({-84, -62}, 11)).fill(dark) +
                  (circle({-14, -50}, 8) + circle({16, 78}, 6) + circle({100, 56}, 9)).fill(light));
}

Terrain clay() {
  Svg dots;
  for (const Point at : {Point{-78, -70}, {-40, -84}, {8, -78}, {56, -58}, {84, -80}}) {
    // The two lower dots, at y = -70 and -58, get radius 8 and the others 5.
    dots += circle(at, at.y > -75 ? 8 : 5).fill(Color(0xffd9f0).alpha(0.7));
  }
  return {.body = kClay,
          .texture = pores(),
          .cap = {.light = 0xd98ad9,
                  .deep = 0x9f54b5,
                  .hem = "C88 0 88 26 58 26S24-4-4-4S-32 18-60 18S-88 0-110 0",
                  .depth = 52,
                  .markings = dots},
          .corner = 66};
}

// A stand of rounded pipes with finger holes.
Svg pipes(Point foot, double size, const Paint& paint, Color hole) {
  Svg stand;
  // Pairs of sideways place and height, as parts of size. The tallest comes last and so is painted
  // over the others.
  for (const auto& [x, height] : {std::pair{-0.25, 0.62}, {0.27, 0.78}, {0.5, 0.44}, {0.0, 1.0}}) {
    const Point top = foot + Point(x * 1.1, -height) * size;
    const double width = size * 0.17;
    // The base lies 200 below the foot whatever the size, so a hill painted later has to cover it.
    // From base to middle to top the sideways factor goes 0.7, 1.05, 1.1, so a pipe leans out
    // below and stands nearly upright above.
    stand += taper({foot + Point(x * size * 0.7, 200), mix(foot, top, 0.5) + Point(x * size * 0.5, 0), top},
                   width * 1.5, width)
                 .fill(paint) +
             ellipse(top, width * 0.72, width * 0.52).fill(paint) +
             ellipse(top + Point(0, -width * 0.12), width * 0.44, width * 0.2).fill(hole);
    // At size 400 a pipe is 68 wide and its holes sit about 61, 102 and 143 below the top. The
    // shortest pipe is 176 tall, so they stay above the foot.
    for (int i = 1; i <= 3; ++i)
      stand += circle(top + Point(0, width * (0.3 + 0.6 * i)), width * 0.13).fill(hole.alpha(0.6));
  }
  return stand;
}

Svg sky() {
  const Paint far = misty(0x6fc2bd, 640, 0xf2e0b8, 1130);
  const Paint middle = misty(0x4fb0b5, 600, 0xf7d6b0, 1200);
  // The path goes over the outer edge and back along the inner one, which leaves the opening free.
  // Its feet stand at y = 1200, behind the ridges painted later.
  const Shape arch =
      path("M860 1200C850 860 960 740 1150 740S1450 880 1460 1200H1330C1320 960 1260 860 1150 860S990 960 990 1200Z");
  // Painted from far to near. The pipes and ridge of one layer share a paint and merge into one
  // silhouette, and the ridge hides the bases of its pipes.
  return skyWash({{0, 0x14798c}, {0.3, 0x3fb0b0}, {0.54, 0xa9d9bf}, {0.72, 0xffdcb2}, {1, 0xffbd9c}}) +
         glow({1160, 1020}, 620, Color(0xfff6d6).alpha(0.7)) + arch.fill(far) +
         pipes({640, 1060}, 400, far, Color(0x14798c).alpha(0.16)) +
         pipes({1640, 1080}, 340, far, Color(0x14798c).alpha(0.16)) +
         Ridge{.y = 1050, .height = 50, .span = 330, .seed = 2}.shape().fill(far) +
         pipes({200, 1180}, 600, middle, Color(0x14798c).alpha(0.26)) +
         pipes({2040, 1180}, 540, middle, Color(0x14798c).alpha(0.26)) +
         Ridge{.y = 1150, .height = 60, .span = 420, .seed = 6}.shape().fill(middle) +
         Ridge{.y = 1340, .height = 60, .span = 360, .seed = 9}.shape().fill(
             misty(0xffc9a8, 1260, 0xffd9b5, kSkyHeight));
}

}  // namespace

void addClayPlanet(Sheet& sheet) {
  addTiles(sheet, groundTiles(2), clay());
  addEye(sheet, kClay, 0x1fa9ad);

  addSky(sheet, "sky_planet_2", 1536, sky);
  addClouds(sheet, "cloud", "cloud2", CloudForm::curly, 0xfff1e2);
  addStars(sheet, kWhite);
  // A figure is a single unbroken line, so it has to pass a star twice to branch: the notes come
  // back to (100, 180) and to (244, 156).
  addConstellations(
      sheet, "const_", kWhite,
      {{{100, 180},
        {50, 214},
        {40, 170},
        {100, 180},
        {110, 44},
        {250, 14},
        {244, 156},
        {190, 190},
        {184, 144},
        {244, 156}},                                                                                    // notes
       {{10, 70}, {86, 36}, {150, 130}, {216, 30}, {292, 76}},                                          // bird
       {{150, 16}, {84, 70}, {76, 150}, {36, 196}, {264, 196}, {224, 150}, {216, 70}, {150, 16}},       // bell
       {{10, 120}, {100, 52}, {200, 52}, {290, 120}, {200, 186}, {100, 186}, {10, 120}, {150, 120}}});  // eye
  addPlanet(
      sheet, "planet_purple",
      {.radius = 124, .color = 0xa582e0, .marks = 0xc9a9f2, .surface = Surface::spotted, .tilt = 14, .haze = 0x56b9b6});
  // Radius 66 with a ring takes a frame of 232 by 166.
  addPlanet(sheet, "planet_yellow",
            {.radius = 66,
             .color = 0xffdc7a,
             .marks = 0xffbf66,
             .surface = Surface::banded,
             .ring = 0xfff3dc,
             .tilt = 20,
             .haze = 0x56b9b6});
}

}  // namespace bw::bake::scenery
