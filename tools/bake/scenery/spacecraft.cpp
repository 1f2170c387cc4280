// The plating, inner walls and fittings of the two spacecraft, and the parked lander.
#include "bake/scenery/plants.h"
#include "bake/scenery/sheets.h"
#include "bake/scenery/tiles.h"

namespace bw::bake::scenery {
namespace {

// The colours by which the two craft differ; the drawings below are shared. A few lights keep one
// colour on both: the screen's trace, the dial's second arc and two of the three lamps.
struct Livery {
  Color plate;
  Color deck;
  Color trim;
  Color lamp;
  Color glass;
};
constexpr Livery kPale{.plate = 0xd3d6ee, .deck = 0x6f93dc, .trim = 0xff8f70, .lamp = 0xffe08a, .glass = 0x54bfe0};
constexpr Livery kDark{.plate = 0x6572b5, .deck = 0x36b5c4, .trim = 0x8f9be8, .lamp = 0xd6fff0, .glass = 0x2f8fc4};

// Plates are laid like bricks, off the cell's edges, so that the cells do not show.
Svg plating(Color plate) {
  // Two courses of plates, each 110 high. The second is split by the cell's edge: 36 units at the
  // foot (74 to 110) and 74 at the top (-110 to -36). The upright seams at -70 and 40 are half a
  // cell apart, and lines that meet an edge run on to 120, past the 111.65 that a tile shows.
  const Shape seams = path("M-120-36H120M-120 74H120M-70-36V74M40 74V120M40-120V-36");
  Shape rivets;
  // Each rivet sits 18 units from an upright seam and 18 from a level one, so moving a seam means
  // moving its four rivets too.
  for (const Point at : {Point{-52, -18}, {-88, -18}, {-52, 56}, {-88, 56}, {22, 92}, {58, 92}, {22, -54}, {58, -54}}) {
    rivets += circle(at, 4);
  }
  return seams.moved(2, 3).stroke(plate.lighter(0.22), 3) + seams.stroke(plate.darker(0.14), 4) +
         rivets.fill(plate.darker(0.18));
}

Svg light(Point at, double radius, Color color) {
  return glow(at, radius * 2.4, color.alpha(0.5)) + circle(at, radius).fill(lit(color, 0.7, 0.05));
}

Svg porthole(const Livery& livery, double radius) {
  // Drawn with a rim of radius 50 and scaled at the end, so that glints and line widths keep their
  // proportions. The glass is 37 of those 50: at radius 180 it comes to 37 * 3.6 = 133.2.
  const Shape pane = circle({}, 37);
  const Svg view = pane.fill(vertical(livery.glass.darker(0.55), livery.glass)) + sparkle({12, 8}, 9) +
                   path("M-34 6L4-36M-24 20L22-30").stroke(kWhite.alpha(0.25), 8).clipped(pane);
  return (circle({1, 4}, 50).fill(kInk.alpha(0.2)) + shaded(circle({}, 50), livery.trim, {.shine = 0}) + view)
      .scaled(radius / 50);
}

Svg panel(const Livery& livery, double width, double height) {
  return box({0, 4}, width, height, 16).fill(livery.plate.lighter(0.3)) +
         box({}, width, height, 16).fill(livery.plate.darker(0.5));
}

Svg vent(const Livery& livery) {
  return panel(livery, 120, 80) + path("M-40-20H40M-40 0H40M-40 20H40").stroke(livery.plate.darker(0.1), 9);
}

Svg lamps(const Livery& livery) {
  return panel(livery, 130, 50) + light({-38, 0}, 11, livery.lamp) + light({}, 11, 0xff8fb0) +
         light({38, 0}, 11, 0x8ff0cf);
}

Svg pipes(const Livery& livery) {
  const Shape run = path("M-54 26H-16Q0 26 0 10V-8Q0-24 16-24H54");
  // One run stroked three times: shadow, pipe and a thin highlight up and to the left. The flanges
  // come last and hide the cut ends.
  return run.moved(1, 5).stroke(kInk.alpha(0.2), 22) + run.stroke(livery.deck, 22) +
         run.moved(-2, -4).stroke(livery.deck.lighter(0.4), 5) + shaded(box({-56, 26}, 16, 36, 6), livery.trim) +
         shaded(box({56, -24}, 16, 36, 6), livery.trim);
}

Svg screen(const Livery& livery) {
  return panel(livery, 128, 88) + box({}, 110, 70, 10).fill(0x1f2f66) +
         path("M-44 4H-26L-14-20L2 22L14-6L22 4H44").stroke(0x7ff5d0, 5);
}

Svg dial(const Livery& livery) {
  return shaded(circle({}, 42), livery.plate.darker(0.35), {.shine = 0}) +
         circle({}, 32).fill(livery.plate.lighter(0.6)) + arc({}, 23, 160, 300).stroke(livery.glass, 7) +
         arc({}, 23, 315, 380).stroke(0xff7f8f, 7) + line({0, 4}, {10, -16}).stroke(kInk, 5);
}

Svg badge(const Livery& livery) {
  return circle({}, 42).fill(livery.deck) + star({0, 2}, 32, 15, 5, 5).fill(livery.plate.lighter(0.6));
}

Terrain hull(const Livery& livery) {
  // The cap's lower edge lies at 48 - 111.65 = -63.65, so this strip, from -76 to -68, runs just
  // above it.
  Svg markings = rect(-120, -76, 240, 8).fill(livery.deck.darker(0.25));
  // Lamps half a cell apart keep the same spacing across the joint between two tiles.
  for (const double x : {-55, 55}) markings += box({x, -90}, 44, 10, 5).fill(livery.lamp);
  // With a straight hem and no droop the deck stays level even where a corner is rounded. The
  // order of the finds matters: drawTile counts from the front for uncapped tiles and from the
  // back for capped ones, so variant 1 gets the porthole inside and the lamps under a deck.
  return {.body = livery.plate,
          .texture = plating(livery.plate),
          .cap = {.light = livery.deck.lighter(0.3),
                  .deep = livery.deck,
                  .hem = "H-110",
                  .depth = 48,
                  .droop = 0,
                  .markings = markings},
          .corner = 60,
          .finds = {porthole(livery, 54), screen(livery), pipes(livery), dial(livery), badge(livery), vent(livery),
                    lamps(livery)}};
}

// Each is drawn around the spot where the game hangs it: 141 or 127 below, or 127 beside, a cell's centre.
void addFittings(Sheet& sheet, const std::string& prefix, const Livery& livery) {
  const Color metal = livery.plate.darker(0.3);
  // The nozzle and its ring come after the flame and cover its flat top at y = 10.
  const Svg thruster = glow({0, 22}, 50, livery.lamp.alpha(0.7)) +
                       path("M-26 10Q-22 44 0 60Q22 44 26 10Z").fill(vertical(kWhite, livery.lamp.alpha(0.5))) +
                       shaded(polygon({{-34, -34}, {34, -34}, {54, 14}, {-54, 14}}, 8), metal, {.shine = 0}) +
                       shaded(box({0, 12}, 116, 14, 7), livery.trim, {.shine = 0});
  const Svg strip = shaded(box({0, -8}, 150, 26, 10), metal, {.shine = 0}) + light({-46, 6}, 10, livery.lamp) +
                    light({0, 6}, 10, livery.lamp) + light({46, 6}, 10, livery.lamp);
  const Shape fin = path("M20-78C0-60-22-10-22 60Q-22 80-6 68L20 48Z");
  addSeries(sheet, prefix, centred(170, 170),
            {thruster, strip, shaded(fin, livery.trim, {.shine = 0}),
             shaded(fin.scaled(-1, 1), livery.trim, {.shine = 0}), porthole(livery, 62)});
}

void addInnerWalls(Sheet& sheet) {
  static constexpr Color kWall = 0x666aa8;
  const Terrain wall{.body = kWall, .texture = plating(kWall).faded(0.5)};
  // The sheet is handed a function to call, so that function holds copies of the wall and the
  // fitting. The wash pulls a fitting towards the wall's colour, which keeps it in the background.
  const auto add = [&](const std::string& name, const Svg& fitting, Overhang overhang = {}) {
    addTile(
        sheet, "space_back" + name,
        [wall, fitting] { return drawBody(wall, box({}, 300, 300)) + fitting.washed(kWall, 0.45); }, overhang);
  };
  const auto beam = [](const Shape& shape) { return shape.fill(kPale.plate); };
  add("1", {});
  add("2", porthole(kPale, 70));
  add("3", pipes(kPale).scaled(1.3));
  add("4", screen(kPale).scaled(1.2));
  add("5", glow({}, 100, kPale.lamp) + shaded(box({}, 110, 36, 18), kPale.lamp));
  // Such a frame shows part of the cell: 194 units about y = 13, enlarged by 1.015, reach from 13
  // - 98.5 = -85.5 to 111.5. The beam starts at -90, beyond that edge, so that no strip of wall
  // shows above it.
  add("6", beam(rect(-120, -90, 240, 22)), {.height = 194, .offset = {0, 13}});
  add("1_bot", beam(rect(-120, 58, 240, 22)), {.height = 185, .offset = {0, -17.7}});
  // This one also serves unmirrored as the right-hand end, so neither side has a beam.
  add("1_left", {}, {.width = 187, .offset = {16.3, 0}});
  // Here 122 units about y = 49 begin at -12.9, so the beam starts at -16.
  add("1_left_half", beam(rect(-120, -16, 240, 20)), {.width = 185, .height = 122, .offset = {17.7, 49}});
}

// In the units of its solid body, which it fills.
Svg lander() {
  const Livery& livery = kPale;
  const Shape body = polygon(
      {{-463, -200}, {-216, -441}, {157, -441}, {405, -198}, {407, 180}, {308, 286}, {-353, 290}, {-462, 184}}, 110);
  Svg markings = rect(-480, -460, 900, 130).fill(lit(livery.trim)) + rect(-480, -330, 900, 14).fill(kInk.alpha(0.14)) +
                 rect(-480, 110, 900, 84).fill(vertical(livery.deck.lighter(0.2), livery.deck)) +
                 path("M-300-316Q-370-100-340 110M244-316Q314-100 284 110").stroke(livery.plate.darker(0.16), 6) +
                 path("M-410-170L-300-280").stroke(kWhite.alpha(0.7), 20);
  for (int i = 0; i < 7; ++i) markings += light({-376 + 116 * i, 152}, 19, livery.lamp);

  const Color metal = livery.plate.darker(0.38);
  const Svg leg = shaded(polygon({{-330, 250}, {-220, 270}, {-340, 410}, {-420, 410}}, 14), livery.trim, {.shine = 0}) +
                  shaded(box({-384, 412}, 176, 42, 20), metal, {.shine = 0});
  const Svg engine =
      shaded(polygon({{-170, 270}, {120, 270}, {190, 420}, {-240, 420}}, 24), metal,
             {.shine = 0, .markings = path("M-200 330H150M-220 374H170").stroke(metal.darker(0.25), 10)});
  // The pilot is out; a pot plant keeps watch.
  const Svg plant = (flower(0x5fd0a0, {14, -200}, daisy(7, 0xff9fc6, livery.lamp)).scaled(0.75).moved(24, 130))
                        .clipped(circle({}, 132));
  // Engine and legs go first, so that the body hides their upper ends. The plant is clipped to
  // 132, just inside the glass at 133.2, and has to move together with the porthole.
  return engine + leg.paired(-24) +
         shaded(body, livery.plate, {.light = 0.6, .shade = 0.06, .shine = 0, .markings = markings}) +
         (porthole(livery, 180) + plant).moved(-28, -104) + dial(livery).moved(-260, 30) + badge(livery).moved(206, 30);
}

}  // namespace

void addPaleSpacecraft(Sheet& sheet) {
  addTiles(sheet, spacecraftTiles(4), hull(kPale), TileMaterial::hull);
  addFittings(sheet, "detail", kPale);
  addInnerWalls(sheet);
  // The game shows it at 1.66 times its size, 10 units left of its body.
  sheet.frame("spacecraft", centred(558, 530), [] { return lander().moved(10, 0).scaled(1 / 1.66); });
}

// No inner walls here: their names and colours do not depend on the craft, so a second call would
// only repeat the same frames.
void addDarkSpacecraft(Sheet& sheet) {
  addTiles(sheet, spacecraftTiles(7), hull(kDark), TileMaterial::hull);
  addFittings(sheet, "ch7_detail", kDark);
}

}  // namespace bw::bake::scenery
