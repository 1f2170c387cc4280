/*
 * Hands one catalogue to both picture sets, the interface first.
 */
#include "bake/moreapps/moreapps.h"

namespace bw::bake {

void addMoreApps(Catalogue& catalogue) {
  moreapps::addInterface(catalogue);
  moreapps::addAppPictures(catalogue);
}

}  // namespace bw::bake
