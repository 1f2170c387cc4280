#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace bw::playtest {

class Driver;

struct CampaignResult {
  int chapters = 0;    // played through to the scene after their chamber, in both modes
  int ofChapters = 0;  // that were to be played
  int missing = 0;     // assets that the game asked for and did not find
  int errors = 0;      // debug errors of the game
  bool saved = false;  // the one player, read back from its file, has finished both modes

  bool succeeded() const { return chapters == ofChapters && missing == 0 && errors == 0 && saved; }
  // "chapters C/N missing M errors E saved yes|no"
  std::string summary() const;
};

// Plays the whole game as a new player, by touch alone: past the splash, the play button and a character it owns,
// then every chapter on easy from the level map, yes to hard mode when the last one offers it, and every chapter
// again on hard. Each chapter is played by its own design, as a replay plays it. At the end the game is left and
// started again on the same folder, to read the player back. The driver must be fresh and its folder empty. Writes a
// line for each step and for each mishap, and stops at the first step that fails.
CampaignResult campaign(Driver& driver, std::uint64_t seed, std::ostream& out);

}  // namespace bw::playtest
