#pragma once

#include "bake/kit/kit.h"

// What is seen behind the land. All of it is dim and low in contrast.
namespace bw::bake::scenery {

// A sky is drawn at this size and stored smaller; the game stretches it over the screen.
constexpr double kSkyWidth = 2304;
constexpr double kSkyHeight = 1536;

void addSky(Sheet& sheet, const std::string& name, int storedWidth, Svg (*draw)());
Svg skyWash(const std::vector<Stop>& stops);
// The night of planets 1 and 4.
Svg orchidNight();
Svg starDust(int seed, double lowestY);

// A range of hills across the sky.
struct Ridge {
  double y = 0;
  double height = 100;
  double span = 400;  // From one rise or dip to the next.
  int seed = 0;

  double at(double x) const;
  Shape shape() const;
};
// Distant things sink into the mist at their feet.
Paint misty(Color color, double topY, Color mist, double footY);

enum class CloudForm { puffy, curly, streaky, drippy };
// The larger cloud floats low and the smaller one high.
void addClouds(Sheet& sheet, const std::string& large, const std::string& small, CloudForm form, Color color);

void addStars(Sheet& sheet, Color color);
Svg drawConstellation(const std::vector<Point>& stars, Color color);
// Each figure is a chain of stars in a box of 300 by 240.
void addConstellations(Sheet& sheet, const std::string& prefix, Color color,
                       const std::vector<std::vector<Point>>& figures);

enum class Surface { cratered, banded, spotted, continents };
struct Planet {
  double radius = 100;
  Color color;
  Color marks;
  Surface surface = Surface::cratered;
  Color ring = kWhite.alpha(0);
  double tilt = -18;
  Color haze;  // The sky that it is seen through.
};
Svg drawPlanet(const Planet& planet);
void addPlanet(Sheet& sheet, const std::string& name, const Planet& planet);

}  // namespace bw::bake::scenery
