#pragma once

#include <string>

#include "bake/voice/synth.h"

namespace bw::bake {

// How a speaker says anything, whatever the mood.
struct Manner {
  double pace = 1;      // Stretches every time.
  double range = 1;     // Widens every interval.
  double lateness = 1;  // A power of the time in a phrase: above 1 its turns come late, below 1 early.
  int firstTune = 0;    // Which of a mood's tunes its first take has; the others follow in turn.
  int firstSounds = 0;  // The same for the vowels and the number of syllables.
};

// What a character says with a mood, such as "happy", without words. Takes from 1 differ from one another: in their
// tune, pace and the sounds that they use, and each speaker says the same take in its own manner. Throws for an
// unknown mood.
Phrase moodPhrase(const std::string& mood, int take, const Manner& manner);

// How loud a mood is, in LUFS.
double moodLoudness(const std::string& mood);

}  // namespace bw::bake
