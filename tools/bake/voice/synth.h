#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "bake/core/media.h"

namespace bw::bake {

// Shapes of the mouth, by the sound they make: 'a' as in "father", 'o' "go", 'u' "moon", 'e' "hey", 'i' "see",
// '@' "duh", 'r' a growl, 'm' a hum with the lips closed, 'n' a hum behind the teeth.
using VowelName = char;

// Who speaks. The same phrase sounds different in each.
struct Timbre {
  double hertz = 220;     // The pitch at 0 semitones.
  double tract = 1;       // Formants are raised by this factor: a short throat sounds young.
  double breath = 0.05;   // Air in the voice, from 0.
  double openness = 0.5;  // Of the vocal folds in each cycle, from 0.3 (pressed) to 0.8 (soft).
  bool robot = false;     // Steps between notes, a buzzing source and a ring of metal.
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

// Voices a phrase through a glottal source and a cascade of formant resonators. The same arguments give the same
// samples. The result is mono, at the catalogue's rate, and ends where the last syllable has faded.
Sound speak(const Phrase& phrase, const Timbre& timbre, std::uint64_t seed);

}  // namespace bw::bake
