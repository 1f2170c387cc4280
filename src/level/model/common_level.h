#pragma once

#include <optional>
#include <vector>

#include "foundation/services.h"
#include "level/model/level_record.h"
#include "level/model/matrix.h"

namespace bw {

class Avatar;
class ChapterGroup;
class LevelGroup;
class PlayHooks;
class Random;

inline constexpr int kNumChapters = 7;

enum class GameStatus { play, waitForReset, startUfoSequence, endUfoSequence, end };

// The chapter being played, which everything in it consults to learn where it is: the state of play, the levels laid
// out in one plane, and which blocks stand in which cells. The plane is that of the chapter's group, with the
// top-left corner of level 1 at its origin. Wherever a level number is asked for, 0 means the active level.
//
// The questions about cells are in cell_tests.h, block_queries.h and fans.h.
class CommonLevel {
 public:
  CommonLevel(Services& services, PlayHooks& play, ChapterGroup& chapterGr, int chapterNum);

  const int activeChapterNum;
  GameStatus gameStatus = GameStatus::play;
  int activeLevelNum = 0;   // 0 until the first level step
  int activePuzzleNum = 0;  // 0 in a runner
  Ms levelStartTime{};      // both: when the active level was entered or last reset
  Ms resetTime{};
  std::vector<LevelRecord> levels;

  // The levels before, at and after the active one.
  Matrix prevLevelMatrix;
  Matrix levelMatrix;
  Matrix nextLevelMatrix;

  Services& services() const { return services_; }
  PlayHooks& play() const { return play_; }
  Ms now() const;
  Random& random() const;
  bool isInUfoSequence() const;

  // The display.

  ChapterGroup& getChapter() const { return chapterGr_; }
  // Of a level that exists.
  LevelGroup& levelGr(int levelNum = 0) const;
  // The character is made after the blocks, so their constructors must not ask for it.
  Avatar& getCharGr() const { return *charGr_; }
  bool hasCharGr() const { return charGr_ != nullptr; }
  void setCharGr(Avatar& character) { charGr_ = &character; }

  // The levels.

  int numLevels() const { return static_cast<int>(levels.size()); }
  int numPuzzles() const { return puzzlesUpTo(numLevels()); }
  int puzzlesUpTo(int levelNum) const;
  int levelNumOrActive(int levelNum) const { return levelNum == 0 ? activeLevelNum : levelNum; }
  // A level that does not exist reads as an empty one without rows, columns or side.
  const LevelRecord& getLevel(int levelNum = 0) const;
  const LevelRecord& prevLevel() const { return recordOf(activeLevelNum - 1); }
  const LevelRecord& nextLevel() const { return recordOf(activeLevelNum + 1); }
  bool currLevelIsRunner() const { return getLevel().isRunner; }
  bool isLastLevelActive() const { return activeLevelNum == numLevels(); }
  // Frees a level that has fallen behind. Its record keeps its place in the plane.
  void destroyLevel(int levelNum);

  // Cells and points.

  // The centre of a cell, or of where it would lie outside its level.
  Vec2 cellToXY(Cell cell) const;
  // A point on the edge between two levels belongs to the earlier one.
  std::optional<Cell> XYToCell(Vec2 point) const;
  void placeBlockByCell(Block& block) const;
  // Signed.
  Vec2 distFromCellCenter(const Block& block) const { return block.position() - cellToXY(block.cell); }
  // In the chapter's plane: the block's core, or its drawing when it has none or `ignoreCore` is set.
  Bounds contentBounds(const Block& block, bool ignoreCore = false) const;
  // Takes bounds from the chapter's plane to the screen and tells whether they lie wholly outside it.
  bool isOffScreen(const Bounds& bounds) const;

  // The matrices.

  // Null unless the level is loaded and within one step of the active one.
  Matrix* getMatrixFromLevel(int levelNum = 0);
  const Matrix* getMatrixFromLevel(int levelNum = 0) const;
  // Both go by the block's own cell and level, and leave a block in a portal alone.
  void addBlockToMatrixCell(Block& block);
  void removeBlockFromMatrixCell(const Block& block);
  // Takes a block out of its cell, its contacts and its sounds until the next reset.
  void moveBlockToMatrixInactive(Block& block);

 private:
  const LevelRecord& recordOf(int levelNum) const;
  Matrix* matrixOf(const Block& block);

  Services& services_;
  PlayHooks& play_;
  ChapterGroup& chapterGr_;
  Avatar* charGr_ = nullptr;
};

}  // namespace bw
