/*
 * Lists the sounds of the menus, built from wooden knocks, glass, plucks, bubbles and rushes of
 * air. Each recipe goes through one local helper that adds the folder and the file ending and
 * passes the loudness on to oneShot.
 */
#include <string>

#include "bake/effects/recipes.h"

namespace bw::bake::effects {
namespace {

// A little tune of wooden knocks, `gap` seconds apart.
Wave knocks(std::initializer_list<double> pitches, double gap, double force, int seed) {
  Wave tune;
  double at = 0;
  for (const double hertz : pitches) {
    // Each knock takes the next seed, so repeated pitches would still differ. The gap runs from
    // start to start: at 0.09 s a knock of force 0.45, about 0.23 s long, overlaps the next.
    add(tune, woodKnock(hertz, force, seed++), at);
    at += gap;
  }
  return tune;
}

}  // namespace

void addMenus(Catalogue& catalogue) {
  const std::string menus = "zSounds/";
  const auto menu = [&](const std::string& name, double lufs, auto recipe) {
    oneShot(catalogue, menus + name + ".mp3", lufs, recipe);
  };

  menu("tick3", kSoftLufs, [] { return woodKnock(880, 0.3, 501); });
  menu("tick3-low", kSoftLufs, [] { return woodKnock(587, 0.35, 502); });
  menu("level_tick", kLufs, [] { return sum({{woodKnock(659, 0.5, 503), 1}, {glassTing(1319, 0.35, 0.3), 0.25}}); });
  menu("home_back", kLufs, [] { return knocks({784, 587}, 0.09, 0.45, 504); });
  menu("home_play", kLufs, [] {
    Wave go;
    double at = 0;
    for (const double hertz : {392.0, 494.0, 587.0, 784.0}) {
      add(go, pluck(hertz, 0.7, 0.5, static_cast<int>(hertz)), at, 0.8);
      at += 0.07;
    }
    // The glass enters just after the last pluck, at 0.21 s, and an octave above it.
    add(go, glassTing(1568, 0.8, 0.3), 0.22, 0.2);
    return go;
  });
  menu("white_popup", kLufs, [] {
    Wave open = shaped(whoosh(0.3, glide(600, 2400, 0.28), 1.4, 505), swell(0.08, 0.1, 0.12));
    add(open, bubble(523, 0.12, 1.5), 0.2, 0.6);
    return open;
  });
  menu("close", kLufs, [] {
    Wave shut = shaped(whoosh(0.25, glide(2200, 600, 0.22), 1.4, 506), swell(0.03, 0.1, 0.12));
    // Falls where the popup's bubble rises: 392 to about 274 Hz, against 523 to about 785.
    add(shut, bubble(392, 0.1, 0.7), 0.16, 0.6);
    return shut;
  });
  menu("next_prev", kSoftLufs, [] {
    Wave flick = shaped(whoosh(0.16, glide(1200, 2600, 0.15), 1.1, 507), swell(0.02, 0.06, 0.08));
    add(flick, woodKnock(740, 0.25, 508), 0.1, 0.6);
    return flick;
  });
  // No: two low, padded bumps that fall, kind rather than scolding.
  menu("error", kLufs, [] { return sum({{knocks({392, 294}, 0.14, 0.5, 509), 1}, {rubberBump(200, 0.4, 511), 0.4}}); });
}

}  // namespace bw::bake::effects
