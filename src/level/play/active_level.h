#pragma once

#include <vector>

#include "level/model/block.h"
#include "level/play/borders.h"
#include "level/play/cell_tracking.h"
#include "level/play/rules.h"

namespace bw {

class Matrix;

// What the game scene hears of a level change.
class LevelListener {
 public:
  virtual void enterRunnerLevel() = 0;
  virtual void enterPuzzleLevel() = 0;
  // The next level is the last.
  virtual void initFinalChamber() = 0;

 protected:
  ~LevelListener() = default;
};

// Knows which level is being played. It moves the three matrices on as the character does, walks them on every
// frame, and puts a level back to its start.
class ActiveLevel {
 public:
  ActiveLevel(CommonLevel& level, LevelListener& listener, ChapterRules chapterRules);

  // Makes a level the active one: the start level at first, and from then on always the next. Saves the player.
  void stepActiveLevel(int levelNum);
  // False when a block of the character's level has got out of it, which calls for a reset.
  bool checkFrame();
  // A puzzle is put back whole, over two ticks. A runner only puts the character back, and only after an error.
  void resetActiveLevel(bool isError);

  Borders& borders() { return borders_; }

 private:
  void enterStartLevel();
  void shiftMatrices();
  void fillMatrixFromLevel(Matrix& matrix, int levelNum);
  void addMainCharToCurrentMatrix();
  void releaseFarLevels();
  void announceLevel();

  bool checkMatrix(const Matrix& matrix);
  bool checkBlock(Block& block, bool isInActiveLevel);

  void beginPuzzleReset();
  void finishPuzzleReset(const std::vector<Ref<Block>>& blocks);
  void putCharacterBack();

  CommonLevel& level_;
  LevelListener& listener_;
  Borders borders_;
  Rules rules_;
  CellTracker tracker_;
  int frameCount_ = 0;
};

}  // namespace bw
