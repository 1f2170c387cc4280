#pragma once

namespace bw::bake {

class Catalogue;

// The two monsters that eat, with the cheese of the one and the pool of the other.
void addEaters(Catalogue& catalogue);

namespace eaters {

void addCheese(Catalogue& catalogue);
void addCheeseMonster(Catalogue& catalogue);
void addGooMonster(Catalogue& catalogue);
void addGooPool(Catalogue& catalogue);

}  // namespace eaters
}  // namespace bw::bake
