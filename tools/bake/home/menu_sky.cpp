/*
 * Fills one sheet of the catalogue with the parts of a night sky: a gradient backdrop, clouds,
 * star figures, planets and small stars. The helpers hold the geometry, and addMenuSky pairs a
 * frame name and canvas size with a callable that returns the drawing. The cloud and small star
 * drawings are laid out around the origin and so use centred(), while the backdrop and the star
 * figures count from a corner.
 */
#include "bake/home/home.h"
#include "bake/scenery/heavens.h"

namespace bw::bake::home {
namespace {

using scenery::Planet;
using scenery::Surface;

constexpr Color kHaze = 0x352c7c;
constexpr Canvas kSky{256, 768};

// Drawn at the size of the screen. The narrow frame is stretched over it, so it holds nothing sharp.
Svg sky() {
  const Svg wash =
      rect(0, 0, 2048, 1536).fill(linear({{0, 0x141848}, {0.4, 0x2b2872}, {0.72, 0x58399a}, {1, 0xb062ab}})) +
      glow({}, 420, Color(0x4f8fe8).alpha(0.26)).scaled(2.2, 0.7).rotated(-18).moved(380, 520) +
      glow({}, 400, Color(0xd66bd0).alpha(0.24)).scaled(2, 0.7).rotated(-18).moved(1720, 640);
  // The two factors differ: 256 / 2048 is 0.125 and 768 / 1536 is 0.5, so shapes come out four
  // times narrower than drawn.
  return wash.scaled(kSky.width / 2048.0, kSky.height / 1536.0);
}

// Shown at twice this size, so it is no more than a veil.
Svg cloud(const Shape& shape) {
  // The puffs arrive joined as one shape and are filled once. Filled one by one, these translucent
  // colours would show darker overlaps.
  return shape.fill(vertical(Color(0xe6d8ff).alpha(0.17), Color(0xc9b0ff).alpha(0.07)));
}

// The main box ends at x = 280 and the small one starts at 288, which leaves a loose puff at the
// right.
Shape longCloud() {
  return box({0, 62}, 560, 72, 36) + circle({-150, 30}, 56) + circle({-52, -2}, 80) + circle({62, 22}, 62) +
         circle({150, 44}, 42) + box({316, 78}, 56, 34, 17);
}

Shape shortCloud() {
  return box({20, 56}, 420, 68, 34) + circle({-60, 14}, 58) + circle({48, -2}, 74) + circle({140, 36}, 40) +
         box({-246, 72}, 72, 32, 16);
}

void addPlanet(Sheet& sheet, const std::string& name, int side, const Planet& planet) {
  // Captured by copy, since callers pass a temporary that ends with the call.
  sheet.frame(name, centred(side, side), [planet] { return scenery::drawPlanet(planet); });
}

// A kite, a whale, a crown and a key.
void addConstellations(Sheet& sheet) {
  const auto add = [&](const std::string& name, Canvas canvas, const std::vector<Point>& stars) {
    sheet.frame(name, canvas, [stars] { return scenery::drawConstellation(stars, 0xdcd4ff); });
  };
  // A list repeats a point where its figure returns to it: const_1 comes back to {88, 132}, and
  // const_2 ends where it began.
  add("const_1", {206, 211}, {{20, 192}, {62, 176}, {88, 132}, {92, 44}, {180, 22}, {170, 108}, {88, 132}});
  add("const_2", {317, 273},
      {{226, 170}, {296, 82}, {240, 40}, {220, 110}, {120, 90}, {34, 126}, {26, 204}, {126, 250}, {226, 170}});
  add("const_3", {271, 252}, {{56, 228}, {20, 84}, {90, 132}, {128, 24}, {180, 122}, {250, 64}, {222, 208}, {56, 228}});
  add("const_4", {337, 221}, {{124, 96}, {84, 24}, {20, 64}, {50, 136}, {124, 96}, {232, 124}, {314, 146}, {298, 200}});
}

}  // namespace

void addMenuSky(Catalogue& catalogue) {
  Sheet& sheet = catalogue.sheet("zImages/common");
  sheet.frame("main_background", kSky, sky);
  sheet.frame("cloud1", centred(712, 232), [] { return cloud(longCloud()); });
  sheet.frame("cloud2", centred(594, 232), [] { return cloud(shortCloud()); });
  addConstellations(sheet);
  // Fields left out, here the surface and the ring, keep the defaults of Planet.
  addPlanet(sheet, "planet_yellow", 566, {.radius = 190, .color = 0xffc85e, .marks = 0xe89a48, .haze = kHaze});
  addPlanet(sheet, "planet_cyan", 407,
            {.radius = 150, .color = 0x4fd0e0, .marks = 0x9cf0e4, .surface = Surface::banded, .haze = kHaze});
  addPlanet(sheet, "planet_purple", 453,
            {.radius = 128,
             .color = 0xb57af0,
             .marks = 0xe0a8f8,
             .surface = Surface::spotted,
             .ring = 0xffb8dc,
             .haze = kHaze});
  sheet.frame("star_type1", centred(30, 30), [] { return glow({}, 14, kWhite.alpha(0.7)) + sparkle({}, 15); });
  sheet.frame("star_type_2", centred(18, 18), [] { return glow({}, 9, kWhite) + circle({}, 4.5).fill(kWhite); });
}

}  // namespace bw::bake::home
