#pragma once

#include "bake/kit/kit.h"

namespace bw::bake::scenery {

// The block sheets of chapters 1 to 7.
void addMossPlanet(Sheet& sheet);
void addClayPlanet(Sheet& sheet);
void addSwampPlanet(Sheet& sheet);
void addDunePlanet(Sheet& sheet);
void addCrystalPlanet(Sheet& sheet);
void addMeadowPlanet(Sheet& sheet);
void addGlassPlanet(Sheet& sheet);

void addPaleSpacecraft(Sheet& sheet);
void addDarkSpacecraft(Sheet& sheet);

void addFog(Sheet& planet, Sheet& drops);
void addGooDrops(Sheet& sheet);
void addDewDrops(Sheet& sheet);
// The white and the iris of the eyes in the ground. All planets share one lid.
void addEye(Sheet& planet, Color ground, Color iris);
void addEyelid(Catalogue& catalogue);
void addBlackMonster(Sheet& sheet);
void addGiantLeg(Catalogue& catalogue);

constexpr Color kClay = 0xe27163;
constexpr Color kGoo = 0xa4e33f;

// Adds finished pictures of one size as `prefix` followed by `first`, `first` + 1 and so on.
inline void addSeries(Sheet& sheet, const std::string& prefix, Canvas canvas, const std::vector<Svg>& pictures,
                      int first = 1) {
  for (const Svg& picture : pictures)
    sheet.frame(prefix + std::to_string(first++), canvas, [picture] { return picture; });
}

}  // namespace bw::bake::scenery
