#include <array>
#include <cmath>
#include <string>

#include "bake/effects/recipes.h"

namespace bw::bake::effects {
namespace {

double semitones(double hertz, double steps) {
  return hertz * std::pow(2.0, steps / 12);
}

// A soap bubble bursting: a quick bright blip over a puff of air.
Wave soapPop(double hertz, double airiness, int seed) {
  Wave puff = shaped(whoosh(0.08, glide(3500, 1800, 0.08), 0.8, seed), strikeEnvelope(0.002, 0.06));
  return sum({{bubble(hertz, 0.09, 1.8), 1}, {puff, airiness}, {glassTing(hertz * 2, 0.12, 0.3), 0.12}});
}

// The big monster's jaw: a low grumble that ends on a padded snap of teeth.
Wave chomp(double hertz, Vowel vowel, int seed) {
  Wave growl = shaped(voiced(0.34, glide(hertz * 1.2, hertz, 0.3), kMm, vowel, 0.08, seed), swell(0.06, 0.14, 0.14));
  add(growl, woodKnock(hertz * 2.6, 0.5, seed + 1), 0.3, 0.7);
  add(growl, woodKnock(hertz * 2.2, 0.3, seed + 2), 0.42, 0.4);
  return growl;
}

// A giant's voice: slow and low, with a lot of chest.
Wave giantVoice(double seconds, const Curve& hertz, Vowel from, Vowel to, int seed) {
  Wave voice = voiced(seconds, hertz, from, to, 0.05, seed);
  add(voice, tone(seconds, [hertz](double t) { return hertz(t) / 2; }, {1, 0.3}), 0, 0.15);
  return shape(voice, swell(0.08, seconds - 0.3, 0.22));
}

Wave laugh(double hertz, int count, double spacing, int seed) {
  Wave laughter;
  for (int i = 0; i < count; ++i) {
    const double pitch = hertz * (1 - 0.05 * i);
    add(laughter, giantVoice(0.26, glide(pitch * 1.1, pitch, 0.2), kOh, kAh, seed + i), i * spacing);
  }
  return laughter;
}

Wave footfall(double hertz, double weight, int seed) {
  Wave fall = sum({{grassThud(hertz, weight, seed), 1}, {rubberBump(hertz * 0.7, weight, seed + 1), 0.6}});
  add(fall, filtered(noise(0.5, seed + 2), Pass::low, steady(120)), 0, 0.3);
  return shape(fall, strikeEnvelope(0.01, 0.5));
}

}  // namespace

void addSharedBlockSounds(Catalogue& catalogue) {
  const auto shared = [&](const std::string& name, double lufs, auto recipe) {
    oneShot(catalogue, kShared + name + ".mp3", lufs, recipe);
  };

  // Bubbles are popped one after another, so each of the four climbs a step of a chord above the last.
  constexpr double kPopRoot = 520;
  for (int i = 0; i < 4; ++i) {
    const double steps = std::array{0, 4, 7, 12}[i];
    shared("pop" + std::to_string(i + 1), kLufs, [=] { return soapPop(semitones(kPopRoot, steps), 0.25, 100 + i); });
    // An empty bubble gives only its air, with a faint low blip.
    shared("pop_empty" + std::to_string(i + 1), kSoftLufs, [=] {
      Wave air = shaped(whoosh(0.14, glide(2400 + 300 * i, 900, 0.12), 1.2, 110 + i), strikeEnvelope(0.004, 0.12));
      return sum({{air, 1}, {bubble(semitones(kPopRoot / 2, steps), 0.07, 1.5), 0.5}});
    });
  }
  shared("pop_big", kHardLufs, [] {
    Wave pop = soapPop(330, 0.5, 120);
    add(pop, soapPop(660, 0.2, 121), 0.03, 0.5);
    add(pop, shaped(whoosh(0.4, glide(1200, 4000, 0.35), 1.5, 122), swell(0.02, 0.05, 0.3)), 0, 0.3);
    return pop;
  });

  // A rainbow chimes: five different runs of glass notes over one pentatonic scale.
  const std::array<std::array<int, 4>, 5> runs{
      {{0, 4, 7, 12}, {2, 7, 9, 14}, {12, 9, 7, 4}, {4, 9, 12, 16}, {0, 7, 4, 9}}};
  for (int r = 0; r < 5; ++r) {
    shared("rainbow_" + std::to_string(r + 1), kLufs, [run = runs[r]] {
      Wave chime;
      for (int i = 0; i < 4; ++i)
        add(chime, glassTing(semitones(784, run[i]), 0.9, 0.5 - 0.08 * i), i * 0.085, 1 - 0.12 * i);
      return chime;
    });
  }

  // A drop of goo lands in a pool: a plop and a wet smack.
  for (int d = 0; d < 4; ++d) {
    shared("goo_drop" + std::to_string(d + 1), kSoftLufs, [d] {
      const double pitch = std::array{300.0, 360.0, 270.0, 410.0}[d];
      return sum({{bubble(pitch, 0.12, 2.2), 1}, {gooSplat(0.1, 130 + d), 0.5}});
    });
  }

  for (int m = 0; m < 4; ++m) {
    shared("black_monster" + std::to_string(m + 1), kLufs, [m] {
      return chomp(std::array{92.0, 104.0, 84.0, 98.0}[m], std::array{kAh, kOh, kEh, kOo}[m], 140 + m * 5);
    });
  }

  shared("bigfoot_groan", kLufs, [] {
    return giantVoice(
        1.3, [](double t) { return 95 * (1 + 0.12 * std::sin(3.14159 * t / 1.3)) - 20 * t; }, kOh, kAh, 150);
  });
  shared("bigfoot_laugh1", kLufs, [] { return laugh(120, 4, 0.24, 160); });
  shared("bigfoot_laugh2", kLufs, [] { return laugh(105, 3, 0.3, 170); });
  shared("bigfoot_step1", kLufs, [] { return footfall(60, 1.0, 180); });
  shared("bigfoot_step2", kLufs, [] { return footfall(52, 0.9, 190); });
}

}  // namespace bw::bake::effects
