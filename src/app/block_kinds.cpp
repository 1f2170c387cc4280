/*
 * Lists which class builds the blocks of each name, as data for the block factory.
 */
#include "app/block_kinds.h"

#include "blocks/kinds/bubble.h"
#include "blocks/kinds/cake.h"
#include "blocks/kinds/crate.h"
#include "blocks/kinds/earth.h"
#include "blocks/kinds/fan.h"
#include "blocks/kinds/gate.h"
#include "blocks/kinds/key.h"
#include "blocks/kinds/lever.h"
#include "blocks/kinds/ornament.h"
#include "blocks/kinds/plasma_field.h"
#include "blocks/kinds/portal.h"
#include "blocks/kinds/rainbow.h"
#include "blocks/kinds/tube.h"
#include "monsters/cheese.h"
#include "monsters/cheese_monster.h"
#include "monsters/elevator_monster.h"
#include "monsters/goo_monster.h"
#include "monsters/goo_monster_top.h"

namespace bw {

// Builds a fresh list on each call; nothing is loaded until an entry's load runs. Bubble and
// ElevatorMonster name a second type: each load makes one PopClocks or SongClock, which all blocks
// from that maker share. So two bubbles of one game scene use the same clocks, and the next scene
// gets new ones. A new kind needs its entry here, with a constructor that fits the chosen kindOf.
BlockKinds blockKinds() {
  // clang-format off
  return {
      kindOf<Earth>(BlockName::earth),
      passThroughOrnamentKind(),
      kindOf<SolidOrnament>(BlockName::ornamentSolid),
      kindOf<Crate>(BlockName::crate),
      kindOf<Key>(BlockName::key),
      kindOf<Gate>(BlockName::gate),
      kindOf<Cake>(BlockName::cake),
      kindOf<Tube>(BlockName::tube),
      kindOf<Bubble, PopClocks>(BlockName::bubble),
      kindOf<Rainbow>(BlockName::rainbow),
      kindOf<Fan>(BlockName::antigravity),
      kindOf<Lever>(BlockName::lever),
      kindOf<PlasmaField>(BlockName::laser),
      kindOf<Portal>(BlockName::portal),
      kindOf<ElevatorMonster, SongClock>(BlockName::elevMonster),
      kindOf<Cheese>(BlockName::cheese),
      kindOf<CheeseMonster>(BlockName::cheeseMonster),
      kindOf<GooMonster>(BlockName::gooMonster),
      kindOf<GooMonsterTop>(BlockName::gooMonsterTop),
  };
  // clang-format on
}

}  // namespace bw
