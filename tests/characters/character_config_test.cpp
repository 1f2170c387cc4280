/*
 * Follows a character id on its way to a finished configuration: lookup with a fallback,
 * completion of omitted or invalid fields, derived picture names and layouts that change per
 * sequence. Some tests build a CharacterConfig from a small record of their own; the others read
 * the real table through getConfigFor or characterSetup. Messages go to a local Log, so a test can
 * hold them against the result.
 */
#include "characters/character_config.h"

#include <gmock/gmock.h>

#include <set>

#include "foundation/settings.h"
#include "platform/core/log.h"

namespace bw {
namespace {

using ::testing::ElementsAre;

std::vector<CharacterId> ids(std::initializer_list<int> numbers) {
  std::vector<CharacterId> list;
  for (const int number : numbers) list.push_back(CharacterId{number});
  return list;
}

TEST(CharacterConfig, AnUnknownOrAbsentIdGivesTheStandIn) {
  Log log;
  EXPECT_EQ(getConfigFor(CharacterId{2}, log).body.round, "body2_round");
  EXPECT_EQ(getConfigFor(CharacterId{99}, log).body.oval, "body1_oval");
  EXPECT_EQ(getConfigFor(std::nullopt, log).id, CharacterId{1});
  // Id 2 is known and logs nothing, which leaves exactly two messages, in call order.
  EXPECT_THAT(log.errors(),
              ElementsAre("ERROR: in characterConfig.getConfigFor, id 99 does not exist in characterSetup.",
                          "ERROR: in characterConfig.getConfigFor, id nil does not exist in characterSetup."));
}

TEST(CharacterConfig, CompletesASparseRecord) {
  const CharacterConfig config(
      CharacterId{7},
      {.price = -3, .kind = Currency::e, .back = BackPiece{}, .iris = {.center = true}, .layout = {.mouth = {4, 30}}});
  EXPECT_EQ(config.price, 1);
  EXPECT_EQ(config.kind, Currency::star);
  EXPECT_THAT(config.backPictures(), ElementsAre("back7"));
  EXPECT_TRUE(config.irisPlaces().empty()) << "irises need eyes";
  EXPECT_TRUE(config.mouth.invisible);
  // The record's x of 4 stays, while y drops from 30 to 0 for this sequence alone.
  EXPECT_EQ(config.layout.mouth.during(MouthSequence::scared), (Placement{4, 0}));
}

TEST(CharacterConfig, MouthSheetDefaultsYieldToTheRecordAndBelongToTheFirstSheet) {
  // The record overrides scared only. With sheet 1, relieved therefore takes that sheet's own y of
  // 0, while sheet 2 has no such default and keeps the record's 30.
  const CharacterLayout layout{.mouth = {.y = 30, .sequences = {{MouthSequence::scared, {.y = 12}}}}};
  const CharacterConfig first(CharacterId{1}, {.mouth = {.index = 1}, .layout = layout});
  const CharacterConfig second(CharacterId{1}, {.mouth = {.index = 2}, .layout = layout});
  EXPECT_EQ(first.layout.mouth.during(MouthSequence::scared).y, 12);
  EXPECT_EQ(first.layout.mouth.during(MouthSequence::relieved).y, 0);
  EXPECT_EQ(second.layout.mouth.during(MouthSequence::relieved).y, 30);
}

TEST(CharacterConfig, NamesThePicturesOfAnimatedPieces) {
  const CharacterConfig config(CharacterId{5},
                               {.back = BackPiece{.animation = PartAnimation{}},
                                .front = FrontPiece{PartAnimation{.frameIds = {3, 12}, .baseId = "hat"}}});
  // The name joins "back", the id 5 and frame 1 padded to four digits. A baseId takes the place of
  // both prefix and id.
  EXPECT_THAT(config.backPictures(), ElementsAre("back50001"));
  EXPECT_THAT(config.frontAnimationPictures(), ElementsAre("hat0003", "hat0012"));
}

TEST(CharacterLayout, ASequenceChangesOnlyWhatItGives) {
  using enum EyeExpression;
  Log log;
  const CharacterLayout layout = getConfigFor(CharacterId{2}, log).layout;
  EXPECT_EQ(layout.eyelids.during(happy), (Placement{-70, -30}));
  EXPECT_EQ(layout.eyelids.during(blink), (Placement{0, -29.5, 1, 1.05}));
  EXPECT_EQ(layout.eyelids.during(confident), (Placement{70, -26.5, 1.05, 1.05}));
  EXPECT_EQ(layout.iris.during(happy).radius, 16);

  const IrisLayout iris = getConfigFor(CharacterId{1}, log).layout.iris;
  EXPECT_EQ(iris.during(effort).radius, 29);
  EXPECT_EQ(iris.during(sadder).maxY, -24);
  EXPECT_FALSE(iris.during(neutral).maxY);
}

TEST(ValidateCharacters, DropsRepeatsAndStrangersAndReplacesAShortList) {
  struct Case {
    std::vector<CharacterId> given;
    int minimum;
    std::vector<CharacterId> expected;
    std::size_t messages;
  };
  const std::vector<CharacterId> order = Settings().getCharIdsInOrder();
  // In the first case the second 1 and the 99 cost one message each. In the second, 99 is dropped,
  // and the single id left is short of 3, so the whole list is replaced under a second message.
  // The full order passes a minimum of 100 without complaint.
  for (const Case& c : {Case{ids({1, 2, 1, 99, 3}), 3, ids({1, 2, 3}), 2}, Case{ids({1, 99}), 3, ids({22, 16, 6}), 2},
                        Case{{}, 4, ids({22, 16, 6, 1}), 1}, Case{{}, 0, {}, 0}, Case{order, 100, order, 0}}) {
    Log log;
    EXPECT_EQ(validateCharacters(c.given, c.minimum, log), c.expected);
    EXPECT_EQ(log.errors().size(), c.messages);
  }
}

TEST(CharacterTable, UsesEveryVoiceAndMouthAndBlinksOnlyWithPicturesForIt) {
  std::set<Voice> voices;
  std::set<int> mouths;
  for (const auto& [id, setup] : characterSetup()) {
    voices.insert(setup.voice);
    mouths.insert(setup.mouth.index);
    // A blink may be drawn as a lid or as a whole eye; either is enough, and noBlink must say the
    // exact opposite.
    const bool canBlink = setup.eyelids.contains(EyeExpression::blink) || setup.eyes.contains(EyeExpression::blink);
    EXPECT_EQ(setup.noBlink, !canBlink) << toString(id);
  }
  EXPECT_EQ(voices.size(), 3);
  EXPECT_EQ(mouths.size(), kMouthSheetCount);
}

}  // namespace
}  // namespace bw
