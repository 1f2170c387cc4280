/*
 * Keeps the chapter's shared state and translates between its coordinates: level numbers to
 * records, cells to points in the chapter's plane, and that plane to the screen. Level numbers
 * pass through levelNumOrActive first, except where a neighbour of the active level is wanted.
 * Blocks are filed in one of three matrices by their own cell and level, so a block must be taken
 * out before its cell changes and added again afterwards.
 */
#include "level/model/common_level.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/common/screen_metrics.h"
#include "level/model/chapter_group.h"
#include "level/model/play_hooks.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// A distance of exactly 0 from a level's start edge still lies in its first row or column.
int cellNumberAt(double distance) {
  // A distance of 2.5 cells gives 3, and exactly 2 cells gives 2, so an inner edge belongs to the
  // earlier cell.
  return std::max(1, static_cast<int>(std::ceil(distance / kCellSize)));
}

Bounds shifted(const Bounds& bounds, Vec2 by) {
  return {bounds.xMin + by.x, bounds.yMin + by.y, bounds.xMax + by.x, bounds.yMax + by.y};
}

}  // namespace

CommonLevel::CommonLevel(Services& services, PlayHooks& play, ChapterGroup& chapterGr, int chapterNum)
    : activeChapterNum(chapterNum), services_(services), play_(play), chapterGr_(chapterGr) {}

Ms CommonLevel::now() const {
  return services_.runtime.now();
}

Random& CommonLevel::random() const {
  return services_.runtime.random();
}

bool CommonLevel::isInUfoSequence() const {
  return gameStatus == GameStatus::startUfoSequence || gameStatus == GameStatus::endUfoSequence;
}

LevelGroup& CommonLevel::levelGr(int levelNum) const {
  return *chapterGr_.levelGr(levelNumOrActive(levelNum));
}

int CommonLevel::puzzlesUpTo(int levelNum) const {
  // The clamp lets callers pass numbers outside the chapter; for runner, puzzle, runner, puzzle, a
  // levelNum of 3 gives 1.
  const auto end = levels.begin() + std::clamp(levelNum, 0, numLevels());
  return static_cast<int>(std::ranges::count(levels.begin(), end, false, &LevelRecord::isRunner));
}

const LevelRecord& CommonLevel::getLevel(int levelNum) const {
  return recordOf(levelNumOrActive(levelNum));
}

// Does not turn 0 into the active level. With level 1 active, prevLevel therefore asks for 0 and
// gets the missing record, not level 1 itself.
const LevelRecord& CommonLevel::recordOf(int levelNum) const {
  static const LevelRecord kMissing;
  return levelNum >= 1 && levelNum <= numLevels() ? levels[levelNum - 1] : kMissing;
}

void CommonLevel::destroyLevel(int levelNum) {
  // Covers both a level that does not exist and one already destroyed, so a second call does
  // nothing.
  if (recordOf(levelNum).isEmpty) return;
  levelGr(levelNum).releaseContent();
  LevelRecord& level = levels[levelNum - 1];
  level.grid = {};
  level.isEmpty = true;
  level.dummyColumns = 0;
}

Vec2 CommonLevel::cellToXY(Cell cell) const {
  const LevelRecord& level = getLevel(cell.levelNum);
  if (!level.side) {
    services_.runtime.log().debug("ERROR: cellToXY: there is no level ", cell.levelNum);
    return {kHalfCell, kHalfCell};
  }
  // Column 1 has its centre half a cell inside the left edge, and column 0 half a cell outside it,
  // which is how a cell beyond the edge gets a point.
  return level.startPoint + Vec2{cell.column * kCellSize - kHalfCell, cell.row * kCellSize - kHalfCell};
}

std::optional<Cell> CommonLevel::XYToCell(Vec2 point) const {
  for (int levelNum = 1; levelNum <= numLevels(); ++levelNum) {
    const LevelRecord& level = levels[levelNum - 1];
    // Destroyed levels are matched too, since their records keep their bounds.
    if (!level.bounds().contains(point)) continue;
    const Vec2 inside = point - level.startPoint;
    return Cell{cellNumberAt(inside.y), cellNumberAt(inside.x), levelNum};
  }
  return std::nullopt;
}

void CommonLevel::placeBlockByCell(Block& block) const {
  block.setPosition(cellToXY(block.cell) + block.offsetInCell);
  if (block.isCharacter()) play_.onCharacterPlaced();
}

Bounds CommonLevel::contentBounds(const Block& block, bool ignoreCore) const {
  if (!block.isLive()) return Bounds::centred({2, 2});
  if (block.coreSize && !ignoreCore)
    return shifted(Bounds::centred({*block.coreSize, *block.coreSize}), block.position());
  // The drawing's bounds include the chapter's position, which is taken off again: with the
  // chapter at x = -300, a drawing at 100 lies at 400 in the plane.
  return shifted(block.contentBounds(), chapterGr_.position() * -1);
}

bool CommonLevel::isOffScreen(const Bounds& bounds) const {
  const Bounds shown = shifted(bounds, chapterGr_.position());
  const ScreenMetrics& metrics = services_.screen;
  const Bounds screen{metrics.leftEdge, metrics.topEdge, metrics.rightEdge, metrics.botEdge};
  // Bounds that merely touch the screen's edge count as outside.
  return shown.yMax <= screen.yMin || shown.yMin >= screen.yMax || shown.xMax <= screen.xMin ||
         shown.xMin >= screen.xMax;
}

const Matrix* CommonLevel::getMatrixFromLevel(int levelNum) const {
  const int wanted = levelNumOrActive(levelNum);
  for (const Matrix* matrix : {&prevLevelMatrix, &levelMatrix, &nextLevelMatrix}) {
    // Before the first level step the active number is 0, which must match no matrix.
    if (wanted != 0 && matrix->levelNum == wanted) return matrix;
  }
  return nullptr;
}

Matrix* CommonLevel::getMatrixFromLevel(int levelNum) {
  return const_cast<Matrix*>(std::as_const(*this).getMatrixFromLevel(levelNum));
}

Matrix* CommonLevel::matrixOf(const Block& block) {
  Matrix* matrix = getMatrixFromLevel(block.levelNum());
  if (!matrix)
    services_.runtime.log().debug("No matrix holds level ", block.levelNum(), " of a ", toString(block.myName));
  return matrix;
}

void CommonLevel::addBlockToMatrixCell(Block& block) {
  if (block.inPortal) return;
  Matrix* matrix = matrixOf(block);
  // A block that the matrix refuses is only logged and stands in no cell.
  if (matrix && !matrix->add(block)) {
    services_.runtime.log().debug("ERROR: a ", toString(block.myName), " stands outside the matrix, in row ",
                                  block.cell.row, ", column ", block.cell.column);
  }
}

void CommonLevel::removeBlockFromMatrixCell(const Block& block) {
  if (block.inPortal) return;
  if (Matrix* matrix = matrixOf(block)) matrix->remove(block);
}

void CommonLevel::moveBlockToMatrixInactive(Block& block) {
  block.collision.suspend();
  // Goes by block.cell, so the cell must still be the one the block was added under.
  removeBlockFromMatrixCell(block);
  if (!block.playSoundsWhenInactive) block.soundsTable.stopAllSounds();
  if (Matrix* matrix = matrixOf(block)) matrix->inactiveBlocks.emplace_back(block);
}

}  // namespace bw
