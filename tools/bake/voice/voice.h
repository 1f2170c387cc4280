#pragma once

#include "bake/core/catalogue.h"

namespace bw::bake {

// The characters' wordless voices, one set of samples for each mood and speaker, and the elevator monster's sung
// notes in every key that a song may have.
void addVoices(Catalogue& catalogue);

}  // namespace bw::bake
