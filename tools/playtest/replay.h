#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "foundation/types/difficulty.h"

namespace bw::playtest {

class Driver;

struct ReplayDef {
  int chapter = 1;
  Difficulty mode = Difficulty::easy;
  // Varies the finger: its speed, where it takes hold and how long it pauses.
  std::uint64_t seed = 1;
  // 0 plays the chapter from the drop-off to the scene after its chamber; a puzzle number plays only that puzzle.
  // Either is opened by touch, from the splash by way of the puzzle's button on the level map.
  int puzzle = 0;
  // The answer to the offer of hard mode that ends the last chapter on easy.
  bool acceptsHardMode = false;
};

struct ReplayResult {
  int solved = 0;         // puzzles left through their gate
  int puzzles = 0;        // that were to be played
  int resets = 0;         // asked for by the game or by the child
  int errors = 0;         // debug errors of the game
  bool finished = false;  // the chapter ended, or the one puzzle was left

  bool succeeded() const { return finished && solved == puzzles && resets == 0 && errors == 0; }
  // "solved S/N resets R errors E"
  std::string summary() const;
};

// Plays a chapter's own design by touch alone, following the moves stored with each level, as a child would: one
// finger takes a piece where it stands, drags it at its own pace, watches where it comes to rest and takes it again
// when it stopped short or ran on. The driver must be fresh. Writes a line for each level and for each mishap.
ReplayResult replay(Driver& driver, const ReplayDef& def, std::ostream& out);
// The same for a chapter that the game scene has open already, or is about to open, as the level map opens it.
ReplayResult playOpenChapter(Driver& driver, const ReplayDef& def, std::ostream& out);

}  // namespace bw::playtest
