/*
 * Plays small levels by touch and checks the key, the gate and the way onward together. A level is
 * rebuilt by each play, after which the key and gate pointers are looked up again. Taking the key
 * ends with the finger lifted and the key still on its way, so the tests choose how long to wait
 * before they look, drag or reset. The door's sounds are counted in a level with a gate and no
 * key, where the gate is opened directly.
 */
#include "platform/audio/mixer.h"
#include "platform/display/sprite.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

class KeyAndGate : public WorldTest {
 protected:
  // The second puzzle is there so that the first is not the chapter's last.
  static constexpr std::string_view kBeyond = R"(
runner  side right  start 3,9
.........
.........
..>>>v...
..^..v...
>>^..v...
#####>>>.
#########

puzzle  side right  start 6,1
.........
.........
.........
.........
.........
.....k..G
#########
)";

  // `row` stands on the floor, and the character starts in its third column.
  void playRow(const std::string& row) {
    // With "k.......G" the key is in cell (5, 1) and the gate in (5, 9), with two rows of floor
    // below.
    play("puzzle start 5,3\n.........\n.........\n.........\n.........\n" + row + "\n#########\n#########\n" +
         std::string(kBeyond) + std::string(kLastLevel));
    key = find(BlockName::key);
    // The row must contain a G: a search that finds nothing gives null, and this line uses the
    // result at once.
    gate = find(BlockName::gate)->as<GateBlock>();
  }
  // Leaves the key in flight.
  void rollIntoKey() {
    // The character's own height keeps the pull level.
    const Vec2 goal{key->x, character().y};
    touch(TouchPhase::began, character().position());
    touch(TouchPhase::moved, goal);
    // A failure here leaves this helper but not the calling test, and the finger then stays down.
    ASSERT_TRUE(waitUntil([this] { return character().hasKey; }));
    touch(TouchPhase::ended, goal);
  }

  Block* key = nullptr;
  GateBlock* gate = nullptr;
};

TEST_F(KeyAndGate, TheKeyFliesToTheGateAndTheTubesLeadOnToTheNextPuzzle) {
  playRow("k.......G");
  dragToColumn(character(), 9);
  EXPECT_EQ(character().cell.column, 8) << "the gate is locked";

  rollIntoKey();
  wait(1s);
  EXPECT_LT((key->position() - gate->position()).length(), 1);
  EXPECT_EQ(key->alpha, 0);

  wait(1s);
  dragToColumn(character(), 9);
  EXPECT_TRUE(gate->charHasEntered);
  EXPECT_EQ(services.profiles.puzzleProgress(), (PuzzleProgress{1, 1}));
  ASSERT_TRUE(waitUntil([this] { return !character().inTube; }));
  EXPECT_TRUE(character().isBodyActive());
  // The runner's tubes start at (5, 1) and their last piece is at (6, 8), so the character is let
  // out into (6, 9) of level 2.
  EXPECT_EQ(character().cell, (Cell{6, 9, 2}));
  EXPECT_EQ(errorResets, 0);
}

TEST_F(KeyAndGate, AnOpenGateStillStopsABox) {
  playRow("k....R..G");
  Block& crate = *find(BlockName::crate);
  rollIntoKey();
  wait(2s);
  // The key has had its two seconds to reach the gate, so a locked door is not what holds the
  // crate in column 8.
  dragToColumn(crate, 9);
  EXPECT_EQ(crate.cell.column, 8);
}

TEST_F(KeyAndGate, WithoutAGateTheKeyIsTakenAndFadesWhereItIs) {
  // Written out instead of using playRow, which needs a gate in the row.
  play("puzzle start 5,3\n.........\n.........\n.........\n.........\nk........\n#########\n#########\n" +
       std::string(kBeyond) + std::string(kLastLevel));
  key = find(BlockName::key);
  const Vec2 home = key->position();
  rollIntoKey();
  wait(2s);
  EXPECT_EQ(key->alpha, 0);
  // Still near its first place although invisible: it has not flown anywhere.
  EXPECT_LT((key->position() - home).length(), 5);
  EXPECT_EQ(errorResets, 0);
}

TEST_F(KeyAndGate, AResetAtAnyMomentAfterTheTakingRestoresBoth) {
  // 0 ms resets just after the taking. By 1100 ms the key is at the gate, since the first test
  // finds it there after one second.
  for (const Ms delay : {0ms, 300ms, 800ms, 1100ms, 2000ms}) {
    SCOPED_TRACE(delay.count());
    playRow("k.......G");
    const Group* home = key->parent();
    rollIntoKey();
    wait(delay);
    reset();
    // Time enough for a flight or an opening that survived the reset to show itself.
    wait(2s);
    EXPECT_FALSE(character().hasKey);
    EXPECT_EQ(key->parent(), home);
    EXPECT_EQ(key->alpha, 1);
    EXPECT_LT((key->position() - level().cellToXY({5, 1, 1})).length(), 5);
    dragToColumn(character(), 9);
    EXPECT_EQ(character().cell.column, 8);
    EXPECT_LT(character().x, gate->x - 200) << "the gate is solid again";

    // A second full run shows that the key can be taken again and still opens the gate.
    rollIntoKey();
    wait(2s);
    dragToColumn(character(), 9);
    EXPECT_TRUE(gate->charHasEntered);
  }
}

// The door sounds only for what it really does: no closing sound for a door that opens before it shuts, no second
// opening sound, and none at all from a reset.
TEST_F(KeyAndGate, TheDoorSoundsOnlyForWhatItDoes) {
  int opened = 0;
  int closed = 0;
  // Declared after the counters that the handler refers to, and so destroyed before them.
  Owner listening;
  runtime.mixer().started.connect(listening, [&](const std::string& path) {
    opened += path.ends_with("gate_open.mp3") ? 1 : 0;
    closed += path.ends_with("gate_close.mp3") ? 1 : 0;
  });
  start(buildTable({.chapterNum = 1, .firstGridLevel = 0},
                   "puzzle start 5,3\n.........\n.........\n.........\n.........\n........G\n"
                   "#########\n#########\n" +
                       std::string(kBeyond) + std::string(kLastLevel)));
  tick(10);
  gate = find(BlockName::gate)->as<GateBlock>();
  const auto& door = dynamic_cast<const Sprite&>(*gate->getFrontObjects().back());
  gate->open();
  wait(1s);
  gate->open();
  wait(1s);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);

  reset();
  wait(2s);
  // The picture goes back to closed while the count of closing sounds stays at zero.
  EXPECT_EQ(door.sequence(), "closed");
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace bw::test
