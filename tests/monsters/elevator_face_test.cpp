/*
 * Drives an elevator face through songs and turns, and judges it by the name of its current
 * sequence, its horizontal scale and the notes it hands to a recording hook. The faces of one test
 * share a sheet, a recorder and a song clock, so a song of one bears on whether another agrees to
 * sing. Songs are drawn at random, so the tests repeat them and check sets of tunes or rough
 * counts.
 */
#include "monsters/elevator_face.h"

#include <set>

#include "support/world_fixture.h"

namespace bw::test {
namespace {

struct Voices : PlayHooks {
  void playElevMonsterSound(MouthShape /*shape*/, std::optional<int> note) override { notes.push_back(note); }

  std::vector<std::optional<int>> notes;
};

class ElevatorFaceTest : public WorldTest {
 protected:
  ElevatorFace& addFace() { return runtime.stage().add<ElevatorFace>(sheet, voices, clock); }
  bool comesToRest() {
    return waitUntil([this] { return face.sequence() == "simple"; });
  }

  SheetPtr sheet = runtime.pictures().sheet("blocks.elevMonster.elevator");
  Voices voices;
  std::shared_ptr<SongClock> clock = std::make_shared<SongClock>();
  // Must stay the last member: addFace passes on the sheet, the recorder and the clock, and
  // members are initialised in the order of their declaration.
  ElevatorFace& face = addFace();
};

TEST_F(ElevatorFaceTest, EverySongIsMadeOfSequencesThatTheShippedSheetFills) {
  std::map<std::string, std::size_t> lengths;
  for (const ElevatorSequence& sequence : elevatorSequences(*sheet)) lengths[sequence.name] = sequence.frames.size();
  // Counted before any lookup by name, because operator[] adds a missing name with length 0. That
  // same 0 makes an unknown sequence fail the checks below.
  EXPECT_EQ(lengths.size(), 46U);
  EXPECT_EQ(lengths["turn_smile_left"], 62U);
  EXPECT_EQ(lengths["ah_to_oh_long"], 24U);

  for (int draw = 0; draw < 1000; ++draw) {
    // Four draws in a row cover long and short songs with the flag on and off: 0 is long and on, 1
    // long and off, 2 short and on, 3 short and off.
    const Song song = (draw % 4 < 2 ? longSong : shortSong)(runtime.random(), draw % 2 == 0);
    for (const SongStep& step : song) {
      EXPECT_GE(lengths[std::string(step.sequence)], 10U) << step.sequence;
      EXPECT_TRUE(step.note.value_or(0) >= 0 && step.note.value_or(0) <= 7);
    }
    EXPECT_GE(lengths[std::string(song.back().sequence) + "_long"], 23U) << song.back().sequence;
  }
}

TEST_F(ElevatorFaceTest, SongsVoiceEachStepUndisturbedAndEndThroughASmile) {
  std::set<std::vector<std::optional<int>>> tunes;
  for (int song = 0; song < 150; ++song) {
    voices.notes.clear();
    face.sing({.up = true});
    ASSERT_TRUE(face.isSinging());
    ASSERT_TRUE(waitUntil([this] {
      // Checked before the two requests, so that they fall only within a running song, where
      // neither a forced song nor a turn may change the tune.
      if (!face.isSinging()) return true;
      face.sing({.forced = true});
      face.turnFace(Side::left);
      return false;
    }));
    tunes.insert(voices.notes);
    EXPECT_TRUE(face.sequence().ends_with("_to_smile")) << face.sequence();
    ASSERT_TRUE(comesToRest());
    wait(9s);
  }
  EXPECT_TRUE(tunes.contains({0, 2, 4, 4}));
  EXPECT_TRUE(tunes.contains({4, 3, 2, 3, 4}));
  EXPECT_TRUE(tunes.contains({0, 7}));
  EXPECT_FALSE(tunes.contains({7, 0}));
}

TEST_F(ElevatorFaceTest, OneMonstersSongMakesTheOthersShyForAWhile) {
  face.sing({});
  ASSERT_TRUE(waitUntil([this] { return !face.isSinging(); }));
  // No time is waited in the loop, so all 240 new faces ask at the same distance from the song.
  const auto singersOf240 = [this](SongRequest request) {
    int singers = 0;
    for (int asked = 0; asked < 240; ++asked) {
      ElevatorFace& other = addFace();
      other.sing(request);
      singers += other.isSinging() ? 1 : 0;
      other.remove();
    }
    return singers;
  };
  EXPECT_EQ(singersOf240({.forced = true}), 240);
  // One in twelve sings soon after the song, one in four some three seconds later, and everyone
  // after nine.
  EXPECT_NEAR(singersOf240({}), 20, 12);
  wait(3100ms);
  EXPECT_NEAR(singersOf240({}), 60, 20);
  wait(6s);
  EXPECT_EQ(singersOf240({}), 240);
}

TEST_F(ElevatorFaceTest, TurnsLeftInAMirrorAndComesBack) {
  face.turnFace(Side::left);
  wait(450ms);
  EXPECT_TRUE(face.sequence().ends_with("_left"));
  EXPECT_EQ(face.xScale, -1);
  ASSERT_TRUE(comesToRest());
  tick();
  EXPECT_EQ(face.xScale, 1);
  EXPECT_TRUE(voices.notes.empty());
}

}  // namespace
}  // namespace bw::test
