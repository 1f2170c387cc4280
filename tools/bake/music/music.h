#pragma once

#include "bake/core/catalogue.h"

namespace bw::bake {

// The songs and the gate's jingles, from the scores in assets/_scores.
void addMusic(Catalogue& catalogue);

}  // namespace bw::bake
