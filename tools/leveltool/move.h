#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "leveltool/board.h"

namespace bw::leveltool {

enum class Action : std::uint8_t {
  drag,      // sideways to a column, where the piece may fall; a cheese monster eats what is in its way
  biteDown,  // a cheese monster is pulled onto the cheese it stands on
  lift,      // an elevator monster's head is raised or lowered to a height
  flip,      // a lever is tapped
};

// One touch of the finger, from rest to rest. It reads "crate 5,3 to 7", "monster 2,4 eats down",
// "elevator 6,5 height 4" or "lever 4,2 flips".
struct Move {
  PieceKind kind = PieceKind::character;
  int row = 0;  // of the piece's foot before the move
  int column = 0;
  Action action = Action::drag;
  int target = 0;  // the column of a drag (one past the last leaves a runner), or the height of a lift

  bool operator==(const Move&) const = default;
};

std::string_view toString(PieceKind kind);
std::string toString(const Move& move);

// Moves separated by semicolons. Throws DesignError.
std::vector<Move> parseMoves(std::string_view text);

}  // namespace bw::leveltool
