#pragma once

#include <functional>
#include <vector>

#include "bake/core/media.h"

// A small kit for the effects: sources, envelopes, filters and resonant bodies, all mono at one rate. Everything is
// worked out from its arguments and a seed, so the same call gives the same samples.
namespace bw::bake::synth {

inline constexpr int kRate = 44100;

// A mono signal at `kRate`.
using Wave = std::vector<double>;
// A value that moves with the seconds since the sound began.
using Curve = std::function<double(double seconds)>;

size_t framesIn(double seconds);

// ---- Curves

Curve steady(double value);
// From `from` to `to` in `seconds`, evenly in ratio (for pitches and corners), then holding.
Curve glide(double from, double to, double seconds);
// The same, evenly in value.
Curve ramp(double from, double to, double seconds);
// `centre` swayed by up to `depth` of itself, `hertz` times a second.
Curve sway(Curve centre, double depth, double hertz);

// ---- Envelopes, as gain curves

// Rises softly over `attack` and dies away by 60 dB over `ring`.
Curve strikeEnvelope(double attack, double ring);
// Rises over `attack`, holds, and falls over `release`; 0 outside.
Curve swell(double attack, double hold, double release);

// ---- Sources

Wave noise(double seconds, int seed);
// `count` equal lengths of `wave` end to end; the material of a loop.
Wave repeated(const Wave& wave, int count);
// Harmonic partials of a moving pitch: `partials[k]` is the gain of the (k + 1)th.
Wave tone(double seconds, const Curve& hertz, const std::vector<double>& partials = {1});
// Single samples of random size at random moments, about `perSecond` of them.
Wave grains(double seconds, double perSecond, int seed);
// Soft random ticks, about `perSecond` of them, each a tiny filtered grain: rustle, crumbs, rattle.
Wave crackle(double seconds, double perSecond, double hertz, int seed);

// ---- Shaping and filtering

Wave& shape(Wave& wave, const Curve& gain);
Wave shaped(Wave wave, const Curve& gain);
enum class Pass { low, band, high };
// A resonant filter whose corner may move; `resonance` 0.7 is flat, more rings. The band keeps its peak at unity.
Wave filtered(const Wave& wave, Pass pass, const Curve& hertz, double resonance = 0.7);
// Scaled so that its loudest sample is `peak`: parts are balanced by their peaks.
Wave normalized(Wave wave, double peak = 1);

// ---- Bodies

// One way a body rings: its pitch, the seconds it takes to fall 60 dB, its gain.
struct Mode {
  double hertz = 0;
  double ring = 0;
  double gain = 1;
};
// The body's answer to a push.
Wave ring(const Wave& push, const std::vector<Mode>& modes);
// Modes of a body from its lowest pitch and the ratios of the others, each ringing shorter as it goes up.
std::vector<Mode> modesOf(double hertz, const std::vector<double>& ratios, double ring, double dullness);
// The push of a mallet that stays `contact` seconds on the body: the longer, the softer and duller.
Wave strike(double contact, double seconds);
// A plucked string: a burst of noise that circulates and loses its top.
Wave pluck(double hertz, double seconds, double brightness, int seed);

// ---- Mixing

// Adds `part`, scaled by `gain`, from `at` seconds on, making `into` longer if need be.
void add(Wave& into, const Wave& part, double at = 0, double gain = 1);
Wave sum(std::initializer_list<std::pair<const Wave&, double>> parts);

// ---- Finishing

// A one-shot: the top softened, the ends eased, mastered to `lufs`.
Sound finish(Wave wave, double lufs);
// A loop of `seconds`: `render` makes three periods of a sound whose sources and curves repeat with that period,
// and the last period is kept, so that its end runs into its start as any sample runs into the next.
Sound finishLoop(double seconds, double lufs, const std::function<Wave(double total)>& render);

}  // namespace bw::bake::synth
