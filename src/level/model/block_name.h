#pragma once

#include <string_view>

namespace bw {

// What a block is. An element entry asks for a kind by this name, and the block then answers to it.
enum class BlockName {
  air,  // an entry that creates nothing

  // The kinds that the factory builds.
  earth,
  ornamentPassThrough,
  ornamentSolid,
  crate,
  lever,
  key,
  gate,
  gooMonster,
  gooMonsterTop,
  cake,
  tube,
  elevMonster,
  elevMonsterSimple,  // a neck segment
  cheese,
  cheeseMonster,
  rainbow,
  antigravity,  // a fan
  laser,        // a plasma field
  portal,
  bubble,

  // Names that a block takes for itself.
  character,
  emptyBody,
  eye,
  drop,
  fog,
  blackMonster,
  bigFoot,
  hole,
  // The spacecraft's back panels, each by its own code.
  spaceBack1,
  spaceBack2,
  spaceBack3,
  spaceBack4,
  spaceBack5,
  spaceBack6,
};

// The name as asset folders and messages spell it.
std::string_view toString(BlockName name);

}  // namespace bw
