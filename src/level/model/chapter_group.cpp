/*
 * Stacks the chapter's levels and effect groups in drawing order, hands out levels by number and
 * limits how often a named sound may start.
 */
#include "level/model/chapter_group.h"

#include "platform/runtime.h"

namespace bw {

ChapterGroup::ChapterGroup(Attach at)
    : Group(at), charEffects(add()), allMediumEffects(add()), frontGridObjects(add()), allFrontEffects(add()) {
  // The camera moves it, and a child drags its pieces.
  isDrawnBetweenTicks = true;
}

LevelGroup& ChapterGroup::addLevel() {
  const int index = static_cast<int>(levels_.size());
  auto& level = add<LevelGroup>(index + 1);
  // Keeps the levels lowest and in order: the third gets number 3 and child index 2.
  insert(index, level);
  levels_.emplace_back(level);
  return level;
}

LevelGroup* ChapterGroup::levelGr(int levelNum) const {
  return levelNum >= 1 && levelNum <= std::ssize(levels_) ? levels_[levelNum - 1].get() : nullptr;
}

void ChapterGroup::insertAboveLevels(Node& node) {
  insert(node);
  insert(indexOf(charEffects), node);
}

bool ChapterGroup::getAllowSound(std::string_view name, Ms interval, bool noStamp) {
  const Ms now = runtime().now();
  Ms& last = lastSound_.try_emplace(std::string(name), kLongAgo).first->second;
  if (now - last <= interval) return false;
  // Refused calls leave the stamp alone, so a steady stream of requests still gets through once
  // per interval.
  if (!noStamp) last = now;
  return true;
}

}  // namespace bw
