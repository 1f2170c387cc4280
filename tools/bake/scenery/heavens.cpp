/*
 * Draws what stands behind the land: skies with hills, clouds, stars, constellations and planets.
 * The drawing functions build a picture in coordinates of its own, and the functions that take a
 * sheet pair it with a frame name, a canvas size and a closure that draws it at its stored scale.
 * Those closures hold copies, so they do not lean on the caller's variables. Scattered details
 * come from seeded dice, so the order of the rolls is part of the picture.
 */
#include "bake/scenery/heavens.h"

namespace bw::bake::scenery {
namespace {

// About 460 by 160, with its middle at (0, 0).
Shape cloudShape(CloudForm form, bool large) {
  switch (form) {
    case CloudForm::puffy:
      return large ? box({0, 42}, 440, 76, 38) + circle({-112, 8}, 58) + circle({-14, -6}, 78) + circle({98, 14}, 60)
                   : box({0, 42}, 400, 80, 40) + circle({-52, -2}, 80) + circle({70, 8}, 64);
    case CloudForm::curly:
      return circle({-170, 30}, 44) + circle({-100, 10}, 66) + circle({-6, large ? -4 : 8}, large ? 80 : 62) +
             circle({92, large ? 18 : -2}, large ? 60 : 78) + circle({170, 32}, 42) + ellipse({0, 48}, 170, 34);
    case CloudForm::streaky:
      return box({large ? -50 : 40, -44}, 220, 46, 23) + box({0, 0}, 450, 50, 25) +
             box({large ? 70 : -60, 44}, 250, 46, 23) + circle({large ? 100 : -110, -46}, 18);
    // Leaves the switch for the return below. There the body ends at y = 36 and the three upright
    // boxes reach down to 75, 85 and 59 as drips.
    case CloudForm::drippy: break;
  }
  return box({0, 4}, 430, 64, 32) + circle({large ? -80 : 70, -22}, 56) + ellipse({large ? 40 : -40, -26}, 84, 52) +
         box({-110, 40}, 40, 70, 20) + box({20, 40}, 48, 90, 24) + box({120, 34}, 34, 50, 17);
}

Svg drawCloud(CloudForm form, bool large, Color color) {
  const Shape shape = cloudShape(form, large);
  Svg cloud = shape.fill(vertical(color.lighter(0.35), color)) + rim(shape, {-4, -14}, color.darker(0.14));
  if (form == CloudForm::curly) {
    const Shape curl = path("M-34 14C-40-30 26-38 28-2C28 20-4 22-4 2");
    // The full-size curl lies on the biggest puff, at x = -6 in the large cloud and x = 92 in the
    // small one, so it must follow when cloudShape changes.
    cloud += (curl.moved(large ? -6 : 92, 0) + curl.scaled(0.7).moved(-100, 14)).stroke(color.darker(0.12), 7);
  }
  return cloud;
}

// On a planet of radius 100.
Svg surfaceMarks(const Planet& planet) {
  switch (planet.surface) {
    case Surface::cratered: {
      Svg marks;
      for (const Shape& crater : {ellipse({-34, -30}, 22, 21), ellipse({40, 12}, 27, 29), ellipse({-26, 48}, 15, 13),
                                  ellipse({28, -60}, 13, 10), ellipse({-76, 14}, 8, 12)}) {
        marks += crater.moved(1.5, 3).fill(planet.color.lighter(0.35)) + crater.fill(planet.marks);
      }
      return marks;
    }
    case Surface::banded:
      // The bands end at x = -110 and 110, outside the ball, so no end shows; drawPlanet clips the
      // rest.
      return path("M-110-62Q0-30 110-62").stroke(planet.marks, 15) +
             path("M-110-24Q0 12 110-24").stroke(planet.marks.alpha(0.6), 8) +
             path("M-110 14Q0 54 110 14").stroke(planet.marks, 24) +
             path("M-110 58Q0 92 110 58").stroke(planet.marks.alpha(0.6), 9);
    case Surface::spotted:
      return (box({-40, -52}, 110, 20, 10) + box({50, -18}, 130, 24, 12) + box({-56, 16}, 100, 18, 9) +
              box({20, 52}, 120, 22, 11) + circle({-40, -18}, 10) + circle({22, 17}, 8) + circle({40, -53}, 9))
          .fill(planet.marks);
    case Surface::continents: break;
  }
  return (blob({{-90, -40}, {-46, -76}, {-4, -58}, {-22, -28}, {-10, 4}, {-44, 20}, {-58, -8}}) +
          blob({{26, -6}, {58, -38}, {104, -16}, {92, 50}, {52, 72}, {46, 34}}) + pebble({-26, 64}, 18, 0.25, 3) +
          pebble({38, -70}, 11, 0.2, 4))
      .fill(planet.marks);
}

}  // namespace

void addSky(Sheet& sheet, const std::string& name, int storedWidth, Svg (*draw)()) {
  // The sky sizes are doubles, so the division keeps its fraction: 1344 gives 0.583 and a frame of
  // 1344 by 896.
  const double scale = storedWidth / kSkyWidth;
  sheet.frame(name, {storedWidth, static_cast<int>(kSkyHeight * scale)}, [=] { return draw().scaled(scale); });
}

Svg skyWash(const std::vector<Stop>& stops) {
  return rect(0, 0, kSkyWidth, kSkyHeight).fill(linear(stops));
}

Svg starDust(int seed, double lowestY) {
  Dice dice(seed);
  Svg dust;
  for (int i = 0; i < 70; ++i) {
    const Point at{dice.between(0, kSkyWidth), dice.between(0, lowestY)};
    // Stars dim on the way down: the factor falls from 1 at the top to 0.3 at lowestY, so a roll
    // of 0.4 halfway gives 0.26. lowestY is a divisor and must not be zero.
    const double brightness = dice.between(0.2, 0.5) * (1 - 0.7 * at.y / lowestY);
    dust += circle(at, dice.between(2, 3)).fill(kWhite.alpha(brightness));
  }
  return dust;
}

Svg orchidNight() {
  Dice dice(3);
  Svg nebula;
  for (int i = 0; i < 14; ++i) {
    const Point at{170 * i, 560 - 34 * i + dice.between(-90, 90)};
    nebula += glow(at, dice.between(220, 380), mix(Color(0x4f7ae8), 0xd66bd0, i / 13.0).alpha(0.13));
  }
  return skyWash({{0, 0x131746}, {0.36, 0x2b2872}, {0.58, 0x5a3a92}, {0.76, 0xb567ab}, {1, 0xe08fb4}}) + nebula +
         starDust(1, 950);
}

double Ridge::at(double x) const {
  // Rises and dips alternate; the noise only varies their size.
  const double along = x / span + seed * 0.37;
  // y grows downward, so a positive sum lifts the hill above its base line.
  return y - height * (0.55 * wave(along / 2) + 0.6 * noise(along * 0.8, seed));
}

Shape Ridge::shape() const {
  // The bottom corners come first, right then left, so that the crest can run from left to right
  // without crossing the outline. The step of 12 divides 2304 evenly, which puts the last point
  // exactly on the right edge.
  std::vector<Point> outline{{kSkyWidth, kSkyHeight}, {0, kSkyHeight}};
  for (int x = 0; x <= kSkyWidth; x += 12) outline.emplace_back(x, at(x));
  return polygon(outline);
}

Paint misty(Color color, double topY, Color mist, double footY) {
  return linearAt({{0, color}, {1, mist}}, {0, topY}, {0, footY});
}

void addClouds(Sheet& sheet, const std::string& large, const std::string& small, CloudForm form, Color color) {
  sheet.frame(large, centred(372, 144), [=] { return drawCloud(form, true, color).scaled(0.8); });
  sheet.frame(small, centred(270, 106), [=] { return drawCloud(form, false, color).scaled(0.58); });
}

void addStars(Sheet& sheet, Color color) {
  sheet.frame("star_type1", centred(48, 48), [=] { return glow({}, 22, color.alpha(0.4)) + sparkle({}, 19, color); });
  sheet.frame("star_type_2", centred(32, 32),
              [=] { return glow({}, 15, color.alpha(0.5)) + circle({}, 5).fill(color); });
}

Svg drawConstellation(const std::vector<Point>& stars, Color color) {
  Shape chain;
  Svg lights;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    chain.lineTo(stars[i]);
    lights += glow(stars[i], 15, color.alpha(0.35)) +
              (i % 3 == 1 ? sparkle(stars[i], 13, color) : circle(stars[i], 4.5).fill(color));
  }
  return chain.stroke(color.alpha(0.2), 3) + lights.faded(0.7);
}

void addConstellations(Sheet& sheet, const std::string& prefix, Color color,
                       const std::vector<std::vector<Point>>& figures) {
  int number = 0;
  for (const std::vector<Point>& stars : figures) {
    // The closure copies the points themselves, since the list may end with the call. The margin
    // of 16 around the box holds the glows of radius 15.
    sheet.frame(prefix + std::to_string(++number), {332, 272, 16, 16}, [=] { return drawConstellation(stars, color); });
  }
}

Svg drawPlanet(const Planet& planet) {
  const Shape ball = circle({}, 100);
  // Only the marks are tilted. Highlight and rim are added afterwards, so the light keeps its side
  // whatever the tilt.
  const Svg globe = ball.fill(lit(planet.color)) + surfaceMarks(planet).rotated(planet.tilt).clipped(ball) +
                    ball.fill(radial({{0, kWhite.alpha(0.25)}, {0.5, kWhite.alpha(0)}}, {0.3, 0.25}, 0.8)) +
                    rim(ball, {-16, -14}, planet.haze.darker(0.25).alpha(0.35));
  Svg drawn = circle({}, 122).fill(radial({{0.78, planet.color.alpha(0.3)}, {1, planet.color.alpha(0)}})) + globe;
  if (planet.ring.a > 0) {
    const auto half = [&](double from) {
      // One degree more than half a turn makes the two halves overlap instead of leaving a seam.
      return (arc({}, 166, from, from + 181).scaled(1, 0.24).stroke(planet.ring, 10) +
              arc({}, 142, from, from + 181).scaled(1, 0.19).stroke(mix(planet.ring, planet.color, 0.5), 5))
          .rotated(planet.tilt);
    };
    // The upper half goes behind the ball and the lower half in front, so the ring passes around
    // it.
    drawn = half(180) + drawn + half(0);
  }
  return drawn.washed(planet.haze, 0.2).scaled(planet.radius / 100);
}

void addPlanet(Sheet& sheet, const std::string& name, const Planet& planet) {
  // Rounded down before doubling, so the size stays even. Radius 118 gives 148 and a height of
  // 296, or with a ring 207 and a width of 414. The factors must cover the halo at 1.22 and the
  // ring's outer edge at 1.71.
  const int height = 2 * static_cast<int>(planet.radius * 1.26);
  const int width = planet.ring.a > 0 ? 2 * static_cast<int>(planet.radius * 1.76) : height;
  sheet.frame(name, centred(width, height), [planet] { return drawPlanet(planet); });
}

}  // namespace bw::bake::scenery
