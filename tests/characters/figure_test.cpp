/*
 * Drives figures outside any level and checks the faces, mouth sequences, eyes, gaze, body shape
 * and voice samples that their reactions bring. A test usually takes a figure from calm(), sets a
 * reaction and advances the clock, often through course(), which turns a changing value into the
 * list of its successive runs. The clock makes 30 ticks a second, so a hold of 2 s is 60 frames
 * and 100 ms is 3.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "characters/character_builder.h"
#include "characters/figure_parts.h"
#include "platform/audio/mixer.h"
#include "platform/display/shapes.h"
#include "support/services_fixture.h"
#include "support/wav.h"

namespace bw {
namespace {

using enum Reaction;
using Names = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Figures as the menus have them, on the baked sheets.
class FigureTest : public test::ServicesTest {
 protected:
  // Links every baked entry except the voice samples into the temporary folder. The figures thus
  // use the real sheets, while the samples they find are those a test writes itself, and
  // writeSamples() never writes through a link into the baked assets.
  FigureTest() {
    std::filesystem::create_directories(characters_);
    for (const auto& entry : std::filesystem::directory_iterator(BAKED_ASSETS "/characters")) {
      const std::filesystem::path name = entry.path().filename();
      if (name != "mySounds") std::filesystem::create_directory_symlink(entry, characters_ / name);
    }
  }
  // Runs before the base destructor, so the figures leave the stage while what the base fixture
  // provides still exists.
  ~FigureTest() override { runtime.clearStage(); }

  // At rest, and with its idle loop out of the way.
  Figure& calm(int id = 1, bool mute = true) {
    // The idle reaction is put off by 24 hours, longer than any test runs, and doSimple becomes
    // the face to return to. The two ticks let the neutral reaction settle before the caller takes
    // its first sample.
    Figure& figure = newCharacter(stage, services, {.id = CharacterId{id}, .mute = mute});
    figure.initiateRandomReaction(24h);
    figure.setPermanentNeutralReaction(doSimple);
    figure.setReaction(doNeutral, {.startNow = true});
    tick(2);
    return figure;
  }

  // What `read` gives over that time, each value once for as long as it lasts.
  template <class Read>
  auto course(Ms time, Read read) {
    // The first value is read before any tick. Only neighbouring repeats are merged, so a, a, b, a
    // gives a, b, a. The value after the last tick is not sampled.
    std::vector values{read()};
    for (const Ms end = runtime.now() + time; runtime.now() < end; tick()) {
      if (read() != values.back()) values.push_back(read());
    }
    return values;
  }
  Names mouthRuns(Figure& figure, Ms time) {
    return course(time, [&] { return figure.parts().mouth.sequence(); });
  }
  // Gives up after 20 s, so a figure that never calms down fails the caller's check instead of
  // hanging the test.
  Ms timeUntilCalm(Figure& figure) {
    const Ms start = runtime.now();
    while (figure.isAnimating() && runtime.now() - start < 20s) tick();
    return runtime.now() - start;
  }

  // Samples that outlast any face.
  void writeSamples(Voice voice, const Names& bases) const {
    const std::filesystem::path samples = characters_ / concat("mySounds/voices_", toString(voice));
    std::filesystem::create_directories(samples);
    for (const std::string& base : bases) {
      // All eight numbers exist for each base, so which samples are heard depends on the figure's
      // choice and not on gaps among the files.
      for (int number = 1; number <= 8; ++number) {
        std::ofstream(samples / concat(base, number, ".mp3"), std::ios::binary) << test::silentWav(10s);
      }
    }
  }

 private:
  // Initialised after the base that holds folder and before the constructor body, which already
  // uses it.
  std::filesystem::path characters_ = folder.folders().resource + "/characters";
};

// "eye/lid/irises": the sequences on show, with "-" for what is hidden.
std::string eyesOf(const Figure& figure) {
  // A character may have no lids or no irises, so both are checked before they are read. Neutral
  // whites under angry lids with visible irises give "neutral/angry/o".
  const Eyes& eyes = figure.parts().eyes;
  const bool lidsShow = eyes.lids() && eyes.lids()->isVisible;
  const bool irisesShow = !eyes.irises().empty() && eyes.irises().front()->isVisible;
  return concat(eyes.whites()->sequence(), "/", lidsShow ? eyes.lids()->sequence() : "-", "/", irisesShow ? "o" : "-");
}

// Searches the tree down to its sprites; one without a shown frame counts as blank. Anything that
// is not a sprite is treated as a group.
bool hasBlankPiece(Node& node) {
  if (const auto* sprite = dynamic_cast<Sprite*>(&node)) return !sprite->shownFrame();
  return std::ranges::any_of(node.asGroup()->children(), [](const Ref<Node>& child) { return hasBlankPiece(*child); });
}

TEST_F(FigureTest, EveryCharacterShowsEveryReactionAndComesToRest) {
  for (const auto& entry : characterSetup()) {
    Figure& figure = calm(toNumber(entry.first));
    // Covers the values from 0 up to doOutOfPortal; a reaction placed after that one would need a
    // new end here.
    for (int number = 0; number <= static_cast<int>(doOutOfPortal); ++number) {
      SCOPED_TRACE(concat("character ", toString(entry.first), ", reaction ", number));
      const auto reaction = static_cast<Reaction>(number);
      std::set<Face> faces;
      // Even numbers are shown rolled up and odd ones upright, so both body shapes occur for each
      // character.
      number % 2 == 0 ? figure.setRound() : figure.setOval();
      figure.setReaction(reaction, {.holdTime = 200ms});
      // The mouth may play on after the figure stops animating, so the loop waits for both. The
      // cap of 170 frames turns an endless reaction into a failure of the checks below.
      for (int frame = 0; frame < 170 && (figure.isAnimating() || figure.parts().mouth.isPlaying()); ++frame) {
        faces.insert(figure.faceId());
        ASSERT_FALSE(hasBlankPiece(figure));
        tick();
      }
      // Only the two plain reactions may show nothing but the simple face; each other one must
      // have shown a different face on some frame.
      EXPECT_EQ(faces == std::set{Face::simple}, reaction == doSimple || reaction == doNeutral);
      EXPECT_FALSE(figure.isAnimating());
      EXPECT_EQ(figure.faceId(), Face::simple);
      wait(250ms);
      EXPECT_EQ(figure.parts().body.rotation, 0);
    }
    figure.remove();
  }
  EXPECT_THAT(runtime.log().missingAssets(), IsEmpty());
  EXPECT_THAT(runtime.log().errors(), IsEmpty());
}

TEST_F(FigureTest, AFaceRunsForwardHoldsAndRunsBack) {
  // Frames add up the forward run, the hold and the reverse: doHappy takes 7 + 60 + 7 = 74. Not
  // every face honours the requested hold: doExamine stops at 30, doScared turns back at once, and
  // doTasty and doDizzy just play to their end.
  struct Case {
    Reaction reaction;
    Names runs;
    int frames;
  };
  // Each is asked to hold for 60 frames.
  const std::vector<Case> cases{
      {doHappy, {"smile", "smile_reverse", "simple"}, 7 + 60 + 7},
      {doExamine, {"circle_small", "circle_small_reverse", "simple"}, 3 + 30 + 3},
      {doScared, {"scared", "scared_reverse", "simple"}, 18 + 6},
      {doCry, {"sadbig_tremble", "sadbig_tremble_reverse", "simple"}, 55 + 3},
      {doAfraid, {"sadbig_tremble_afraid", "sadbig_tremble_afraid_reverse", "simple"}, 27 + 6},
      {doRelieved, {"relieved", "simple"}, 38 + 60},
      {doTasty, {"slurp", "simple"}, 79},
      {doDizzy, {"dizzy", "simple"}, 6 * 8},
  };
  Figure& figure = calm();
  for (const Case& each : cases) {
    const long start = runtime.clock().ticks();
    long end = 0;
    figure.setReaction(each.reaction, {.holdTime = 2s, .onReactionComplete = [&] { end = runtime.clock().ticks(); }});
    // Must come before the next check, since the ticks made here let the completion callback set
    // end. Five seconds suffice: the longest case takes 98 frames, a little over 3 s.
    EXPECT_EQ(mouthRuns(figure, 5s), each.runs);
    EXPECT_EQ(end - start, each.frames) << each.runs.front();
  }
}

TEST_F(FigureTest, ANewReactionShortensTheFaceAndSupersedesIt) {
  Figure& figure = calm();
  Names completed;
  const auto start = [&](Reaction reaction, const char* name, bool now = false) {
    // The name is captured by value because the callback runs after this parameter is gone.
    figure.setReaction(reaction, {.startNow = now, .onReactionComplete = [&, name] { completed.emplace_back(name); }});
  };

  // One request waits at a time: the third replaces the second before it is shown, and the waiting
  // request cuts the smile short into its reverse.
  start(doHappy, "first");
  start(doSadBig, "never shown");
  start(doSilly, "last");
  EXPECT_THAT(mouthRuns(figure, 1s), ElementsAre("smile", "smile_reverse", "silly"));

  start(doConfident, "during the hold");
  EXPECT_THAT(mouthRuns(figure, 100ms), ElementsAre("silly_reverse"));
  // The reverse already under way is not restarted; only the face that follows it changes, so
  // doConfident never appears.
  start(doHappy, "during the reverse");
  EXPECT_THAT(mouthRuns(figure, 200ms), ElementsAre("silly_reverse", "smile"));

  // Starting at once skips the reverse of the running face.
  start(doSuperHappy, "at once", true);
  EXPECT_THAT(mouthRuns(figure, 4s), ElementsAre("bigsmile", "bigsmile_reverse", "simple"));
  // Of the six requests only the last ran to its end; a superseded one never reports completion.
  EXPECT_THAT(completed, ElementsAre("at once"));
}

TEST_F(FigureTest, ReactionsChainThroughTheirCompletion) {
  Figure& figure = calm();
  // A reaction set inside the callback follows directly, with no simple face in between.
  figure.setReaction(doSurprised, {.onReactionComplete = [&] { figure.setReaction(doSuperHappy); }});
  EXPECT_THAT(course(6s, [&] { return figure.faceId(); }),
              ElementsAre(Face::surprised, Face::superHappy, Face::simple));
}

TEST_F(FigureTest, OnlyRealReactionsKeepItBusyAndNoneForOverSixSeconds) {
  Figure& figure = calm();
  figure.setPermanentNeutralReaction(doDufus);
  figure.setReaction(doHappy, {.holdTime = 1s});
  EXPECT_LT(timeUntilCalm(figure), 2s);
  // The permanent neutral face keeps the mouth tilted for the whole 20 s, yet the figure counts as
  // calm.
  EXPECT_THAT(mouthRuns(figure, 20s), ElementsAre("tilt"));

  figure.setReaction(doHappy, {.holdTime = 60s});
  // The hold of 60 s is cut so that the whole reaction lasts about 6 s; the tolerance is just over
  // one tick.
  EXPECT_NEAR(timeUntilCalm(figure).count(), 6000, 40);
}

TEST_F(FigureTest, TheMouthMovesForASequenceAndReturnsForItsReverse) {
  Figure& figure = calm();
  const Node& mouth = figure.parts().mouth;
  figure.setReaction(doConfident, {.holdTime = 1s});
  wait(500ms);
  EXPECT_EQ(mouth.position(), (Vec2{-8, 0}));
  wait(900ms);
  EXPECT_EQ(figure.parts().mouth.sequence(), "tilt_reverse");
  // The mouth is back at its resting place as soon as the reverse plays, not only when it ends.
  EXPECT_EQ(mouth.position(), (Vec2{0, 10}));
}

TEST_F(FigureTest, AMoodUsesUpItsReactionsBeforeItRepeatsOne) {
  Figure& figure = calm();
  const auto draw = [&](Mood mood, int count, const ReactionParams& params = {}) {
    wait(6s);
    figure.setPermanentNeutralReaction(doConfident);
    std::set<Reaction> drawn;
    while (count-- > 0) {
      figure.doRandom(mood, params);
      drawn.insert(figure.reaction());
    }
    return drawn;
  };
  // Three draws give three different reactions, which a draw with repeats could not promise.
  EXPECT_EQ(draw(Mood::scare, 3), (std::set{doScared, doSurprised, doAfraid}));
  // The extra reaction never turns up for this mood in 30 draws, whereas the positive mood below
  // takes its extra in as a fifth choice.
  EXPECT_EQ(draw(Mood::positiveSurprise, 30, {.extraReactions = {doCry}}), (std::set{doSurprised, doExamine, doSilly}));
  EXPECT_EQ(draw(Mood::positive, 5, {.extraReactions = {doTasty}}),
            (std::set{doHappy, doSmallHappy, doSuperHappy, doSurprised, doTasty}));

  figure.setTrapped(true);
  // Being trapped overrides the mood: even a very positive draw gives only these subdued
  // reactions.
  EXPECT_EQ(draw(Mood::positive, 60, {.veryPositive = true}), (std::set{doExamine, doDaa, doSad, doSimple, doDufus}));
}

TEST_F(FigureTest, ExpressionsSetEyesLidsAndIrises) {
  using enum EyeExpression;
  // What shows depends on the pictures a character has. Character 1 falls back to sad whites under
  // sadder lids, 10 wears happy lids at rest, 11 blinks with its eyes instead of lids, and 13
  // keeps neutral eyes when it cries.
  const std::vector<std::tuple<int, EyeExpression, std::string>> cases{
      {1, neutral, "neutral/-/o"},      {1, angry, "neutral/angry/o"}, {1, sadder, "sad/sadder/o"},
      {1, afraid, "afraid/afraid/o"},   {1, happy, "happy/-/o"},       {1, cry, "cry/-/-"},
      {10, neutral, "neutral/happy/o"}, {10, sad, "neutral/sad/o"},    {10, dizzy, "dizzy/dizzy/-"},
      {11, sadder, "sadder/-/-"},       {11, blink, "blink/-/-"},      {13, cry, "neutral/-/o"}};
  for (const auto& [id, expression, expected] : cases) {
    Figure& figure = calm(id);
    figure.parts().eyes.setEyeExpression(expression);
    EXPECT_EQ(eyesOf(figure), expected) << id;
  }
}

TEST_F(FigureTest, ItBlinksOnlyWithNeutralEyesAndKeepsItsExpression) {
  Figure& figure = calm();
  const auto eyes = [&] { return eyesOf(figure); };
  figure.parts().eyes.setEyeExpression(EyeExpression::angry);
  Names seen = course(13s, eyes);
  // Keeps the first five runs, which hold two whole blinks; later ones do not matter. Too few runs
  // would be padded with empty names and fail.
  seen.resize(5);
  EXPECT_THAT(
      seen, ElementsAre("neutral/angry/o", "neutral/blink/o", "neutral/angry/o", "neutral/blink/o", "neutral/angry/o"));

  // In the very middle of a blink.
  for (int frame = 0; frame < 200 && eyes() != "neutral/blink/o"; ++frame) tick();
  // The new expression must end the blink in progress, and no other blink may follow while the
  // eyes are not neutral.
  figure.parts().eyes.setEyeExpression(EyeExpression::cry);
  EXPECT_THAT(course(13s, eyes), ElementsAre("cry/-/-"));
}

TEST_F(FigureTest, IrisesFollowATargetWithinTheLimitsOfTheLids) {
  Figure& figure = calm();
  const Node& iris = *figure.parts().eyes.irises().front();
  figure.look({.lookAt = Vec2{0, 500}});
  wait(200ms);
  EXPECT_GT(iris.y, -22);
  figure.parts().eyes.setEyeExpression(EyeExpression::sadder);
  // Read without a tick: the lids' limit of -24 pulls the iris up as soon as the expression is
  // set.
  EXPECT_EQ(iris.y, -24);
}

TEST_F(FigureTest, WithoutIrisesTheHeadTiltsTowardsItsTarget) {
  Figure& figure = calm(17);
  const Node& head = figure.parts().bodyOut;
  // A node rather than a point, so the head has to follow when the target moves from below to
  // above.
  auto& target = stage.add<Rect>(400, 400, 10, 10);
  int completions = 0;
  figure.look({.lookAt = Ref<Node>(target), .totalTime = 2s, .onComplete = [&] { ++completions; }});
  wait(500ms);
  EXPECT_EQ(head.rotation, 8);
  target.y = -400;
  wait(500ms);
  EXPECT_EQ(head.rotation, -8);
  // The target goes halfway through the 2 s look, which must still complete, and exactly once.
  target.remove();
  wait(5s);
  EXPECT_EQ(completions, 1);

  figure.setSkipRandomReactions(true);
  figure.look({.lookAt = Vec2{0, -500}, .forceLook = true});
  figure.look({.lookAt = Vec2{400, 400}});
  wait(3s);
  EXPECT_NEAR(head.rotation, 0, 1e-9);
}

TEST_F(FigureTest, RollingUpTucksEverythingInAndCanBeUndoneHalfway) {
  Figure& figure = calm(5);
  const FigureParts& parts = figure.parts();
  const auto shown = [&] {
    return std::array{parts.legs[0]->isShown(), parts.back->isShown(), parts.ovalBody.isShown(),
                      parts.roundBody.isShown()};
  };
  EXPECT_TRUE(figure.setRound());
  // The result tells whether the call changed anything, so a second request for the same shape
  // gives false.
  EXPECT_FALSE(figure.setRound());
  wait(400ms);
  EXPECT_THAT(shown(), ElementsAre(false, false, false, true));
  EXPECT_EQ(parts.front->sequence(), "round");
  EXPECT_EQ(parts.inside.y, 10);

  figure.setOval();
  figure.setRound();
  // Three ticks stop the rolling partway. Turning back from there must still restore the exact leg
  // position and the full scale of the back.
  tick(3);
  EXPECT_TRUE(figure.setOval());
  wait(400ms);
  EXPECT_THAT(shown(), ElementsAre(true, true, true, false));
  EXPECT_EQ(parts.legs[1]->position(), figure.config().layout.rightLeg);
  EXPECT_EQ(parts.back->xScale, 1);
}

TEST_F(FigureTest, ATrappedCharacterStaysBusyUntilItHasLookedForAWayOut) {
  Figure& figure = calm();
  const Node& iris = *figure.parts().eyes.irises().front();
  figure.setTrapped(true);
  const Reaction face = figure.reaction();
  // Saying again that it is trapped must not draw a new face.
  figure.setTrapped(true);
  EXPECT_EQ(figure.reaction(), face);

  // The glances start after 1500 ms and follow each other every seventh frame.
  wait(1700ms);
  EXPECT_GT(iris.x, 8);
  // The wait above ended about six frames after the first glance began, so each step of seven
  // frames lands inside the next one: right, then left, then down.
  tick(7);
  EXPECT_LT(iris.x, -8);
  tick(7);
  EXPECT_GT(iris.y, -25);
  EXPECT_TRUE(figure.isAnimating());
  EXPECT_EQ(figure.reaction(), face);
  wait(500ms);
  EXPECT_THAT(figure.reaction(), ::testing::AnyOf(doCry, doSimple));
}

TEST_F(FigureTest, AVoiceDealsItsSamplesAndEachFaceCutsTheLastOne) {
  writeSamples(Voice::neutral, {"happy", "careful", "scared", "afraid"});
  writeSamples(Voice::robot, {"happy", "angrySmall", "embarrassed", "sadSmall"});
  std::multiset<std::string> heard;
  // The multiset keeps repeats and sorts the names, so the checks below do not depend on the order
  // of the draws.
  runtime.mixer().started.connect(stage,
                                  [&](const std::string& path) { heard.insert(std::filesystem::path(path).stem()); });
  const auto say = [&](Figure& figure, Reaction reaction, int times, bool mute = false) {
    heard.clear();
    for (; times > 0; --times, tick()) figure.setReaction(reaction, {.startNow = true, .mute = mute});
    return Names(heard.begin(), heard.end());
  };
  const auto busyChannels = [&] {
    int busy = 0;
    for (int channel = 1; channel <= Mixer::kChannelCount; ++channel) busy += runtime.mixer().isActive(channel) ? 1 : 0;
    return busy;
  };

  Figure& figure = calm(1, false);
  // Eight draws use up eight samples before any repeats.
  EXPECT_EQ(say(figure, doHappy, 8),
            (Names{"happy1", "happy2", "happy3", "happy4", "happy5", "happy6", "happy7", "happy8"}));
  EXPECT_EQ(say(figure, doCarefulFall, 4), (Names{"careful4", "careful5", "careful6", "careful8"}));
  // The samples last 10 s, so a single busy channel shows that each face stopped the one before.
  EXPECT_EQ(busyChannels(), 1);
  EXPECT_EQ(say(figure, doAfraid, 1).size(), 2);
  // A muted face adds no sound of its own but still cuts the last face's sample; one of the two
  // sounds of doAfraid remains.
  EXPECT_THAT(say(figure, doHappy, 1, true), IsEmpty());
  EXPECT_EQ(busyChannels(), 1) << "the gasp of fear plays on";

  Figure& robot = calm(13, false);
  EXPECT_EQ(say(robot, doHappy, 2), (Names{"happy1", "happy1"}));
  // The robot has one sample for each of these bases, so its three draws spread over three names.
  EXPECT_EQ(say(robot, doCarefulFall, 3), (Names{"angrySmall1", "embarrassed1", "sadSmall1"}));
  EXPECT_THAT(say(calm(1), doHappy, 1), IsEmpty());
}

TEST_F(FigureTest, AMenuFigureAmusesItselfAndLeavesNothingBehind) {
  // Counted before the figure exists, so that after its removal and one tick the timers can be
  // shown to be back at the same number.
  const int timers = runtime.timers().pendingCount();
  Figure& figure = newCharacter(stage, services, {.id = CharacterId{99}, .mute = true});
  EXPECT_EQ(figure.config().id, CharacterId{1});
  EXPECT_FALSE(figure.voice());
  // This figure does not come from calm(), so its idle loop runs and must bring up both faces
  // within ten minutes.
  EXPECT_THAT(course(600s, [&] { return figure.faceId(); }), ::testing::IsSupersetOf({Face::happy, Face::silly}));
  figure.remove();
  tick();
  EXPECT_EQ(runtime.timers().pendingCount(), timers);
}

}  // namespace
}  // namespace bw
