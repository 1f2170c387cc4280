/*
 * Puts single ornaments into a flat runner and watches them over time. The entries are written
 * into the level table after the design is parsed and before the level starts, which lets a test
 * choose the fields of an entry freely. The chapter number matters as much as the entry, since a
 * set piece comes to life in its own chapter. Animated pieces are followed through their child
 * objects, with generous time limits where the moment of a change is not fixed.
 */
#include "blocks/kinds/black_monster.h"
#include "content/element_codes.h"
#include "level/model/cell_tests.h"
#include "platform/display/sprite.h"
#include "support/world_fixture.h"

namespace bw::test {
namespace {

class Ornaments : public WorldTest {
 protected:
  // Just above the floor in row 7, and seven columns from the character's start.
  static constexpr Cell kSpot{6, 8, 1};

  // Puts the entries into one cell of a flat runner, far from the character.
  void playWith(int chapterNum, const GridCell& entries) {
    const std::string design =
        "runner start 6,1\n.........\n.........\n.........\n.........\n.........\n.........\n"
        "#########\n" +
        std::string(kLastLevel);
    ChapterTable table = buildTable({.chapterNum = chapterNum, .firstGridLevel = 0}, design);
    // Cells count from 1 and the grid from 0, so (6, 8) is written to grid[5][7]. This has to
    // precede the start, which takes the table over.
    table.levels[0].grid[kSpot.row - 1][kSpot.column - 1] = entries;
    start(std::move(table), chapterNum);
    tick();
  }
  Block& playPiece(int chapterNum, const std::string& sid, BlockName name) {
    playWith(chapterNum, {{.bl = BlockName::ornamentPassThrough, .sid = sid, .sortDepth = 2}});
    return ornament(name);
  }
  Block& ornament(BlockName name) {
    for (Block* block : level().levelGr(1).getLevelObjects({name})) {
      if (block->is(name)) return *block;
    }
    // Thrown instead of returning null, so a missing piece fails at the lookup; the test of forced
    // names relies on it.
    throw std::runtime_error("no such ornament");
  }
  void tapAt(Vec2 point) {
    touch(TouchPhase::began, point);
    touch(TouchPhase::ended, point);
  }
};

TEST_F(Ornaments, OnlyASolidOneStopsTheCharacter) {
  for (const BlockName kind : {BlockName::ornamentPassThrough, BlockName::ornamentSolid}) {
    playWith(1, {{.bl = kind, .sid = "block_8"}});
    wait(1s);
    const bool isSolid = kind == BlockName::ornamentSolid;
    EXPECT_EQ(canGoThrough(level(), kSpot), !isSolid);
    dragToColumn(character(), 8);
    // The solid one occupies column 8, so the character stops one short of it.
    EXPECT_EQ(character().cell.column, isSolid ? 7 : 8);
  }
}

TEST_F(Ornaments, ADropHangsUnderTheHoleOfItsCellAndKeepsDripping) {
  const ElementEntry hole{.bl = BlockName::ornamentPassThrough, .sid = "hole1", .offX = 30, .isHole = true};
  playWith(3, {hole, {.bl = hole.bl, .sid = "animated_drop", .num = 4, .numFrames = 99, .takePosFromHole = true}});
  const Block& drop = ornament(BlockName::drop);
  // The drop has no offset of its own: the 30 comes from the hole in the same cell, and it hangs
  // 127 below the cell's centre.
  EXPECT_EQ(drop.position(), level().cellToXY(kSpot) + (Vec2{30, 127}));
  EXPECT_EQ(ornament(BlockName::hole).sortDepth, 5);

  const auto& picture = dynamic_cast<Sprite&>(drop.child(0));
  // The entry asks for 99 frames, yet the picture has 23.
  EXPECT_EQ(picture.numFrames(), 23);
  EXPECT_TRUE(waitUntil([&] { return !picture.isPlaying(); }, 1s));
  // Playing again after a pause is what shows the dripping to repeat.
  EXPECT_TRUE(waitUntil([&] { return picture.isPlaying(); }, 5s));
}

// A back panel of the spacecraft answers to its own code; a hole keeps its name over a set piece's.
TEST_F(Ornaments, AnEntryMayNameThePlainOrnament) {
  const ElementEntry panel = *ElementCodes(4, false).find("space_back3");
  playWith(4, {panel});
  EXPECT_EQ(ornament(BlockName::spaceBack3).sortDepth, 1);
  // In chapter 2 this sid makes an eye, and the forced name does not replace the eye's own.
  playWith(2, {{.bl = BlockName::ornamentPassThrough, .sid = "eye", .forceName = BlockName::spaceBack1}});
  EXPECT_NO_THROW(ornament(BlockName::eye));
}

TEST_F(Ornaments, ASetPieceOutsideItsChapterShowsNothing) {
  // Other tests here bring these to life in chapters 3, 1 and 3; in chapter 2 each is a plain
  // ornament without children.
  for (const std::string sid : {"animated_drop", "fog", "blackMonster"}) {
    EXPECT_EQ(playPiece(2, sid, BlockName::ornamentPassThrough).numChildren(), 0) << sid;
  }
}

TEST_F(Ornaments, AnEyeOpensBlinksAndWatchesWhatIsTouched) {
  const Block& eye = playPiece(2, "eye", BlockName::eye);
  const Node& iris = eye.child(1);
  const Node& lid = eye.child(3);
  // The entry asked for depth 2, so the eye sets its own.
  EXPECT_EQ(eye.sortDepth, 5);
  // A hidden lid is an open eye. A blink shows the lid for less than half a second.
  EXPECT_TRUE(waitUntil([&] { return !lid.isShown(); }, 3s));
  EXPECT_TRUE(waitUntil([&] { return lid.isShown() && lid.yScale == -1; }, 13s));
  EXPECT_TRUE(waitUntil([&] { return !lid.isShown(); }, 500ms));

  touch(TouchPhase::began, character().position());
  wait(1s);
  // The character is far to the left in the same row, so the iris moves left and hardly up or
  // down.
  EXPECT_LT(iris.x, -15);
  EXPECT_NEAR(iris.y, 0, 2);
}

TEST_F(Ornaments, EveryDropOfTheFogComesAndGoesAgainAndAgain) {
  const Block& fog = playPiece(1, "fog", BlockName::fog);
  ASSERT_EQ(fog.numChildren(), 6);
  // Child 0 is skipped; the five after it are the drops.
  for (int index = 1; index < fog.numChildren(); ++index) {
    for (const bool shown : {true, false, true}) {
      EXPECT_TRUE(waitUntil([&] { return fog.child(index).isShown() == shown; }, 5s)) << index;
    }
  }
}

TEST_F(Ornaments, TheBlackMonsterRisesDucksFromATapAndSinksWhenLeftBehind) {
  const auto& monster = *playPiece(3, "blackMonster", BlockName::blackMonster).as<BlackMonster>();
  wait(1s);
  EXPECT_FALSE(monster.isUp());
  dragToColumn(character(), 5);
  wait(2s);
  // The child's y is 0 when fully risen and 500 when ducked.
  EXPECT_EQ(monster.child(0).y, 0);

  tapAt(monster.position() - Vec2{0, 300});
  wait(3s);
  EXPECT_EQ(monster.child(0).y, 500) << "although the character is still near";
  // That makes 4.1 seconds since the tap, so the monster comes back between 3 and 4.1 seconds
  // after it.
  wait(1100ms);
  EXPECT_TRUE(monster.isUp());

  // Column 10 lies past the nine columns of this level and takes the character into level 2.
  dragToColumn(character(), 10);
  ASSERT_EQ(level().activeLevelNum, 2);
  wait(5s);
  EXPECT_FALSE(monster.isUp());
}

TEST_F(Ornaments, TheGiantWaitsForTheCharacterAndWalksOffOnce) {
  const Block& giant = playPiece(4, "bigFoot", BlockName::bigFoot);
  Node& legs = giant.child(0);
  const Node& frontLeg = legs.asGroup()->child(1);
  wait(2s);
  // Two seconds have not moved the leg, as the character is still far away.
  EXPECT_DOUBLE_EQ(frontLeg.x, 83.15);

  dragToColumn(character(), 5);
  EXPECT_TRUE(waitUntil([&] { return !legs.isShown(); }, 4s));
  EXPECT_DOUBLE_EQ(frontLeg.x, 6654.4);
  wait(3s);
  // A listener left behind would keep the giant running after it has walked out of view.
  EXPECT_FALSE(giant.hasRuntimeListener());
  EXPECT_FALSE(giant.myTimer.isPending()) << "its voice has ended";
}

}  // namespace
}  // namespace bw::test
