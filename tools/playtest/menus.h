#pragma once

#include "foundation/types/difficulty.h"
#include "foundation/types/puzzle_id.h"

namespace bw {
class Node;
}

namespace bw::playtest {

class Driver;

// What a child taps next on its way from the splash to that puzzle of the chapter: the splash anywhere, the play
// button, a character of its own, the level map's arrow towards the chapter and then the puzzle's button once it has
// popped in. Null while there is nothing to tap, or the map keeps the puzzle closed.
Node* nextTapTowards(Driver& driver, int chapter, int puzzle = 1);

// Gives the active player the progress that opens the puzzle, and goes to it by touch from the menus, by way of its
// button on the level map, until the game scene shows. The driver must not have left the menus yet.
[[nodiscard]] bool openFromMap(Driver& driver, Difficulty mode, PuzzleId puzzle);

}  // namespace bw::playtest
