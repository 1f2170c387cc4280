#pragma once

#include "bake/core/catalogue.h"

namespace bw::bake {

// The splash in both its sizes, and the loading video with its still.
void addFilms(Catalogue& catalogue);

}  // namespace bw::bake
