#pragma once

#include "bake/kit/kit.h"

// The first screens, and the buttons and skies that all the menus share.
namespace bw::bake {

void addHome(Catalogue& catalogue);

namespace home {

// Buttons are pale, and the symbols on them violet.
constexpr Color kButtonFace = 0xf6f1ff;
constexpr Color kSymbol = 0x5b3fb8;

// A violet symbol with its shading.
Svg symbol(const Shape& shape);
// The pale face of a button or a card.
Svg buttonFace(const Shape& shape);

void addMenuSky(Catalogue& catalogue);
void addControls(Catalogue& catalogue);
void addFrontPage(Catalogue& catalogue);
void addParentLock(Catalogue& catalogue);
void addMapPlanets(Catalogue& catalogue);
void addMapControls(Catalogue& catalogue);
void addSettingsPage(Catalogue& catalogue);

}  // namespace home
}  // namespace bw::bake
