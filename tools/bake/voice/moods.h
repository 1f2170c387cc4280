#pragma once

#include <string>

#include "bake/voice/synth.h"

namespace bw::bake {

// What a character says with a mood, such as "happy", without words. Variants from 1 differ from one another: in
// pitch, pace and the sounds that they use. Throws for an unknown mood.
Phrase moodPhrase(const std::string& mood, int variant);

// How loud a mood is, in LUFS.
double moodLoudness(const std::string& mood);

}  // namespace bw::bake
