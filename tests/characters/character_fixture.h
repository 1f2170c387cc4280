#pragma once

#include <gmock/gmock.h>

#include "characters/figure_parts.h"
#include "characters/player_character.h"
#include "support/world_fixture.h"

namespace bw::test {

// The character in small levels.
class CharacterTest : public WorldTest {
 protected:
  // A flat puzzle that can be solved, so that the character does not feel trapped.
  static constexpr std::string_view kFloor = R"(
puzzle  start 6,2
.........
.........
.........
.........
.........
.......kG
#########
)";

  void playLevels(std::string_view levels) { play(concat(levels, kLastLevel)); }

  Figure& figure() { return character().as<PlayerCharacter>()->figure(); }
  bool isRound() { return figure().bodyState() == BodyState::round; }
  bool isStanding() { return !isRound() && !character().isMoving() && std::abs(character().rotation) < 3; }

  // Grabs the character and moves the finger by `step` for some frames. Returns where the finger is.
  Vec2 pull(Vec2 step, int frames) {
    Vec2 finger = character().position();
    touch(TouchPhase::began, finger);
    while (frames-- > 0) touch(TouchPhase::moved, finger = finger + step);
    return finger;
  }
};

}  // namespace bw::test
