/*
 * Makes the sound of materials being struck, squashed or brushed, and of air, bubbles and voices.
 * The struck solids send a very short push through a bank of ringing modes, while the soft ones
 * shape tones and noise directly; many then add a low thump and a short contact noise. Layers are
 * mostly normalized before they are summed, so the weights in a sum are the real balance. The
 * results are normalized too, so force changes length, colour and mix, and the final level is left
 * to the caller. Noise layers take neighbouring seeds, so that they differ from one another.
 */
#include "bake/effects/materials.h"

#include <cmath>

namespace bw::bake::synth {
namespace {

// Ratios of the modes of a short wooden bar, of a metal plate and of a glass bowl.
const std::vector<double> kWood{1, 2.58, 4.32, 6.1};
const std::vector<double> kPlate{1, 1.59, 2.14, 2.3, 2.65, 2.92, 3.5};
// Widely spaced ratios, for metalTing: a 784 Hz note also rings near 2164, 4234 and 7001 Hz.
const std::vector<double> kBar{1, 2.76, 5.4, 8.93};
const std::vector<double> kBowl{1, 2.32, 4.25, 6.63, 9.38};

// A low push that softens the landing: the body giving way.
Wave thump(double hertz, double force, double seconds) {
  // The pitch falls to hertz in the first half and then holds. At full force it starts 1.7 times
  // higher, so 100 Hz begins at 170 Hz.
  Wave body = tone(seconds, glide(hertz * (1.3 + 0.4 * force), hertz, seconds * 0.5), {1, 0.5, 0.3, 0.15, 0.08});
  return normalized(shape(body, strikeEnvelope(0.004, seconds)));
}

Wave burst(double seconds, double attack, double hertz, int seed) {
  return normalized(shaped(filtered(noise(seconds, seed), Pass::low, steady(hertz)), strikeEnvelope(attack, seconds)));
}

// The sound of the surfaces meeting, where small speakers and ears hear best: a short band of noise.
Wave contact(double hertz, double seconds, int seed) {
  Wave slap = filtered(noise(seconds, seed), Pass::band, glide(hertz * 1.3, hertz, seconds), 1.2);
  return normalized(shape(slap, strikeEnvelope(0.002, seconds)));
}

}  // namespace

Wave woodKnock(double hertz, double force, int seed) {
  const double seconds = 0.18 + 0.12 * force;
  // A harder hit is a shorter push, 1.4 ms at force 0 and 0.7 ms at force 1, which excites the
  // high modes more.
  Wave push = strike(0.0014 - 0.0007 * force, seconds);
  add(push, burst(0.015, 0.001, 2500 + 2000 * force, seed), 0, 0.04);
  return normalized(sum({{normalized(ring(push, modesOf(hertz, kWood, 0.12 + 0.1 * force, 1.0))), 1},
                         {contact(hertz * 3, 0.02, seed + 1), 0.15 + 0.1 * force},
                         {thump(hertz / 2, force, 0.08 + 0.06 * force), 0.2}}));
}

Wave metalBox(double hertz, double force, int seed) {
  const double seconds = 0.35 + 0.4 * force;
  Wave push = strike(0.0018 - 0.0008 * force, seconds);
  add(push, burst(0.03, 0.002, 1800 + 1500 * force, seed), 0, 0.04);
  std::vector<Mode> modes = modesOf(hertz, kPlate, 0.25 + 0.35 * force, 0.5);
  // Shifts each mode by at most one percent, by an amount that depends on the seed and on the
  // mode's own pitch. Boxes with different seeds differ slightly, and the same seed gives the same
  // box again.
  for (Mode& mode : modes) mode.hertz *= 1 + 0.01 * std::sin(seed * 7.1 + mode.hertz);
  return normalized(sum({{normalized(ring(push, modes)), 1},
                         {contact(1400 + 600 * force, 0.03, seed + 1), 0.2 + 0.15 * force},
                         {thump(hertz * 0.4, force, 0.1 + 0.08 * force), 0.35 + 0.3 * force}}));
}

Wave metalTing(double hertz, double ringSeconds, double force) {
  // The push is a tenth longer than the ring, which leaves room for the tail. There is no seed
  // here: equal arguments give the same sound.
  const Wave push = strike(0.0012 - 0.0005 * force, ringSeconds * 1.1);
  return normalized(ring(push, modesOf(hertz, kBar, ringSeconds, 0.7)));
}

Wave glassTing(double hertz, double ringSeconds, double force) {
  const Wave push = strike(0.0014 - 0.0006 * force, ringSeconds * 1.1);
  return normalized(ring(push, modesOf(hertz, kBowl, ringSeconds, 0.9)));
}

Wave rubberBump(double hertz, double force, int seed) {
  const double seconds = 0.16 + 0.14 * force;
  // The sag deepens with force: from 1.05 down to 0.8 of hertz at a touch, from 1.15 down to 0.7
  // at full force. A 330 Hz bump at force 1 slides from about 380 to 231 Hz.
  Wave body = tone(seconds, glide(hertz * (1.05 + 0.1 * force), hertz * (0.8 - 0.1 * force), seconds * 0.6),
                   {1, 0.6, 0.4, 0.25, 0.15, 0.08});
  shape(body, strikeEnvelope(0.006 - 0.003 * force, seconds));
  Wave puff = burst(0.06 + 0.04 * force, 0.004, 700 + 900 * force, seed);
  return normalized(sum({{normalized(body), 1},
                         {puff, 0.15 + 0.15 * force},
                         {contact(900 + 700 * force, 0.04 + 0.03 * force, seed + 1), 0.3 + 0.3 * force}}));
}

Wave cakeSquash(double force, int seed) {
  const double seconds = 0.2 + 0.15 * force;
  // A harder landing squashes more of the sponge at once: its sound starts higher and brighter, and settles higher.
  Wave squash =
      filtered(noise(seconds, seed), Pass::band, glide(700 + 1600 * force, 240 + 260 * force, seconds * 0.7), 1.4);
  shape(squash, strikeEnvelope(0.008, seconds));
  // The cream settles too, a little sooner than the sponge.
  Wave cream = squelch(seconds, 800 + 1400 * force, 30, seed + 1);
  shape(cream, strikeEnvelope(0.01, seconds * 0.8));
  return normalized(sum({{thump(100 + 60 * force, force, seconds * 0.6), 0.6},
                         {normalized(squash), 0.8 + 0.2 * force},
                         {normalized(cream), 0.3}}));
}

Wave cheeseThud(double hertz, double force, int seed) {
  const double seconds = 0.12 + 0.1 * force;
  Wave push = strike(0.003 - 0.001 * force, seconds);
  add(push, burst(0.03, 0.003, 1200 + 800 * force, seed), 0, 0.05);
  // Force lowers the modes by up to a quarter, which tempers callers that raise hertz with it: 338
  // Hz at force 0.3 rings near 313, and 520 Hz at force 1 rings at 390.
  const std::vector<Mode> modes = modesOf(hertz * (1 - 0.25 * force), {1, 1.7, 2.9, 4.1}, 0.07 + 0.05 * force, 0.8);
  return normalized(sum({{normalized(ring(push, modes)), 1},
                         {contact(800 + 400 * force, 0.03, seed + 1), 0.25},
                         {thump(hertz * (0.5 - 0.1 * force), force, seconds * 0.8), 0.4}}));
}

Wave gooSplat(double force, int seed) {
  const double seconds = 0.25 + 0.15 * force;
  Wave splat = squelch(seconds, 600 + 300 * force, 18 + 10 * force, seed);
  shape(splat, strikeEnvelope(0.006, seconds));
  Wave drop = bubble(260 + 80 * force, 0.09, 1.6);
  return normalized(sum({{splat, 1}, {drop, 0.4}, {thump(80, force, 0.15), 0.6}}));
}

Wave grassThud(double hertz, double force, int seed) {
  const double seconds = 0.25 + 0.1 * force;
  Wave blades = filtered(crackle(seconds, 900 + 900 * force, 3200, seed), Pass::high, steady(1500));
  shape(blades, strikeEnvelope(0.01, seconds * 0.8));
  Wave swish = filtered(noise(seconds, seed + 1), Pass::band, glide(2600, 1400, seconds), 0.9);
  shape(swish, strikeEnvelope(0.006, seconds * 0.6));
  // hertz reaches only the thump; the blades and the swish keep their own bands for whatever
  // lands.
  return normalized(sum({{thump(hertz, force, 0.14 + 0.08 * force), 0.7},
                         {normalized(blades), 0.7},
                         {normalized(swish), 0.3 + 0.15 * force}}));
}

Wave bubble(double hertz, double seconds, double climb) {
  // A climb below 1 makes the bubble fall instead: 392 Hz with 0.7 ends near 274 Hz.
  Wave blip = tone(seconds, glide(hertz, hertz * climb, seconds), {1, 0.08});
  return normalized(shape(blip, strikeEnvelope(0.003, seconds)));
}

Wave whoosh(double seconds, const Curve& hertz, double resonance, int seed) {
  // No envelope is applied, so the noise starts and stops at full level unless the caller shapes
  // it.
  return normalized(filtered(filtered(noise(seconds, seed), Pass::band, hertz, resonance), Pass::low, steady(6000)));
}

Wave squelch(double seconds, double hertz, double speed, int seed) {
  const Curve darting = [=](double t) {
    // The exponent stays within 0.9 either way, so the band keeps between about 0.54 and 1.87
    // times hertz and never reaches zero. The slower sine varies how far each dart goes, and the
    // seed shifts both.
    return hertz * std::pow(2.0, 0.9 * std::sin(2 * 3.14159 * speed * t + seed) * std::sin(7.3 * t + seed * 0.3));
  };
  return normalized(filtered(noise(seconds, seed), Pass::band, darting, 4));
}

Wave voiced(double seconds, const Curve& hertz, Vowel from, Vowel to, double breath, int seed) {
  std::vector<double> partials;
  for (int k = 1; k <= 24; ++k) partials.push_back(1.0 / k);
  Wave source = tone(seconds, sway(hertz, 0.012, 5.5), partials);
  // Breath joins the source before the formants, so it takes on the same mouth shape as the tone.
  add(source, noise(seconds, seed), 0, breath);
  Wave voice;
  const auto formant = [&](double Vowel::*which, double gain) {
    // Each formant filters the same source on its own and is added to the voice, so the three
    // peaks do not cut into one another.
    const Curve corner = ramp(from.*which, to.*which, seconds);
    add(voice, filtered(source, Pass::band, corner, 6), 0, gain);
  };
  formant(&Vowel::f1, 1);
  formant(&Vowel::f2, 0.5);
  formant(&Vowel::f3, 0.2);
  return normalized(voice);
}

}  // namespace bw::bake::synth
