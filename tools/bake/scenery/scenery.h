#pragma once

namespace bw::bake {

class Catalogue;

// The seven planets: ground, ornaments, skies and set pieces.
void addScenery(Catalogue& catalogue);

}  // namespace bw::bake
