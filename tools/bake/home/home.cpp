/*
 * Fills one catalogue by calling the functions of the home namespace in turn; it draws nothing
 * itself.
 */
#include "bake/home/home.h"

namespace bw::bake {

void addHome(Catalogue& catalogue) {
  home::addMenuSky(catalogue);
  home::addControls(catalogue);
  home::addFrontPage(catalogue);
  home::addParentLock(catalogue);
  home::addMapPlanets(catalogue);
  home::addMapControls(catalogue);
  home::addSettingsPage(catalogue);
}

}  // namespace bw::bake
