/*
 * Hands one shared catalogue to the four functions that fill it in turn.
 */
#include "bake/eaters/eaters.h"

namespace bw::bake {

void addEaters(Catalogue& catalogue) {
  eaters::addCheese(catalogue);
  eaters::addCheeseMonster(catalogue);
  eaters::addGooMonster(catalogue);
  eaters::addGooPool(catalogue);
}

}  // namespace bw::bake
