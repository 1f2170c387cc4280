/*
 * Plays small levels drawn as text and checks how the character answers what happens to it, from
 * idling and being trapped to burns, blows and plasma. A test loads a level, acts through touches
 * or direct calls on the character, lets time pass, and reads the reaction, face, gaze or body
 * state of its figure. One event can have several valid answers, so many checks accept a set of
 * reactions or repeat the event over several rounds.
 */
#include <set>

#include "characters/character_fixture.h"
#include "platform/audio/mixer.h"

namespace bw {
namespace {

using enum Reaction;
using ::testing::AnyOf;

class Events : public test::CharacterTest {
 protected:
  // Counts the call instead of animating, so that the trap test can read how often the button was
  // pulsed.
  void animateResetBut() override { ++resetButtonPulses; }

  int resetButtonPulses = 0;
};

// A plasma field that is only there to be looked at.
class StillField final : public PlasmaBlock {
 public:
  StillField(Attach at, CommonLevel& level, Cell place, LaserDirection lying)
      : PlasmaBlock(at, {level, BlockName::laser, place}) {
    direction = lying;
    level.placeBlockByCell(*this);
  }
  // Empty, so a call to this method leaves the field as it was placed.
  void changeState() override {}
};

TEST_F(Events, LeftAloneItBlinksAndGlancesInSilence) {
  playLevels(kFloor);
  const Owner listening;
  runtime.mixer().started.connect(listening, [](const std::string& path) {
    EXPECT_THAT(path, ::testing::Not(::testing::StartsWith("characters/")));
  });
  const Eyes& eyes = figure().parts().eyes;
  bool blinked = false;
  std::set<double> glances;
  // Sampled on every tick for a minute, since a blink is short. Blinks and glances must not count
  // as animating, or the assertion in the loop would fail.
  for (int frame = 0; frame < 60 * kTicksPerSecond; ++frame) {
    tick();
    ASSERT_FALSE(figure().isAnimating());
    blinked |= eyes.lids()->isVisible && eyes.lids()->sequence() == "blink";
    glances.insert(eyes.irises().front()->x);
  }
  EXPECT_TRUE(blinked);
  EXPECT_GT(glances.size(), 20);
  EXPECT_TRUE(isStanding());
}

TEST_F(Events, BoxedInItComplainsAgainAndAgainUntilTheReset) {
  playLevels(R"(
puzzle  start 5,2
.........
.........
.........
.........
.......kG
###.#####
#########
)");
  // The only gap in row 6 is at column 4. The character drops into it and ends up with a wall on
  // either side.
  dragToColumn(character(), 4);
  ASSERT_TRUE(waitUntil([&] { return figure().getTrapped(); }));
  EXPECT_LT(figure().getTimeSinceLastReactionId(doReactToTrap), 2s);
  EXPECT_EQ(resetButtonPulses, 1);
  wait(3s);
  // After the 3 s wait, an elapsed time of zero can only mean that the trap reaction has started
  // anew.
  EXPECT_TRUE(waitUntil([&] { return figure().getTimeSinceLastReactionId(doReactToTrap) == 0s; }, 120s));
  // While trapped, leaving a portal brings no reaction of its own, so the time since the last one
  // stays large.
  character().outPortalFunc();
  EXPECT_GT(figure().getTimeSinceLastReactionId(doOutOfPortal), 50s);

  reset();
  EXPECT_FALSE(figure().getTrapped());
  EXPECT_FALSE(waitUntil([&] { return figure().isAnimating(); }, 30s));
}

TEST_F(Events, BurnedItAnswersNothingButTheTrapAndEndsUnhappy) {
  playLevels(kFloor);
  for (int round = 0; round < 12; ++round) {
    character().burned = true;
    character().inPlasmaFunc();
    EXPECT_TRUE(isRound());
    wait(2900ms);
    // Taking the key 2.9 s after the burn must not cheer it up: the reaction still has to be an
    // unhappy one.
    character().takeKey();
    EXPECT_THAT(figure().reaction(), AnyOf(doCry, doSad, doAngry, doAfraid, doEmbarrassed));
    reset();
    wait(1s);
  }
}

TEST_F(Events, AKeyOverADropCannotBeSnatchedFromTheSide) {
  playLevels(R"(
puzzle  start 4,2
.........
.........
.........
...k.....
###.#####
###.....G
#########
)");
  // One cell takes it from column 2 to column 3, right beside the key in column 4; the extra 90
  // pushes on towards the key.
  drag(character(), {kCellSize + 90, 0}, 5);
  EXPECT_EQ(character().cell.column, 3);
  EXPECT_FALSE(character().hasKey);
}

TEST_F(Events, ACrateDroppedOnItStartlesItAndKeepsItFromHopping) {
  playLevels(R"(
puzzle  start 6,2
.........
.R.......
.........
.........
.........
.......kG
#########
)");
  const Block& crate = *find(BlockName::crate);
  ASSERT_TRUE(waitUntil([&] { return isRound(); }));
  EXPECT_THAT(figure().reaction(), AnyOf(doCry, doSad, doAngry, doAfraid, doScared, doEmbarrassed, doCareful, doSilly));

  ASSERT_TRUE(waitUntil([&] { return isStanding() && !crate.isMoving(); }));
  // With the crate come to rest above it, a scare leaves the character oval, whereas the same call
  // in the open rolls it up.
  figure().setReaction(doScared);
  EXPECT_FALSE(isRound());
}

TEST_F(Events, ScaredInTheOpenItRollsUpAndSometimesHops) {
  playLevels(kFloor);
  std::set<bool> hopped;
  for (int round = 0; round < 12; ++round) {
    ASSERT_TRUE(waitUntil([&] { return isStanding(); }));
    figure().setReaction(doScared, {.jump = false});
    EXPECT_FALSE(isRound());
    figure().setReaction(doScared);
    EXPECT_TRUE(isRound());
    tick();
    // Up is negative y, so a speed below -400 is a hop. The set reaches size 2 only if rounds with
    // and without a hop both occurred.
    hopped.insert(character().velocity().y < -400);
  }
  EXPECT_EQ(hopped.size(), 2);
}

TEST_F(Events, ItWatchesATouchedBlockAndFlinchesWhenThatHitsIt) {
  playLevels(R"(
puzzle  start 6,2
.........
.........
.........
.........
.........
.....R.kG
#########
)");
  const Node& iris = *figure().parts().eyes.irises().front();
  const double restingX = figure().config().irisPlaces().front().x;
  Block& crate = *find(BlockName::crate);
  Vec2 finger = crate.position();
  touch(TouchPhase::began, finger);
  for (int second = 0; second < 5; ++second) {
    wait(1s);
    EXPECT_GT(iris.x, restingX + 3);
  }
  // The finger is updated inside the call, so the drag adds up to 35 further left per frame. It
  // stops once the character has rolled up.
  for (int frame = 0; frame < 90 && !isRound(); ++frame) touch(TouchPhase::moved, finger = finger - Vec2{35, 0});
  EXPECT_THAT(figure().reaction(), AnyOf(doAngry, doEmbarrassed, doSilly, doSurprised, doExamine));
}

TEST_F(Events, ALickAndAnAttackAreAnsweredAtOnce) {
  playLevels(kFloor);
  Block& monster = *find(BlockName::key);
  for (int round = 0; round < 10; ++round) {
    // Oval body and happy face give a known start; the checks follow without a tick, so the answer
    // must replace both at once.
    figure().setOval();
    figure().setReaction(doHappy, {.startNow = true});
    character().reactToLick(Side::right, monster);
    EXPECT_THAT(figure().faceId(), AnyOf(Face::sad, Face::angry, Face::embarrassed, Face::careful));
    EXPECT_TRUE(isRound());

    figure().setReaction(doHappy, {.startNow = true});
    character().reactToGooMonsterAttack(Side::right, monster);
    EXPECT_NE(figure().faceId(), Face::happy);
  }
}

TEST_F(Events, ItLooksAtTheNearestPlasmaFieldAndReactsOnlyNowAndThen) {
  playLevels(kFloor);
  const auto field = [&](int row, int column, LaserDirection lying) {
    return Ref(level().getChapter().add<StillField>(level(), Cell{row, column, 1}, lying));
  };
  const auto atItsLeft = field(6, 1, LaserDirection::ver);
  const auto belowItsRight = field(7, 3, LaserDirection::hor);
  // Half a second lets the irises travel; the result is their offset from rest, negative for left.
  const auto gaze = [&] {
    wait(500ms);
    return figure().parts().eyes.irises().front()->x - figure().config().irisPlaces().front().x;
  };

  character().reactToStartStopPlasma({field(6, 5, LaserDirection::ver)});
  EXPECT_FALSE(figure().isAnimating());
  // The field at column 1 in its own row wins over the one at column 3 a row lower, although it
  // comes second in the list.
  character().reactToStartStopPlasma({belowItsRight, atItsLeft});
  EXPECT_THAT(figure().reaction(), AnyOf(doExamine, doHappy, doSilly, doSuperHappy, doRelieved));
  EXPECT_LT(gaze(), -1);
  character().reactToStartStopPlasma({belowItsRight});
  // A time above zero shows that no new reaction began, yet the gaze still moves to the other
  // field.
  EXPECT_GT(figure().getTimeSinceLastReaction(), 0s);
  EXPECT_GT(gaze(), 1);
}

}  // namespace
}  // namespace bw
