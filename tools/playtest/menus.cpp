#include "playtest/menus.h"

#include <functional>

#include "app/app.h"
#include "foundation/common/scroll_arrow.h"
#include "foundation/profiles/user_profiles.h"
#include "navigation/controller/navigation.h"
#include "navigation/scenes/characters/character_icon.h"
#include "navigation/scenes/levels/levels_scene.h"
#include "platform/display/group.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"

namespace bw::playtest {
namespace {

constexpr Ms kMenusLimit = 60s;  // for the menus to lead to a puzzle
constexpr Ms kTapPause = 600ms;  // between taps, while what was tapped answers

// Whether the node is drawn where a finger can see it: it and all that hold it show, and its middle is on screen.
bool isInSight(Node& node) {
  for (Node* each = &node; each; each = each->parent()) {
    if (!each->isShown()) return false;
  }
  return node.runtime().screen().visibleArea().contains(node.contentBounds().centre());
}

// The first node of that type under `root`, in drawing order, that is in sight and passes the test.
template <class Kind>
Kind* findInSight(Node& root, const std::function<bool(Kind&)>& test = {}) {
  if (auto* node = dynamic_cast<Kind*>(&root); node && isInSight(*node) && (!test || test(*node))) return node;
  if (Group* group = root.asGroup()) {
    for (int index = 0; index < group->numChildren(); ++index) {
      if (Kind* found = findInSight<Kind>(group->child(index), test)) return found;
    }
  }
  return nullptr;
}

}  // namespace

Node* nextTapTowards(Driver& driver, int chapter, int puzzle) {
  const Navigation& navigation = driver.app().navigation();
  Scenes& scenes = driver.runtime().scenes();
  if (scenes.isChanging() || !scenes.current()) return nullptr;
  Node& scene = *scenes.current();
  if (navigation.isCurrent(SceneId::splash)) return &scene;
  if (navigation.isCurrent(SceneId::home)) {
    return findInSight<Sprite>(
        scene, [](Sprite& sprite) { return sprite.shownFrame() && sprite.shownFrame()->name == "play_button"; });
  }
  if (navigation.isCurrent(SceneId::characters)) {
    return findInSight<CharacterIcon>(scene, [](CharacterIcon& icon) { return icon.unlocked(); });
  }
  auto* map = dynamic_cast<LevelsScene*>(&scene);
  if (!map || !map->isInteractive() || chapter > static_cast<int>(map->chapterPages().size())) return nullptr;
  const int shown = map->currentChapter();
  if (shown == chapter) {
    const std::vector<PuzzleButton*>& buttons = map->chapterPages()[chapter - 1]->buttons;
    if (puzzle < 1 || puzzle > static_cast<int>(buttons.size())) return nullptr;
    PuzzleButton& button = *buttons[puzzle - 1];
    return button.isUnlocked && button.touchEnabled && isInSight(button) ? &button : nullptr;
  }
  const ArrowType way = shown < chapter ? ArrowType::next : ArrowType::prev;
  return findInSight<ScrollArrow>(*map, [&](ScrollArrow& arrow) { return arrow.type() == way && arrow.enabled(); });
}

bool openFromMap(Driver& driver, Difficulty mode, PuzzleId puzzle) {
  Navigation& navigation = driver.app().navigation();
  const auto isOpening = [&] { return navigation.isCurrent(SceneId::loading) || navigation.isCurrent(SceneId::game); };
  const Ms deadline = driver.runtime().now() + kMenusLimit;
  // Taps what the menus offer, and again after a pause while nothing comes of it, until `done`.
  const auto tapUntil = [&](const std::function<bool()>& done) {
    while (!done()) {
      if (driver.hasEnded() || driver.runtime().clock().hasReached(deadline)) return false;
      if (Node* node = nextTapTowards(driver, puzzle.chapter, puzzle.level)) driver.tap(node->contentBounds().centre());
      (void)driver.waitUntil(done, kTapPause);
    }
    return true;
  };
  if (!tapUntil([&] { return !navigation.isCurrent(SceneId::splash); })) return false;

  UserProfiles& profiles = driver.app().services().profiles;
  profiles.setGameDifficulty(mode);
  if (puzzle.chapter > 1) profiles.forcePartialProgress(puzzle.chapter - 1, mode);
  for (int solved = 1; solved < puzzle.level; ++solved) profiles.setPuzzleProgress({puzzle.chapter, solved});
  return tapUntil(isOpening) && driver.until(nameOfScene(SceneId::game));
}

}  // namespace bw::playtest
