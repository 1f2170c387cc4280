#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace bw::playtest {

class Driver;

struct MonkeyDef {
  // Game ticks to play, the final way home not counted.
  std::int64_t ticks = 30000;
  // Chooses every touch; the driver has its own seed for the game.
  std::uint64_t seed = 1;
};

struct MonkeyResult {
  std::int64_t ticks = 0;
  int rounds = 0;
  int puzzlesOpened = 0;
  int chaptersSeen = 0;  // of the seven, in either difficulty
  int scenesSeen = 0;
  int taps = 0;
  int drags = 0;  // of pieces of the level
  int resets = 0;
  int backPresses = 0;
  int heldAcrossChanges = 0;  // presses that a change of scene outlived
  int errors = 0;             // debug errors of the game
  // Empty while the game stays sound: otherwise what went wrong, and where.
  std::string fault;

  bool succeeded() const { return fault.empty() && errors == 0; }
  std::string summary() const;
};

// Mashes the game as a small child would: up to five fingers at once, drags of the pieces of the level, resets and
// back presses, hands that rest while the screen changes under them, in the menus (settings and the maker's other
// apps among them) and in puzzles of every chapter, with every chapter opened for the player. Between
// rounds it leaves for the home screen by the back button alone, which must get there from anywhere within a few
// presses. A game that stops advancing, a scene change that does not end and a puzzle that cannot be opened are
// faults. The driver must be fresh.
MonkeyResult monkey(Driver& driver, const MonkeyDef& def, std::ostream& out);

}  // namespace bw::playtest
