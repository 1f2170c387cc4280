#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/types/difficulty.h"

namespace bw {

class Avatar;
class CommonLevel;

struct RuleParams {
  CommonLevel& level;
  int frameCount = 0;
  int frameInterval = 30;  // for a rule that need not act on every frame
};

// A chapter's special rules, each under the name of its level and difficulty, as in "level_07_e".
using ChapterRules = std::map<std::string, std::function<void(const RuleParams&)>>;

ChapterRules rulesOfChapter(int chapterNum);

// What is checked on every frame beyond the blocks' own behaviour.
class Rules {
 public:
  Rules(CommonLevel& level, ChapterRules chapterRules, Difficulty gameDifficulty);

  void checkRules(int frameCount) const;

 private:
  void runLevelRule(int frameCount) const;
  void straightenRisingBlocks() const;

  CommonLevel& level_;
  ChapterRules chapterRules_;
  Difficulty gameDifficulty_;
};

// Marks the character as trapped when it stands on lasting ground between two lasting walls, with no hole, gate or
// portal in between.
void checkObviousTrap(Avatar& character);

}  // namespace bw
