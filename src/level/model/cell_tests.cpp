/*
 * Answers from the matrices whether a cell blocks, carries or lets through the block that asks.
 * The cell tests first go through getBlockTypeAt, which settles the level a cell really lies in
 * and returns its blocks or a border. They then judge those blocks for one asker, so a gate can be
 * open to the character and a wall to others. The overloads taking a block and a side fill in the
 * test and pass it to those taking a cell.
 */
#include "level/model/cell_tests.h"

#include <algorithm>

#include "foundation/common/bodies.h"
#include "foundation/common/lists.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/common_level.h"

namespace bw {
namespace {

bool isAskedByCharacter(const Block* asker) {
  return !asker || asker->isCharacter();
}

// With the next level below, the column must match the exit's. Beside it, the row must match and
// the exit must lie in the half facing that level: of 9 columns the middle is 4.5, so an exit in
// column 9 leads right and one in column 1 leads left.
bool continuesExit(const LevelRecord& puzzle, const LevelRecord& next, Cell asked) {
  if (!puzzle.exitCell) return false;
  const Cell exit = *puzzle.exitCell;
  if (next.side == Side::bottom) return asked.column == exit.column;
  const double middle = puzzle.numColumns / 2.0;
  return asked.row == exit.row && (next.side == Side::right ? exit.column > middle : exit.column < middle);
}

// The cell itself, the cell of the next level that lies there, or nothing for a border.
std::optional<Cell> resolve(const CommonLevel& level, Cell cell) {
  const LevelRecord& own = level.getLevel(cell.levelNum);
  if (cell.row < 1 || cell.row > own.numRows + 1 || cell.column < 0 || cell.column > own.numColumns + 1) return {};
  if (cell.row <= own.numRows && cell.column >= 1 && cell.column <= own.numColumns) return cell;

  const LevelRecord& next = level.getLevel(cell.levelNum + 1);
  if (next.isEmpty || !(own.isRunner || continuesExit(own, next, cell))) return {};
  // Going through the plane turns a cell counted in this level into one counted in the next. The
  // level check rejects a step that lands elsewhere, such as in the previous level on the opposite
  // side.
  const std::optional<Cell> beyond = level.XYToCell(level.cellToXY(cell));
  return beyond && beyond->levelNum == cell.levelNum + 1 ? beyond : std::nullopt;
}

bool activeBodyExists(const BlockList& blocks, const CellTest& test) {
  return std::ranges::any_of(blocks, [&test](const Block* block) {
    if (test.exclude.covers(*block)) return false;
    // Needed because blockHasActiveBody reports the gate as open once the character has the key.
    if (test.forUnblock && block->is(BlockName::gate) && isAskedByCharacter(test.asker)) return true;
    return blockHasActiveBody(*block, test.asker);
  });
}

// The order matters: stillSolidBodyExists compares with >=, so asking for forNow also accepts
// forGood.
enum class Solidity { none, forNow, forGood };

Solidity solidityOf(const Block& block, const CellTest& test) {
  if (block.is(BlockName::elevMonster) || block.is(BlockName::elevMonsterSimple)) return Solidity::forNow;
  if (!blockHasActiveBody(block, test.asker, BodyType::staticBody)) return Solidity::none;
  if (block.isMovable() || block.myType == BlockType::stillBlockFlexible) return Solidity::forNow;
  switch (block.myName) {
    case BlockName::antigravity: return test.side == Side::bottom ? Solidity::forNow : Solidity::forGood;
    case BlockName::gooMonsterTop: return Solidity::forNow;
    // For the character a gate is no solid ground even while locked, though canGoThrough still
    // refuses it.
    case BlockName::gate: return isAskedByCharacter(test.asker) ? Solidity::none : Solidity::forGood;
    default: return Solidity::forGood;
  }
}

bool stillSolidBodyExists(const CellStack& stack, const CellTest& test, Solidity least) {
  return stack.isBorder || std::ranges::any_of(stack.blocks, [&](const Block* block) {
           return !test.exclude.covers(*block) && solidityOf(*block, test) >= least;
         });
}

// A gap this wide may hold another block of the asker's own cell, which then is what would rest on `block`.
double gapBetween(const Block& asker, const Block& block, Side side) {
  constexpr double kRoomForAnother = 0.42 * kCellSize;
  const CommonLevel& level = asker.level();
  const Bounds far = level.contentBounds(block);
  const auto gapFrom = [&](const Block& from) {
    const Bounds near = level.contentBounds(from);
    return side == Side::bottom ? far.yMin - near.yMax : near.yMin - far.yMax;
  };

  // An asker 0.8 cells above the block exceeds the limit of 0.42, so a mate in its cell that is
  // only 0.1 above the block is measured instead and the gap is 0.1.
  const double gap = gapFrom(asker);
  if (gap <= kRoomForAnother) return gap;
  const BlockList mates = getMovableBlocks(level, {.cells = cellRange(asker.cell), .exclude = {.blocks = {&asker}}});
  return mates.empty() ? gap : gapFrom(*mates.front());
}

// Whether an occupied cell is a hole all the same.
bool leavesGap(const BlockList& blocks, const Block& asker, Side side) {
  // A gap of 12 is thus a hole above the asker but not below it.
  const double tolerance = side == Side::top ? 10 : 44;
  if (std::ranges::find(blocks, BlockType::stillBlock, &Block::myType) != blocks.end()) return false;

  // Blocks are judged in the order they entered the cell, and the first decisive one ends the
  // loop. isGap carries what the earlier ones showed, so a solid block further on returns that
  // finding and not a plain no.
  bool isGap = false;
  for (const Block* block : blocks) {
    if (block->myType == BlockType::stillBlockFlexible) {
      const auto* cheese = block->as<CheeseBlock>();
      if (blockHasActiveBody(*block, &asker)) return isGap || (cheese && cheese->isEatenOnTop());
      isGap = true;
    } else if (!block->movable) {
      if (blockHasActiveBody(*block, &asker)) return isGap;
    } else if (gapBetween(asker, *block, side) > tolerance) {
      if (!block->is(BlockName::elevMonster)) return true;
      isGap = true;  // unless its neck reaches closer
    } else if (block->is(BlockName::elevMonsterSimple)) {
      // This one is close enough to hold the asker, which overrules a gap noted earlier.
      return false;
    }
  }
  return isGap;
}

// An asker set by the caller is kept, but the side is overwritten so that it matches the tested
// cell.
CellTest seenFrom(const Block& block, Side side, CellTest test) {
  if (!test.asker) test.asker = &block;
  test.side = side;
  return test;
}

}  // namespace

Block* CellStack::first(BlockName name) const {
  const auto found = std::ranges::find(blocks, name, &Block::myName);
  return found == blocks.end() ? nullptr : *found;
}

bool Exclusions::covers(const Block& block) const {
  return existsInTable(blocks, &block) || existsInTable(names, block.myName);
}

CellStack getBlockTypeAt(const CommonLevel& level, Cell cell) {
  // Must come before resolve, which adds 1 to reach the next level: an unresolved 0 would lead to
  // level 1.
  cell.levelNum = level.levelNumOrActive(cell.levelNum);
  const std::optional<Cell> found = resolve(level, cell);
  const Matrix* matrix = found ? level.getMatrixFromLevel(found->levelNum) : nullptr;
  // A level without a matrix reads as a border too.
  return matrix ? CellStack{matrix->blocksAt(*found)} : CellStack{.isBorder = true};
}

CellStack getNeighbour(const Block& block, Side side) {
  return getBlockTypeAt(block.level(), block.cell.beside(side));
}

bool canGoThrough(const CommonLevel& level, Cell cell, const CellTest& test) {
  const CellStack stack = getBlockTypeAt(level, cell);
  if (stack.isBorder) return false;
  if (!activeBodyExists(stack.blocks, test)) return true;
  return test.doExtraTestForHole && test.asker && test.side && leavesGap(stack.blocks, *test.asker, *test.side);
}

bool canGoThrough(const Block& block, Side side, CellTest test) {
  return canGoThrough(block.level(), block.cell.beside(side), seenFrom(block, side, std::move(test)));
}

bool isStillSolidNow(const CommonLevel& level, Cell cell, const CellTest& test) {
  return stillSolidBodyExists(getBlockTypeAt(level, cell), test, Solidity::forNow);
}

bool isStillSolidNow(const Block& block, Side side, CellTest test) {
  return isStillSolidNow(block.level(), block.cell.beside(side), seenFrom(block, side, std::move(test)));
}

bool isStillSolidPermanent(const CommonLevel& level, Cell cell, const CellTest& test) {
  const CellStack stack = getBlockTypeAt(level, cell);
  // Without a side only a border counts.
  return test.side ? stillSolidBodyExists(stack, test, Solidity::forGood) : stack.isBorder;
}

bool isStillSolidPermanent(const Block& block, Side side, CellTest test) {
  return isStillSolidPermanent(block.level(), block.cell.beside(side), seenFrom(block, side, std::move(test)));
}

bool blockHasActiveBody(const Block& block, const Block* asker, std::optional<BodyType> type) {
  if (block.myType == BlockType::gothrough) return false;
  if (block.is(BlockName::gate)) {
    const CommonLevel& level = block.level();
    // Until the character exists the gate counts as locked.
    const bool isUnlocked = isAskedByCharacter(asker) && level.hasCharGr() && level.getCharGr().hasKey;
    // The gate's body is not consulted: a locked gate matches a request for a static body or for
    // no type, but not for a dynamic one.
    return !isUnlocked && type != BodyType::dynamicBody;
  }
  const Body* body = block.body();
  if (!body || !body->isActive() || (type && body->type() != type)) return false;
  // What counts is how it was built: a cheese that is being eaten lets the eater in, and is still ground.
  const BodyDescription* built = bodyDescription(block);
  return !(built ? built->sensor : body->isSensor());
}

}  // namespace bw
