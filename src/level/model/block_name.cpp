/*
 * Turns a block name into its text by using the enum value as an index into a fixed table, so the
 * table and the enum must list the names in the same order.
 */
#include "level/model/block_name.h"

#include <array>
#include <cstddef>

namespace bw {

std::string_view toString(BlockName name) {
  // Position is what links a text to its name: crate has the value 4 and so takes the fifth entry.
  // A new name goes in at the same place here and in the enum.
  static constexpr std::array kNames{"air",
                                     "earth",
                                     "ornamentPassThrough",
                                     "ornamentSolid",
                                     "crate",
                                     "lever",
                                     "key",
                                     "gate",
                                     "gooMonster",
                                     "gooMonsterTop",
                                     "cake",
                                     "tube",
                                     "elevMonster",
                                     "elevMonsterSimple",
                                     "cheese",
                                     "cheeseMonster",
                                     "rainbow",
                                     "antigravity",
                                     "laser",
                                     "portal",
                                     "bubble",
                                     "character",
                                     "emptyBody",
                                     "eye",
                                     "drop",
                                     "fog",
                                     "blackMonster",
                                     "bigFoot",
                                     "hole",
                                     "space_back1",
                                     "space_back2",
                                     "space_back3",
                                     "space_back4",
                                     "space_back5",
                                     "space_back6"};
  // Checks the count, 34 + 1 = 35 entries, and not the order. It relies on spaceBack6 being the
  // last name in the enum.
  static_assert(kNames.size() == static_cast<std::size_t>(BlockName::spaceBack6) + 1);
  // The view points at a string literal, so it stays valid for the whole run.
  return kNames[static_cast<std::size_t>(name)];
}

}  // namespace bw
