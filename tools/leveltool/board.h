#pragma once

#include <array>
#include <cstdint>

#include "content/design.h"

namespace bw::leveltool {

inline constexpr int kRows = 7;
inline constexpr int kColumns = 9;
inline constexpr int kMaxPieces = 6;

// Cells of one level, a bit each.
using CellSet = std::uint64_t;

// Empty for a cell outside the largest level.
constexpr CellSet cellBit(int row, int column) {
  const bool inside = row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  return inside ? CellSet{1} << ((row - 1) * kColumns + column - 1) : 0;
}

enum class PieceKind : std::uint8_t { character, cheeseMonster, crate, cake, elevator, lever };

// Something that the child can drag.
struct Piece {
  PieceKind kind = PieceKind::character;
  std::int8_t row = 0;  // of its foot
  std::int8_t column = 0;
  std::int8_t height = 0;  // in rows; 0 once it is out of play

  bool inPlay() const { return height > 0; }
  int topRow() const { return row - height + 1; }
  bool operator==(const Piece&) const = default;
};

enum class Outcome : std::uint8_t {
  playing,
  through,  // the character has gone on by the way meant for it, from the cell that its piece names
  leaked,   // something has left the level by another way
  caught,   // a plasma field holds the character until the level is reset
};

// All that can change in a level, with everything at rest.
struct State {
  CellSet gone = 0;                        // cheese eaten, rainbows faded and goo monsters put to sleep
  std::array<Piece, kMaxPieces> pieces{};  // the character first, then the others row by row as the level starts
  bool hasKey = false;
  bool leverThrown = false;        // every fan and plasma field of the level is the other way from how it started
  std::int8_t leftmostColumn = 1;  // in a runner the view moves on, and what it leaves behind is out of reach
  Outcome outcome = Outcome::playing;

  const Piece& character() const { return pieces[0]; }
  bool operator==(const State&) const = default;
};

struct StateHash {
  std::size_t operator()(const State& state) const;
};

// All that never changes in a level.
struct Board {
  // Throws DesignError for a level that the model cannot describe.
  Board(const Design& design, int levelNum);
  Board() = default;

  int rows = kRows;
  int columns = kColumns;
  bool isRunner = false;
  Side exitSide = Side::right;
  bool scrolls = false;   // the view follows the character to the right and never comes back
  int pickUpColumn = 0;   // where the UFO waits, in a chapter's last level
  CellSet openEdges = 0;  // cells of the first or last column that have nothing solid beyond them

  CellSet solid = 0;
  CellSet cheese = 0;
  CellSet rainbows = 0;
  CellSet gooMonsters = 0;
  CellSet gate = 0;
  CellSet key = 0;
  CellSet bubbles = 0;
  CellSet fans = 0;
  CellSet fansOnAtStart = 0;
  CellSet levers = 0;
  CellSet portals = 0;  // none or a pair: what comes into one goes out of the other
  CellSet plasma = 0;
  CellSet plasmaOnAtStart = 0;

  State written;  // the pieces where the design puts them, the character in its start cell
};

}  // namespace bw::leveltool
