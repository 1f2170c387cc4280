/*
 * Plays all chapters on easy and then on hard through one Driver, and finally checks the saved
 * player with a second Driver on the same folder. For each chapter, openChapter taps through the
 * menus until the game loads and playOpenChapter plays it. The first failure ends the play, but
 * the counts of missing assets and errors are still taken. They have to be taken before
 * readPlayerBack, which adds those of the second run.
 */
#include "playtest/campaign.h"

#include <functional>
#include <ostream>
#include <random>

#include "app/app.h"
#include "foundation/common/scroll_arrow.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/common_level.h"
#include "navigation/controller/navigation.h"
#include "navigation/scenes/characters/character_icon.h"
#include "navigation/scenes/levels/levels_scene.h"
#include "platform/display/group.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"
#include "playtest/menus.h"
#include "playtest/replay.h"

namespace bw::playtest {
namespace {

constexpr Ms kSceneLimit = 60s;   // for the menus to lead to a chapter
constexpr int kLargestSlot = 16;  // beyond the last slot of any device

class Child {
 public:
  Child(Driver& driver, std::uint64_t seed, std::ostream& out) : driver_(driver), out_(out), random_(seed) {}

  CampaignResult play();

 private:
  Scenes& scenes() { return driver_.runtime().scenes(); }
  Navigation& navigation() { return driver_.app().navigation(); }
  UserProfiles& profiles() { return driver_.app().services().profiles; }
  // Null while a scene change is under way, so a map that is still coming or going is not used.
  LevelsScene* map() {
    const bool isIn = navigation().isCurrent(SceneId::levels) && !scenes().isChanging();
    return isIn ? dynamic_cast<LevelsScene*>(scenes().current()) : nullptr;
  }

  Ms pause(int low, int high) { return Ms(std::uniform_int_distribution<int>(low, high)(random_)); }
  bool openChapter(int chapter, Difficulty mode);
  bool playChapter(int chapter, Difficulty mode);
  bool readPlayerBack();

  Driver& driver_;
  std::ostream& out_;
  // Pauses, tap offsets and the seed of each chapter all draw from this one generator, so an added
  // or dropped draw changes everything after it for the same seed.
  std::mt19937_64 random_;
  CampaignResult result_;
};

// Taps what the menus offer, somewhere near its middle and again after a pause while nothing comes of it, until the
// game loads. Only the first chapter is opened from the splash.
bool Child::openChapter(int chapter, Difficulty mode) {
  // Chapter 1 on hard also starts from the map, since by then the easy chapters have been played.
  if (chapter > 1 || mode != Difficulty::easy) {
    if (!driver_.waitUntil([&] { return map() && map()->isInteractive(); }, kSceneLimit)) {
      out_ << "the level map does not show\n";
      return false;
    }
    if (profiles().gameDifficulty() != mode) {
      out_ << "the level map is not the one of " << toString(mode) << " mode\n";
      return false;
    }
    const std::vector<ChapterPage*>& pages = map()->chapterPages();
    // Chapters count from 1 and pages from 0. The size is tested first, which keeps the index
    // within the list.
    if (chapter > static_cast<int>(pages.size()) || !pages[chapter - 1]->buttons.front()->isUnlocked) {
      out_ << "the level map does not open chapter " << chapter << "\n";
      return false;
    }
  }
  // The game scene counts as well, because a tap runs ticks of its own without looking at this
  // condition.
  const auto isLoading = [&] {
    return navigation().isCurrent(SceneId::loading) || navigation().isCurrent(SceneId::game);
  };
  // One deadline for the whole way to the chapter, not one for each tap.
  const Ms deadline = driver_.runtime().now() + kSceneLimit;
  std::string lastScene;
  while (!isLoading()) {
    if (driver_.hasEnded() || driver_.runtime().clock().hasReached(deadline)) {
      out_ << "the way to chapter " << chapter << " ends in the " << scenes().currentName() << " scene\n";
      return false;
    }
    // Without a node to tap, the loop just waits a little and asks again.
    if (Node* node = nextTapTowards(driver_, chapter)) {
      if (scenes().currentName() != lastScene) {
        out_ << "the finger taps in the " << scenes().currentName() << " scene\n";
      }
      // Remembered so that repeated taps in one scene write a single line.
      lastScene = scenes().currentName();
      std::uniform_real_distribution<double> near(-12, 12);
      // A centre at 100, 50 is hit somewhere from 88 to 112 across and 38 to 62 down. Values in
      // braces are evaluated from left to right, so a seed gives x and y in a fixed order.
      driver_.tap(node->contentBounds().centre() + Vec2{near(random_), near(random_)});
    }
    (void)driver_.waitUntil(isLoading, pause(300, 900));
  }
  return true;
}

bool Child::playChapter(int chapter, Difficulty mode) {
  out_ << "chapter " << chapter << " " << toString(mode) << "\n";
  if (!openChapter(chapter, mode)) return false;
  // Only the last easy chapter accepts hard mode; openChapter then expects the map to be in that
  // mode.
  const ReplayResult played = playOpenChapter(driver_,
                                              {.chapter = chapter,
                                               .mode = mode,
                                               .seed = random_(),
                                               .acceptsHardMode = mode == Difficulty::easy && chapter == kNumChapters},
                                              out_);
  out_ << "chapter " << chapter << " " << toString(mode) << ": " << played.summary() << "\n";
  if (!played.succeeded()) return false;
  ++result_.chapters;
  return true;
}

// The game saves as it goes and once more at its exit; the player read back must be the one that was playing.
bool Child::readPlayerBack() {
  // A copy, taken while the game still runs, to compare with what the second run loads.
  const std::optional<Profile> playing = profiles().profile() ? std::optional(*profiles().profile()) : std::nullopt;
  driver_.end();
  // The folder may be the scratch folder of driver_, so driver_ has to outlive this second run
  // even though its game has ended.
  Driver again({.documents = driver_.documents()});
  if (!again.until(nameOfScene(SceneId::home))) {
    out_ << "the game does not start again\n";
    return false;
  }
  const UserProfiles& read = again.app().services().profiles;
  int players = 0;
  // Each slot in use adds 1, so a stray second player makes the check fail.
  for (int id = 1; id <= kLargestSlot; ++id) players += read.isAvailable(id);
  const Profile* player = read.profile();
  const Log& log = again.runtime().log();
  result_.missing += static_cast<int>(log.missingAssets().size());
  result_.errors += static_cast<int>(log.errors().size());
  // Both players must exist before they are compared: two missing ones do not count as the same.
  const bool isSame = player && playing && *player == *playing;
  const bool whole = player && player->progress.easy.allFinished() && player->progress.hard.allFinished();
  out_ << "read back: " << players << (players == 1 ? " player" : " players") << ", "
       << (whole ? "both modes finished" : "not both modes finished")
       << (isSame ? "" : ", and not the player that was playing") << "\n";
  return players == 1 && whole && isSame;
}

CampaignResult Child::play() {
  result_.ofChapters = 2 * kNumChapters;
  bool going = driver_.until(nameOfScene(SceneId::splash));
  if (!going) out_ << "the splash does not show\n";
  for (const Difficulty mode : {Difficulty::easy, Difficulty::hard}) {
    // Once going is false, neither this loop nor the one for the next mode plays anything. A
    // failure in easy chapter 3 leaves 2 chapters counted.
    for (int chapter = 1; going && chapter <= kNumChapters; ++chapter) going = playChapter(chapter, mode);
  }
  const Log& log = driver_.runtime().log();
  result_.missing = static_cast<int>(log.missingAssets().size());
  result_.errors = static_cast<int>(log.errors().size());
  for (const std::string& path : log.missingAssets()) out_ << "missing: " << path << "\n";
  // After the last chapter the game must be back on the level map; if it is not, the player is not
  // read back and saved stays false.
  if (going) going = map() != nullptr;
  result_.saved = going && readPlayerBack();
  return result_;
}

}  // namespace

std::string CampaignResult::summary() const {
  return concat("chapters ", chapters, "/", ofChapters, " missing ", missing, " errors ", errors, " saved ",
                saved ? "yes" : "no");
}

CampaignResult campaign(Driver& driver, std::uint64_t seed, std::ostream& out) {
  return Child(driver, seed, out).play();
}

}  // namespace bw::playtest
