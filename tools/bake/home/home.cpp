#include "bake/home/home.h"

namespace bw::bake {

void addHome(Catalogue& catalogue) {
  home::addMenuSky(catalogue);
  home::addControls(catalogue);
  home::addFrontPage(catalogue);
  home::addParentLock(catalogue);
  home::addSettingsPage(catalogue);
}

}  // namespace bw::bake
