#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "level/model/level_group.h"

namespace bw {

// Draws the whole chapter; the camera moves it. From the bottom: the levels, the character, its effects, the
// puzzles' medium effects, the blocks' front objects and the puzzles' front effects. All but the character's effects
// lie at its origin, so they share the chapter's plane.
class ChapterGroup : public Group {
 public:
  explicit ChapterGroup(Attach at);

  Group& charEffects;  // follows the character
  Group& allMediumEffects;
  Group& frontGridObjects;
  Group& allFrontEffects;
  // The character returns to just below this when it has been in another group.
  Ref<Node> cameraCage;

  // Adds the group of the next level.
  LevelGroup& addLevel();
  // Null for a level that the chapter does not have.
  LevelGroup* levelGr(int levelNum) const;
  // Moves a node here, above the levels and below the effects.
  void insertAboveLevels(Node& node);

  // Throttles a sound that several blocks would play at once: whether more than `interval` has passed since it was
  // last allowed.
  bool getAllowSound(std::string_view name, Ms interval = 1ms, bool noStamp = false);
  void resetLastSound() { lastSound_.clear(); }

 private:
  std::vector<Ref<LevelGroup>> levels_;
  std::map<std::string, Ms, std::less<>> lastSound_;
};

}  // namespace bw
