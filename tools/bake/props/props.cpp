/*
 * Registers the prop families in the catalogue and supplies a rivet for them to share.
 */
#include "bake/props/props.h"

namespace bw::bake {

// The darker disc sits 0.3 of a radius lower and shows as a shadow.
Svg props::rivet(Point centre, double radius) {
  return circle(centre + Point(0, radius * 0.3), radius).fill(kDeepSteel.alpha(0.7)) +
         circle(centre, radius).fill(lit(kSteel.lighter(0.5), 0.9));
}

void addProps(Catalogue& catalogue) {
  props::addGate(catalogue);
  props::addBubbles(catalogue);
  props::addCake(catalogue);
  props::addRobot(catalogue);
  props::addUfo(catalogue);
  props::addPanels(catalogue);
}

}  // namespace bw::bake
