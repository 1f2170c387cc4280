/*
 * Fills the catalogue family by family, handing it the folder's name and code stamp before that
 * family's own function lists its content.
 */
#include "bake/families.h"

#include "bake/core/catalogue.h"

#include "bake/eaters/eaters.h"
#include "bake/effects/effects.h"
#include "bake/elevator/elevator.h"
#include "bake/figures/figures.h"
#include "bake/films/films.h"
#include "bake/home/home.h"
#include "bake/mechanisms/mechanisms.h"
#include "bake/moreapps/moreapps.h"
#include "bake/music/music.h"
#include "bake/props/props.h"
#include "bake/scenery/scenery.h"
#include "bake/voice/voice.h"

namespace bw::bake {

void addFamilies(Catalogue& catalogue) {
  // The family must be begun before its content is added. The name also selects the stamp, so it
  // has to match the folder in tools/bake, or the stamp comes out empty.
  const auto family = [&](const std::string& folder, void (*add)(Catalogue&)) {
    catalogue.beginFamily(folder, stampOf(folder));
    add(catalogue);
  };

  family("elevator", addElevator);
  family("eaters", addEaters);
  family("effects", addEffects);
  family("figures", addFigures);
  family("films", addFilms);
  family("home", addHome);
  family("mechanisms", addMechanisms);
  family("moreapps", addMoreApps);
  family("props", addProps);
  family("music", addMusic);
  family("scenery", addScenery);
  family("voice", addVoices);
}

}  // namespace bw::bake
