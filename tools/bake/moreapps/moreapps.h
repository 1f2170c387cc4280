#pragma once

#include "bake/kit/kit.h"

// The page of the maker's other apps and the corner card of the home screen, with the pictures of the built-in
// catalogue's apps.
namespace bw::bake {

void addMoreApps(Catalogue& catalogue);

namespace moreapps {

void addInterface(Catalogue& catalogue);
void addAppPictures(Catalogue& catalogue);

}  // namespace moreapps
}  // namespace bw::bake
