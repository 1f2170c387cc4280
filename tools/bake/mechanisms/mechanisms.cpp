/*
 * Adds the pictures of all four mechanisms to one catalogue, in turn.
 */
#include "bake/mechanisms/mechanisms.h"

namespace bw::bake {

void addMechanisms(Catalogue& catalogue) {
  mechanisms::addFan(catalogue);
  mechanisms::addLever(catalogue);
  mechanisms::addPlasma(catalogue);
  mechanisms::addPortal(catalogue);
}

}  // namespace bw::bake
