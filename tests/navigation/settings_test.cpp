/*
 * Plays the settings page inside the running app: a Driver taps fixed places, and the checks read
 * the scene, the profiles and the saved files. openSettings() goes from home to the page and runs
 * any preparation first, so that the scene is built from the prepared players. The places form two
 * sets, one for the page at its top and one for its bottom, and a tap hits its target only while
 * the page stands where its set expects. The waits between steps are part of the cases, since
 * folding, popups and repeated taps depend on time. The name codes are tried from home, without
 * opening the page.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/app.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/settings.h"
#include "level/play/chapter_index.h"
#include "navigation/controller/navigation.h"
#include "navigation/scenes/settings/name_codes.h"
#include "navigation/scenes/settings/player_dropdown.h"
#include "navigation/scenes/settings/settings_scene.h"
#include "platform/display/text.h"
#include "platform/scenes/scenes.h"
#include "platform/views/text_field.h"
#include "playtest/driver.h"
#include "support/lock_card.h"

namespace bw {
namespace {

using playtest::Driver;

// Places on the page of a 4:3 screen while it is at its top.
constexpr Vec2 kArrow{1400, 560};
constexpr Vec2 kActivePill{900, 560};
constexpr Vec2 kAddButton{1774, 560};
constexpr Vec2 kEasy{994, 970};
constexpr Vec2 kHard{994, 1255};
constexpr Vec2 kMusic{994, 1625};
constexpr Vec2 kOutside{300, 1400};
// With the page scrolled to its bottom.
constexpr Vec2 kHelpLink{1900, 1070};
constexpr Vec2 kBin{1007, 1292};
// The same option as kMusic: 1625 at the top and 850 here, so the full scroll moves the page by
// 775.
constexpr Vec2 kMusicAtBottom{994, 850};
// The confirmation's buttons.
constexpr Vec2 kYes{600, 1164};
constexpr Vec2 kCancel{1480, 1164};
constexpr Vec2 kLockClose{1504, 268};

class SettingsTest : public ::testing::Test {
 protected:
  UserProfiles& profiles() { return driver.app().services().profiles; }
  Settings& settings() { return driver.app().services().settings; }

  // `prepare` runs at home, before the scene is built.
  SettingsScene& openSettings(const std::function<void()>& prepare = {}) {
    EXPECT_TRUE(driver.until("navHome"));
    if (prepare) prepare();
    driver.app().navigation().onGoToSettings();
    EXPECT_TRUE(driver.until("navSettings"));
    driver.wait(2500ms);
    return scene();
  }
  // The cast is unchecked, so this and the helpers built on it hold only while the settings scene
  // is the current one, not after leave().
  SettingsScene& scene() { return static_cast<SettingsScene&>(*driver.runtime().scenes().current()); }
  PlayerDropdown& dropdown() { return scene().dropdown(); }
  // Slot ids count from 1 and the pills from 0, so pill(5) is the entry at index 4, wherever that
  // pill stands in the column.
  NamePill& pill(int id) { return *dropdown().pills()[id - 1]; }

  // Only these slots hold a player; the last is the active one.
  void usePlayers(std::initializer_list<int> ids) {
    // Creating comes before deleting, so at no moment is there no player at all. For {2, 6, 5}
    // slots 1, 3 and 4 are emptied and 5 becomes active. The list must not be empty, since its
    // last element is read.
    for (const int id : ids) profiles().createNewProfile(id);
    for (int id = 1; id <= 6; ++id) {
      if (std::ranges::count(ids, id) == 0) profiles().deleteProfile(id);
    }
    profiles().changeActiveProfile(*(ids.end() - 1));
  }

  void dragPage(Vec2 from, Vec2 to) {
    driver.down(1, from);
    // Ten equal moves instead of one jump: the 1350 units of scrollToBottom() go by in steps of
    // 135. The wait after the lift lets the page come to rest before a test uses fixed places
    // again.
    for (int step = 1; step <= 10; ++step) driver.move(1, from + (to - from) * (step / 10.0));
    driver.up(1);
    driver.wait(2500ms);
  }
  // The drag covers 1350 units, more than the 775 between the page's top and bottom, so it ends at
  // the bottom.
  void scrollToBottom() { dragPage({300, 1450}, {300, 100}); }

  void leave() {
    driver.tap({60, 60});
    EXPECT_TRUE(driver.until("navHome"));
  }

  // Gives an empty optional when the slot has no file, which is how a test tells "nothing written"
  // from "written without the name".
  std::optional<std::string> file(int id) {
    return driver.runtime().files().read("profile" + std::to_string(id) + ".json", Directory::documents);
  }

  Driver driver;
};

TEST_F(SettingsTest, TheActivePillLeadsTheColumnAndTheOthersFollowInSlotOrder) {
  openSettings([&] { usePlayers({2, 6, 5}); });
  // Player 5 is active and stands at 0. The others follow by slot number and not in the order they
  // were made: 2 at 150, 6 at 300. While the list is folded their pills are transparent.
  EXPECT_EQ(dropdown().activePill()->id, 5);
  EXPECT_EQ(pill(5).myY, 0);
  EXPECT_EQ(pill(2).myY, 150);
  EXPECT_EQ(pill(6).myY, 300);
  EXPECT_EQ(dropdown().getAvailableNum(), 3);
  EXPECT_EQ(pill(2).alpha, 0);
}

TEST_F(SettingsTest, UnfoldingStaggersThePillsAndFoldsAgainAfterFourSeconds) {
  openSettings([&] { usePlayers({1, 3, 2}); });
  driver.down(1, kArrow);
  driver.up(1);
  EXPECT_TRUE(dropdown().expanded());
  // With 2 active, pill 1 is the first to follow and pill 3 the second. After 30 ms only the first
  // has begun to show; after 90 ms both have.
  driver.wait(30ms);
  EXPECT_GT(pill(1).alpha, 0);
  EXPECT_EQ(pill(3).alpha, 0);
  driver.wait(60ms);
  EXPECT_GT(pill(3).alpha, 0);

  // The waits now add up to 3890 ms since the touch, just short of four seconds. The next 200 ms
  // pass that mark, and 300 ms more let the pills fade while the active one stays opaque.
  driver.wait(3800ms);
  EXPECT_TRUE(dropdown().expanded());
  driver.wait(200ms);
  EXPECT_FALSE(dropdown().expanded());
  driver.wait(300ms);
  EXPECT_EQ(pill(1).alpha, 0);
  EXPECT_EQ(pill(2).alpha, 1);
}

TEST_F(SettingsTest, TouchingAnotherPillMakesItsPlayerActiveAndTheTicksFollow) {
  openSettings([&] {
    usePlayers({4, 1});
    profiles().setGameDifficulty(Difficulty::hard, {.id = 4});
    profiles().setMusicEnabled(false, {.id = 4});
  });
  EXPECT_TRUE(scene().isTicked("easy"));
  driver.tap(kArrow);
  driver.wait(300ms);
  // Player 4 is the only one besides the active player, so its pill unfolds one row of 150 below
  // the active pill at 560.
  driver.tap({1024, 560 + 150});

  EXPECT_EQ(profiles().activeId(), 4);
  EXPECT_EQ(dropdown().activePill()->id, 4);
  EXPECT_EQ(pill(4).myY, 0);
  EXPECT_FALSE(dropdown().expanded());
  EXPECT_TRUE(scene().isTicked("hard"));
  EXPECT_FALSE(scene().isTicked("easy"));
  EXPECT_FALSE(scene().isTicked("music"));
}

TEST_F(SettingsTest, ANameThatDrawsNothingBecomesItsSlotsDefaultName) {
  openSettings([&] {
    usePlayers({2, 1});
    // A zero-width space: the string is not empty, yet nothing of it can be seen. Both the label
    // and the stored name have to end up as the default.
    profiles().setName("\u200b", {.id = 2});
  });
  EXPECT_EQ(pill(2).label->text(), "Player 2");
  EXPECT_EQ(profiles().name({.id = 2}), "Player 2");
  EXPECT_EQ(profiles().name({.id = 1}), "Player 1");
}

TEST_F(SettingsTest, ALabelGrowsFromItsLengthsSizeWhileItHasRoom) {
  const struct { std::string name; } cases[] = {{"Abcdefghij"}, {std::string(32, 'W')}, {std::string(32, 'i')}};
  openSettings([&] {
    usePlayers({1, 2, 3});
    for (int id = 1; id <= 3; ++id) profiles().setName(cases[id - 1].name, {.id = id});
  });
  EXPECT_EQ(pill(1).label->fontSize(), 68);
  EXPECT_EQ(pill(2).label->fontSize(), 41);
  // As many characters as the name of W's, which stays at 41, but narrow ones. Its size may
  // therefore grow until it reaches 68, the size of the ten-letter name, or until the text is 550
  // wide.
  const Text& narrow = *pill(3).label;
  EXPECT_GT(narrow.fontSize(), 60);
  EXPECT_TRUE(narrow.fontSize() == 68 || narrow.width() >= 550);
}

TEST_F(SettingsTest, ARenameKeepsItsLastCharacterCutsWholeLettersAndIsSavedOnlyOnLeaving) {
  openSettings();
  driver.tap(kActivePill);
  ASSERT_NE(dropdown().inputText(), nullptr);
  // "Player 1" has eight characters, so seven presses leave "P". The other five must neither
  // delete that letter nor act as the back key that leaves the page.
  for (int press = 0; press < 12; ++press) driver.back();
  EXPECT_EQ(dropdown().inputText()->text(), "P");
  EXPECT_EQ(scene().sceneName(), "navSettings");

  std::string typed = "a";
  for (int letter = 0; letter < 20; ++letter) typed += "Ж";
  driver.type(typed);
  // Each Ж takes two bytes, so the 20 typed letters take 40. The name keeps "Pa" and the next 30
  // bytes, which is 15 whole letters and 32 bytes in total. The substring starts at 1 because the
  // "a" already stands in "Pa".
  const std::string cut = "Pa" + typed.substr(1, 30);
  EXPECT_EQ(dropdown().inputText()->text(), cut);
  driver.key(KeyName::enter);
  EXPECT_EQ(dropdown().inputText(), nullptr);
  EXPECT_EQ(profiles().name(), cut);
  // The outer Optional also demands that the file exists, so a missing file cannot pass for one
  // without the new name.
  EXPECT_THAT(file(1), ::testing::Optional(::testing::Not(::testing::HasSubstr(cut))));

  leave();
  EXPECT_THAT(file(1), ::testing::Optional(::testing::HasSubstr(cut)));
}

TEST_F(SettingsTest, TouchingThePageCommitsARename) {
  openSettings();
  driver.tap(kActivePill);
  driver.type("Zoë");
  ASSERT_NE(dropdown().inputText(), nullptr);
  driver.down(1, kOutside);
  // The finger is still down when the checks run, so the commit may not wait for the lift. The
  // typed letters were added after the old name, hence "Player 1Zoë".
  driver.move(1, {300, 1300});
  EXPECT_EQ(dropdown().inputText(), nullptr);
  EXPECT_EQ(profiles().name(), "Player 1Zoë");
}

TEST_F(SettingsTest, TheAddButtonAndTheBinRefuseAtTheirLimits) {
  openSettings([&] { usePlayers({1, 2, 3, 4, 5, 6}); });
  driver.tap(kAddButton);
  EXPECT_EQ(dropdown().getAvailableNum(), 6);

  profiles().deleteProfile(6);
  // The slot was emptied directly in the profiles, so adjust() has to bring the dropdown in line
  // before the button is tapped. The new player then takes the free slot 6 and becomes active.
  dropdown().adjust();
  driver.tap(kAddButton);
  EXPECT_EQ(dropdown().getAvailableNum(), 6);
  EXPECT_EQ(profiles().activeId(), 6);
  // Saved at once, every slot.
  EXPECT_TRUE(file(6).has_value());
  // Only 100 ms go by after the add that worked. The next tap is refused although slots 5 and 6
  // are free, and the count stays at 4.
  driver.wait(100ms);
  profiles().deleteProfile(6);
  profiles().deleteProfile(5);
  dropdown().adjust();
  driver.tap(kAddButton);
  EXPECT_EQ(dropdown().getAvailableNum(), 4) << "a second add within 500 ms";

  // Leaves player 1 alone. The bin must not even ask for confirmation then, because the last
  // player cannot be deleted.
  for (int id = 2; id <= 4; ++id) profiles().deleteProfile(id);
  dropdown().adjust();
  scrollToBottom();
  driver.tap(kBin);
  driver.wait(300ms);
  EXPECT_FALSE(scene().confirmPopupShows());
}

TEST_F(SettingsTest, DifficultyIsARadioGroupAndMusicASwitch) {
  openSettings();
  // When easy is already ticked, as for a new player, this tap must leave it ticked; a switch such
  // as Music would turn it off.
  driver.tap(kEasy);
  EXPECT_TRUE(scene().isTicked("easy"));
  driver.tap(kHard);
  EXPECT_TRUE(scene().isTicked("hard"));
  EXPECT_FALSE(scene().isTicked("easy"));
  EXPECT_EQ(profiles().gameDifficulty(), Difficulty::hard);

  driver.tap(kMusic);
  EXPECT_FALSE(profiles().musicEnabled());
  driver.tap(kMusic);
  EXPECT_TRUE(profiles().musicEnabled());
}

TEST_F(SettingsTest, AnOptionTapWhileTheListIsOpenOnlyClosesIt) {
  openSettings([&] { usePlayers({2, 1}); });
  driver.tap(kArrow);
  driver.wait(300ms);
  driver.tap(kMusic);
  EXPECT_FALSE(dropdown().expanded());
  EXPECT_TRUE(profiles().musicEnabled());
  driver.wait(300ms);
  // The list is closed by now, yet a tap this soon after still changes nothing. After another 300
  // ms the same tap switches the music off.
  driver.tap(kMusic);
  EXPECT_TRUE(profiles().musicEnabled());
  driver.wait(300ms);
  driver.tap(kMusic);
  EXPECT_FALSE(profiles().musicEnabled());
}

// Over the options too, and it leaves the page where the notches took it; under a popup it scrolls nothing.
TEST_F(SettingsTest, TheWheelScrollsThePageAsADragWould) {
  openSettings([&] { usePlayers({1, 2}); });
  driver.wheel(kOutside, {0, -1});
  driver.wait(2500ms);
  // One notch moves the page by 240, so the hard option is tapped that much higher than at the
  // top.
  driver.tap(kHard - Vec2{0, 240});
  EXPECT_TRUE(scene().isTicked("hard"));

  // Five notches in all come to 1200 at 240 each, more than the 775 the page can move, so it ends
  // at the bottom, where kBin is valid. The pointer is over Music here, which must not be switched
  // by the wheel.
  for (int notch = 1; notch <= 4; ++notch) driver.wheel(kMusic, {0, -1});
  driver.wait(2500ms);
  EXPECT_TRUE(profiles().musicEnabled());
  driver.tap(kBin);
  driver.wait(300ms);
  ASSERT_TRUE(scene().confirmPopupShows());
  // Five notches back would bring the page to its top, where kBin no longer lies on the bin. That
  // the second tap on it opens the confirmation again shows that the page stayed put.
  driver.wheel(kOutside, {0, 5});
  driver.wait(500ms);
  driver.tap(kCancel);
  driver.wait(1000ms);
  driver.tap(kBin);
  driver.wait(300ms);
  EXPECT_TRUE(scene().confirmPopupShows()) << "the page moved under the popup";
}

TEST_F(SettingsTest, DeletingPassesTheLockAndThenTheNeighbourBelowTakesOver) {
  openSettings([&] {
    usePlayers({1, 5, 3});
    // With the gate off, Yes deletes at once and no lock card comes up.
    settings().parentsGate = false;
  });
  scrollToBottom();
  driver.tap(kBin);
  driver.wait(300ms);
  ASSERT_TRUE(scene().confirmPopupShows());
  driver.tap(kYes);
  EXPECT_FALSE(profiles().isAvailable(3));
  // The column was 3, 1, 5 with player 3 active, so the neighbour below is 1, although 5 is the
  // next higher slot.
  EXPECT_EQ(profiles().activeId(), 1);
  EXPECT_EQ(dropdown().activePill()->id, 1);
  // Rewritten as a free slot.
  EXPECT_THAT(file(3), ::testing::Optional(::testing::Not(::testing::HasSubstr("Player 3"))));
}

// The gate closes under the finger that held the asked number. Lifted later, it must not tap the music option that
// two of the six numbers lie over.
TEST_F(SettingsTest, TheFingerThatPassedTheLockTapsNothingBeneath) {
  // Each of the three holds deletes one player, and the bin refuses the last one, so four are
  // needed to start with.
  openSettings([&] { usePlayers({1, 2, 3, 4}); });
  scrollToBottom();
  for (const Ms hold : {2800ms, 3500ms, 5000ms}) {
    const int players = dropdown().getAvailableNum();
    // Opens and closes the lock until the asked number lies level with the Music option and to the
    // right of its centre, the only case in which a late lift could switch it. The limit of 30
    // openings ends the test if that place never comes.
    for (int opening = 0;; ++opening) {
      ASSERT_LT(opening, 30) << "the asked number never lies over the music option";
      driver.tap(kBin);
      driver.wait(300ms);
      driver.tap(kYes);
      driver.wait(300ms);
      const test::LockCard card = test::readLockCard(scene(), driver.app().services().language);
      ASSERT_TRUE(card.shown.contains(card.asked));
      if (std::abs(card.askedAt().y - kMusicAtBottom.y) < 10 && card.askedAt().x > kMusicAtBottom.x) break;
      driver.tap(kLockClose);
      driver.wait(800ms);
    }
    const test::LockCard card = test::readLockCard(scene(), driver.app().services().language);
    driver.down(1, card.askedAt());
    // The shortest hold is already enough to pass the lock, and the longer ones keep the finger
    // down well after the card has gone. The player count proves that the lock was passed, the
    // music that the lift did nothing.
    driver.wait(hold);
    driver.up(1);
    driver.wait(800ms);
    EXPECT_EQ(dropdown().getAvailableNum(), players - 1) << hold.count() << " ms";
    EXPECT_TRUE(profiles().musicEnabled()) << hold.count() << " ms";
  }
}

// A touch on the veil of either popup closes it. The finger that stays down must not then tap the help link beneath.
TEST_F(SettingsTest, AFingerThatClosedAPopupTapsNothingBeneathIt) {
  openSettings([&] { usePlayers({1, 2}); });
  scrollToBottom();
  const struct {
    const char* popup;
    Vec2 opener;
  } popups[] = {{"confirmation", kBin}, {"help", kHelpLink}};
  for (const auto& [popup, opener] : popups) {
    for (const Ms hold : {100ms, 500ms, 1500ms}) {
      // Gives the popup closed in the round before time to go, so that the opener works again.
      driver.wait(800ms);
      driver.tap(opener);
      driver.wait(400ms);
      ASSERT_TRUE(scene().confirmPopupShows() || scene().helpPopupShows()) << popup;
      // For both popups this point is on the veil and over the help link. A tap that got through
      // would open the help and fail the check after the lift.
      driver.down(1, kHelpLink);
      driver.wait(hold);
      driver.up(1);
      driver.wait(500ms);
      EXPECT_FALSE(scene().confirmPopupShows() || scene().helpPopupShows()) << popup << " " << hold.count() << " ms";
    }
  }
}

// A finger rests on the Music option while a second one opens the sound help over it; the help is closed, by its
// cross or the back key, and the resting finger lifts where it was.
TEST_F(SettingsTest, AFingerHeldUnderTheSoundHelpTapsNotTheOptionOnceTheHelpHasGone) {
  constexpr Vec2 kHelpCross{1632, 496};
  for (const bool byKey : {false, true}) {
    // A stray tap in the first round would leave the music off, so it is switched on again and
    // each way of closing is judged by itself.
    openSettings([&] { profiles().setMusicEnabled(true); });
    scrollToBottom();
    driver.down(1, kMusicAtBottom);
    driver.wait(200ms);
    driver.tap(kHelpLink);
    driver.wait(1000ms);
    ASSERT_TRUE(scene().helpPopupShows());
    byKey ? driver.back() : driver.tap(kHelpCross);
    driver.wait(1000ms);
    ASSERT_FALSE(scene().helpPopupShows());
    driver.up(1);
    driver.wait(500ms);
    EXPECT_TRUE(profiles().musicEnabled()) << (byKey ? "closed by the back key" : "closed by its cross");
    leave();
  }
}

// One finger alone: it opens the help and comes down on Music at the next tick, before the help has faded in over
// it; the back key closes the help and the finger lifts.
TEST_F(SettingsTest, AFingerThatCameDownAsTheSoundHelpOpenedTapsNotTheOption) {
  openSettings([&] { profiles().setMusicEnabled(true); });
  scrollToBottom();
  driver.tap(kHelpLink);
  driver.down(1, kMusicAtBottom);
  driver.back();
  driver.wait(1000ms);
  ASSERT_FALSE(scene().helpPopupShows());
  driver.up(1);
  driver.wait(500ms);
  EXPECT_TRUE(profiles().musicEnabled());
}

// A touch on another player's pill folds the list at once, and the finger is then over the hard option.
TEST_F(SettingsTest, TheFingerOnAPillThatFoldsAwayTapsNoOptionBeneath) {
  for (const Ms hold : {100ms, 700ms, 1500ms}) {
    openSettings([&] { usePlayers({1, 2, 3, 4, 5}); });
    driver.tap(kArrow);
    driver.wait(400ms);
    // With 5 active the rows are 5, 1, 2, 3, 4, so the fifth pill belongs to player 4. Its row is
    // at 560 + 600 = 1160, and the extra 40 bring the touch to 1200, close enough to the hard
    // option at 1255 for a late lift to land on it.
    const Vec2 fifthPill{994, 560 + 4 * 150 + 40};
    driver.down(1, fifthPill);
    driver.wait(hold);
    driver.up(1);
    driver.wait(500ms);
    EXPECT_EQ(profiles().activeId(), 4) << hold.count() << " ms";
    EXPECT_TRUE(scene().isTicked("easy")) << hold.count() << " ms";
    leave();
  }
}

TEST_F(SettingsTest, ThePressedBinSettlesAgain) {
  openSettings([&] { usePlayers({1, 2}); });
  scrollToBottom();
  driver.tap(kBin);
  driver.wait(300ms);
  driver.tap(kCancel);
  driver.wait(1500ms);
  EXPECT_NEAR(scene().bin().xScale, 1, 1e-3);
}

TEST_F(SettingsTest, TheDeviceBackKeyClosesTheLockThenThePopupsThenLeaves) {
  openSettings([&] { usePlayers({1, 2}); });
  scrollToBottom();
  driver.tap(kBin);
  driver.wait(300ms);
  driver.tap(kYes);
  driver.wait(300ms);
  // The gate is on here, so Yes brought up the lock. This press must close it without deleting
  // player 2 and without leaving the page.
  driver.back();
  driver.wait(500ms);
  EXPECT_EQ(scene().sceneName(), "navSettings");
  EXPECT_TRUE(profiles().isAvailable(2));

  driver.wait(800ms);
  driver.tap(kBin);
  driver.wait(300ms);
  ASSERT_TRUE(scene().confirmPopupShows());
  driver.back();
  EXPECT_FALSE(scene().confirmPopupShows());
  driver.wait(800ms);
  driver.tap(kBin);
  driver.wait(300ms);
  driver.tap(kCancel);
  EXPECT_FALSE(scene().confirmPopupShows());
  EXPECT_TRUE(profiles().isAvailable(2));
  driver.wait(800ms);
  driver.tap(kBin);
  driver.wait(300ms);
  EXPECT_TRUE(scene().confirmPopupShows()) << "700 ms after the last close";

  driver.back();
  driver.wait(300ms);
  driver.tap(kHelpLink);
  EXPECT_TRUE(scene().helpPopupShows());
  driver.back();
  driver.wait(300ms);
  EXPECT_FALSE(scene().helpPopupShows());
  // With no popup left to close, the same key now leaves the page.
  driver.back();
  EXPECT_TRUE(driver.until("navHome"));
}

class NameCodesTest : public SettingsTest {
 protected:
  void SetUp() override { EXPECT_TRUE(driver.until("navHome")); }

  // A code is entered as the active player's name. Storing it and running the check by hand gives
  // the same effect as leaving the page after a rename, which a later test covers in full.
  void apply(const std::string& name) {
    profiles().setName(name);
    applyNameCodes(profiles(), settings(), ChapterIndex::read(driver.runtime().log()));
  }
  const ModeProgress& progress(Difficulty mode) { return profiles().profile()->progress[mode]; }
};

TEST_F(NameCodesTest, TheUnlockCodeFinishesBothModesUnlessTheCurrentOneIsFinished) {
  apply(settings().unlockCode);
  EXPECT_TRUE(progress(Difficulty::easy).allFinished());
  EXPECT_TRUE(progress(Difficulty::hard).allFinished());

  // Easy is the current mode and is now finished, so the code has nothing to do and hard keeps its
  // 2.
  profiles().setChaptersUnlockedTable({ModeProgress::kAllFinished, 2});
  apply(settings().unlockCode);
  EXPECT_EQ(progress(Difficulty::hard).chaptersUnlocked, 2);
}

TEST_F(NameCodesTest, TheRichCodeRaisesStarsAndHeartsToAThousand) {
  profiles().setBubblesWonNum(Currency::star, 1500);
  profiles().setBubblesWonNum(Currency::heart, 20);
  profiles().setBubblesWonNum(Currency::e, 7);
  apply(settings().beRichCode);
  // The code only raises: 1500 stars stay, 20 hearts become 1000, and the third currency is left
  // alone.
  EXPECT_EQ(profiles().bubblesWonNum(Currency::star), 1500);
  EXPECT_EQ(profiles().bubblesWonNum(Currency::heart), 1000);
  EXPECT_EQ(profiles().bubblesWonNum(Currency::e), 7);
}

TEST_F(NameCodesTest, ThePrefixCodeTakesExactlyOneDifficultyAndChapter) {
  const std::string prefix = settings().unlockPrefix;
  // Chapter 7 finishes the mode instead of storing a 7. Chapters 0 and 8, a trailing character and
  // an unknown mode letter change nothing. A chapter at or below the one reached is ignored too,
  // so asking for 2 leaves a 3.
  const struct {
    std::string suffix;
    int finishedBefore;
    int easyAfter;
    int hardAfter;
  } cases[] = {
      {"-e-ch3", 0, 3, 0}, {"-h-ch2", 0, 0, 2}, {"-e-ch7", 0, ModeProgress::kAllFinished, 0},
      {"-e-ch8", 0, 0, 0}, {"-e-ch0", 0, 0, 0}, {"-e-ch3x", 0, 0, 0},
      {"-x-ch3", 0, 0, 0}, {"-e-ch3", 3, 3, 3}, {"-e-ch2", 3, 3, 3},
  };
  for (const auto& [suffix, before, easyAfter, hardAfter] : cases) {
    profiles().setChaptersUnlockedTable({before, before});
    apply(prefix + suffix);
    EXPECT_EQ(progress(Difficulty::easy).chaptersUnlocked, easyAfter) << suffix << " " << before;
    EXPECT_EQ(progress(Difficulty::hard).chaptersUnlocked, hardAfter) << suffix << " " << before;
  }
  // Going from 2 to 3 chapters also moves the last played puzzle on, to the first one after
  // chapter 3.
  profiles().setChaptersUnlockedTable({2, 0});
  apply(prefix + "-e-ch3");
  EXPECT_EQ(profiles().puzzleLastPlayed(), (PuzzleId{4, 1}));
}

TEST_F(NameCodesTest, ThePrefixNeverSetsAFinishedDifficultyBack) {
  profiles().setChaptersUnlockedTable({1, ModeProgress::kAllFinished});
  apply(settings().unlockPrefix + "-h-ch3");
  EXPECT_TRUE(progress(Difficulty::hard).allFinished());
}

TEST_F(SettingsTest, LeavingCommitsAnOpenRenameAppliesTheCodesAndSaves) {
  openSettings();
  driver.tap(kActivePill);
  for (int press = 0; press < 8; ++press) driver.back();
  driver.type(settings().beRichCode);
  // The eight presses before stop at the "P" that cannot be deleted, so the field holds "P" and
  // the code. Going to the start and deleting forward leaves the code alone, and only then does
  // the name match.
  driver.key(KeyName::home);
  driver.key(KeyName::deleteForward);
  leave();
  EXPECT_EQ(profiles().bubblesWonNum(Currency::heart), 1000);
  EXPECT_THAT(file(1), ::testing::Optional(::testing::HasSubstr(settings().beRichCode)));
}

TEST_F(SettingsTest, LeavingWithNothingChangedWritesNothing) {
  openSettings();
  // With the file gone, any write on leaving would make it again. The assertion also proves that
  // it was there to begin with.
  ASSERT_TRUE(driver.runtime().files().remove("profile1.json", Directory::documents));
  leave();
  EXPECT_FALSE(file(1).has_value());
}

TEST_F(SettingsTest, EndingTheAppHereSavesTheChanges) {
  openSettings();
  driver.tap(kActivePill);
  driver.type("Ann");
  driver.tap(kMusic);
  // The page is still open, so the save has to come from ending the app and not from leaving the
  // scene.
  driver.end();
  const std::optional<std::string> saved = file(1);
  EXPECT_THAT(saved, ::testing::Optional(::testing::HasSubstr("Player 1Ann")));
}

}  // namespace
}  // namespace bw
