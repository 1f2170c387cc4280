#include "app/block_kinds.h"

#include "blocks/kinds/bubble.h"
#include "blocks/kinds/cake.h"
#include "blocks/kinds/crate.h"
#include "blocks/kinds/earth.h"
#include "blocks/kinds/gate.h"
#include "blocks/kinds/key.h"
#include "blocks/kinds/ornament.h"
#include "blocks/kinds/tube.h"

namespace bw {

BlockKinds blockKinds() {
  return {
      kindOf<Earth>(BlockName::earth), passThroughOrnamentKind(),     kindOf<SolidOrnament>(BlockName::ornamentSolid),
      kindOf<Crate>(BlockName::crate), kindOf<Key>(BlockName::key),   kindOf<Gate>(BlockName::gate),
      kindOf<Cake>(BlockName::cake),   kindOf<Tube>(BlockName::tube), kindOf<Bubble, PopClocks>(BlockName::bubble),
  };
}

}  // namespace bw
