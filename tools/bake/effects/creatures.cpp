#include <array>
#include <cmath>
#include <string>

#include "bake/effects/recipes.h"

namespace bw::bake::effects {
namespace {

constexpr double kTurn = 2 * 3.14159265358979;

// Teeth sinking into cheese: a soft crunch of crumbs over a dull bite.
Wave cheeseBite(double hertz, int chunks, double gap, int seed) {
  Wave bite;
  for (int i = 0; i < chunks; ++i) {
    Wave crunch = filtered(crackle(0.09, 900, 1900 - 250 * i, seed + i), Pass::low, steady(3000));
    shape(crunch, strikeEnvelope(0.004, 0.08));
    add(bite, crunch, i * gap, 1 - 0.25 * i);
    add(bite, cheeseThud(hertz * (1 + 0.2 * i), 0.25, seed + 10 + i), i * gap, 0.45);
  }
  add(bite, voiced(0.2, glide(hertz, hertz * 0.9, 0.2), kMm, kMm, 0.02, seed + 20), 0.02, 0.15);
  return bite;
}

// The cheese monster's steps, two to a loop: padded feet and a shuffle in between.
Wave pitterPatter(double total, double period) {
  Wave walk =
      normalized(filtered(repeated(noise(period, 301), 3), Pass::band, sway(steady(420), 0.3, 2 / period), 0.7));
  shape(walk, [period](double t) { return 0.04 + 0.03 * std::cos(kTurn * 2 * t / period); });
  for (int step = 0; step * period / 2 < total; ++step) {
    const bool left = step % 2 == 0;
    add(walk, rubberBump(left ? 220 : 200, 0.25, left ? 302 : 303), period / 4 + step * period / 2, 0.8);
  }
  walk.resize(framesIn(total));
  return walk;
}

// Something big and fleshy rubbing along the floor.
Wave fleshRub(double total, double period) {
  const Curve corner = [period](double t) {
    return 420 * std::pow(2.0, 0.5 * std::sin(kTurn * 2 * t / period) + 0.25 * std::sin(kTurn * 5 * t / period));
  };
  Wave rub = filtered(repeated(noise(period, 311), 3), Pass::band, corner, 3);
  add(rub, filtered(repeated(noise(period, 312), 3), Pass::low, steady(160)), 0, 0.8);
  shape(rub, sway(steady(1), 0.3, 3 / period));
  rub.resize(framesIn(total));
  return rub;
}

// A happy little hum with a pitch that moves as `contour` says, over 0 to 1.
Wave hum(double seconds, double hertz, const std::function<double(double)>& contour, Vowel opens, int seed) {
  Wave voice = voiced(
      seconds, [=](double t) { return hertz * contour(t / seconds); }, kMm, opens, 0.03, seed);
  return shape(voice, swell(0.04, seconds - 0.14, 0.1));
}

Wave lick(double seconds, double from, double to, int seed) {
  Wave slurp =
      shaped(filtered(noise(seconds, seed), Pass::band, glide(from, to, seconds), 5), swell(0.03, seconds - 0.1, 0.07));
  add(slurp, squelch(seconds, (from + to) / 2, 12, seed + 1), 0, 0.5);
  add(slurp, bubble(to / 3, 0.06, 1.6), seconds - 0.05, 0.4);
  return slurp;
}

}  // namespace

void addCreatures(Catalogue& catalogue) {
  for (int b = 0; b < 3; ++b) {
    oneShot(catalogue, "blocks/cheese/mySounds/ch_monster_bite" + std::to_string(b + 1) + ".mp3", kLufs, [b] {
      return cheeseBite(std::array{200.0, 240.0, 170.0}[b], std::array{2, 3, 2}[b], std::array{0.085, 0.07, 0.12}[b],
                        320 + 30 * b);
    });
  }

  const std::string cheeseMonster = "blocks/cheeseMonster/mySounds/";
  catalogue.sound(cheeseMonster + "ch_monster_walk.wav",
                  [] { return finishLoop(0.8, kSoftLufs, [](double t) { return pitterPatter(t, 0.8); }); });
  oneShot(catalogue, cheeseMonster + "ch_monster_lick.mp3", kLufs, [] { return lick(0.4, 600, 1700, 331); });
  oneShot(catalogue, cheeseMonster + "ch_monster_smile1.mp3", kLufs, [] {
    return hum(
        0.45, 220, [](double x) { return 1 + 0.5 * x * x; }, kAh, 341);
  });
  oneShot(catalogue, cheeseMonster + "ch_monster_smile2.mp3", kLufs, [] {
    return hum(
        0.55, 240, [](double x) { return 1 + 0.4 * std::sin(3.14159 * x); }, kEh, 342);
  });
  oneShot(catalogue, cheeseMonster + "ch_monster_smile3.mp3", kLufs, [] {
    Wave giggle = hum(
        0.18, 300, [](double x) { return 1 + 0.15 * x; }, kEh, 343);
    add(giggle,
        hum(
            0.22, 340, [](double x) { return 1 + 0.2 * x; }, kAh, 344),
        0.2);
    return giggle;
  });
  for (int f = 0; f < 2; ++f) {
    oneShot(catalogue, cheeseMonster + "ch_monster_falls" + std::to_string(f + 1) + ".mp3", kLufs, [f] {
      Wave whoa = hum(
          0.5, 330 - 40 * f, [](double x) { return 1 - 0.45 * x; }, f == 0 ? kOh : kAh, 351 + f);
      add(whoa, cheeseThud(f == 0 ? 200 : 260, 0.8, 353 + f), 0.48);
      add(whoa, rubberBump(f == 0 ? 120 : 150, 0.6, 355 + f), 0.48, 0.5);
      if (f == 1) add(whoa, cheeseThud(300, 0.3, 357), 0.68, 0.5);
      return whoa;
    });
  }

  catalogue.sound("blocks/elevMonster/mySounds/elevator_drag.mp3",
                  [] { return finishLoop(1.3, kSoftLufs, [](double t) { return fleshRub(t, 1.3); }); });

  const std::string goo = "blocks/gooMonster/mySounds/";
  oneShot(catalogue, goo + "goo_monster_jumpeat.mp3", kHardLufs, [] {
    Wave gulp = gooSplat(0.6, 361);
    add(gulp, voiced(0.35, glide(160, 90, 0.3), kAh, kOo, 0.05, 362), 0.08, 0.5);
    add(gulp, bubble(200, 0.15, 2.2), 0.3, 0.6);
    add(gulp, gooSplat(1.0, 363), 0.35);
    return gulp;
  });
  for (int m = 0; m < 3; ++m) {
    oneShot(catalogue, goo + "goo_monster_smallmove" + std::to_string(m + 1) + ".mp3", kSoftLufs, [m] {
      Wave hop = gooSplat(0.15 + 0.1 * m, 370 + m);
      add(hop, bubble(std::array{240.0, 290.0, 210.0}[m], 0.08, 1.7), 0.02, 0.5);
      return hop;
    });
  }
  for (int t = 0; t < 2; ++t) {
    oneShot(catalogue, goo + "goo_monster_tongue" + std::to_string(t + 1) + ".mp3", kLufs, [t] {
      Wave flick = shaped(whoosh(0.16, glide(900, 2600, 0.15), 2, 380 + t), swell(0.02, 0.08, 0.06));
      add(flick, lick(0.25 + 0.05 * t, 1500, 700 - 100 * t, 382 + t), 0.12);
      return flick;
    });
  }
}

}  // namespace bw::bake::effects
