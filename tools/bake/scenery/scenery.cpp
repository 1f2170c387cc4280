/*
 * Fills the catalogue with the scenery by handing each builder the sheet it draws on. Most
 * builders get one sheet; the fog gets two, and the eyelid and the giant leg take the whole
 * catalogue.
 */
#include "bake/scenery/scenery.h"

#include "bake/scenery/sheets.h"

namespace bw::bake {

void addScenery(Catalogue& catalogue) {
  using namespace scenery;
  // Builds the sheet path from the chapter number, used twice: 3 gives
  // chapters/chapter3/planet3_blocks.
  const auto planet = [&](int chapter) -> Sheet& {
    const std::string number = std::to_string(chapter);
    return catalogue.sheet("chapters/chapter" + number + "/planet" + number + "_blocks");
  };
  addMossPlanet(planet(1));
  addClayPlanet(planet(2));
  addSwampPlanet(planet(3));
  addDunePlanet(planet(4));
  addCrystalPlanet(planet(5));
  addMeadowPlanet(planet(6));
  addGlassPlanet(planet(7));

  addPaleSpacecraft(catalogue.sheet("chapters/planet4_spacecraft"));
  addDarkSpacecraft(catalogue.sheet("chapters/chapter7/planet7_spacecraft"));

  // The fog draws on the block sheet of planet 1 as well as on a sheet of its own.
  addFog(planet(1), catalogue.sheet("chapters/chapter1/fog"));
  addGooDrops(catalogue.sheet("chapters/chapter3/drops"));
  addDewDrops(catalogue.sheet("chapters/chapter5/drops"));
  addEyelid(catalogue);
  addBlackMonster(catalogue.sheet("chapters/black_monster"));
  addGiantLeg(catalogue);
}

}  // namespace bw::bake
