#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "bake/core/media.h"

namespace bw::bake {

// Shapes of the mouth, by the sound they make: 'a' as in "father", 'o' "go", 'u' "moon", 'e' "hey", 'i' "see",
// '@' "duh", 'r' a growl, 'm' a hum with the lips closed, 'n' a hum behind the teeth.
using VowelName = char;

// Who speaks. The same phrase sounds different in each: its own throat, air, top and tremor, not only its pitch.
struct Timbre {
  double hertz = 220;  // The pitch at 0 semitones.
  // The five formants of a grown-up throat are moved by these factors, the lowest first: a short throat raises them
  // all, a wide mouth the first most, a round one lowers the second.
  std::array<double, 5> throat{1, 1, 1, 1, 1};
  double damping = 1;     // Widens the formants: a soft, young throat rings less.
  double breath = 0.05;   // Air in the voice, from 0.
  double airHertz = 0;    // Where the air of a voice hisses, above its formants; 0 for none of its own.
  double openness = 0.5;  // Of the vocal folds in each cycle, from 0.3 (pressed) to 0.8 (soft).
  double sheen = 0;       // The ring of the head above the formants, at `sheenHertz` and a third above, from 0.
  double sheenHertz = 5000;
  double jitter = 0;        // How much each cycle of the folds differs from the last, in length and in strength.
  double vibratoCents = 0;  // A tremor of its own, besides what a syllable asks for.
  double vibratoHertz = 5.5;
  double vibratoShare = 1;  // How deep a syllable's vibrato goes in it,
  double vibratoPace = 1;   // and how much faster.
  bool robot = false;       // Steps between notes, a buzzing source and a ring of metal.
};

// A point of a curve over a syllable, at `at` from 0 (its start) to 1 (its end).
struct Point {
  double at = 0;
  double value = 0;
};

// One breath of sound. Times are in seconds from the start of the phrase.
struct Syllable {
  double start = 0;
  double length = 0.4;
  std::vector<Point> pitch{{0, 0}};  // Semitones above the timbre's pitch; smooth between points.
  std::vector<std::pair<double, VowelName>> vowels{{0, 'a'}};  // Glides from each to the next.
  double level = 1;                                            // Relative loudness.
  double attack = 0.03;                                        // Seconds.
  double release = 0.08;                                       // Seconds.
  double aspirate = 0;                                         // Seconds of "h" before the voice.
  bool plosive = false;  // Starts with a soft "d": a moment of closure, then the vowel opens at once.
  double breath = 0;     // Added to the timbre's.
  double vibratoCents = 0;
  double vibratoHertz = 5.5;
  double vibratoDelay = 0.15;  // Seconds before the vibrato has grown.
  double driftCents = 6;       // How far the pitch wanders by itself.
  double tremble = 0;          // How deep the loudness wavers, from 0 to 1.
  double trembleHertz = 7;
  double growl = 0;  // Roughness, from 0 to 1.
};

struct Phrase {
  std::vector<Syllable> syllables;
};

// The value of a curve of points at `at`, eased between them.
double curveAt(const std::vector<Point>& points, double at);

// Voices a phrase through a glottal source and a cascade of formant resonators. The same arguments give the same
// samples. The result is mono, at the catalogue's rate, and ends where the last syllable has faded.
Sound speak(const Phrase& phrase, const Timbre& timbre, std::uint64_t seed);

}  // namespace bw::bake
