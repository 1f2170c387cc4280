/*
 * Keeps a portal's exit cell free by two means, a hidden static wall and nudges. `ExitWall` first
 * reserves the largest square that fits and later grows it in steps to the whole cell.
 * `isExitClear` and `clearExit` look at the same set of touching blocks, so a caller can alternate
 * between them until the way is free.
 */
#include "blocks/kinds/portal_exit.h"

#include <algorithm>
#include <array>

#include "blocks/level_effects.h"
#include "foundation/common/bodies.h"
#include "foundation/common/clean_up.h"
#include "foundation/common/lists.h"
#include "foundation/common/random_table.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "platform/display/shapes.h"

namespace bw {
namespace {

// Ordered from small to large, so the first inset that fits gives the largest wall. The sides are
// the cell size less 14, 42, 70 or 100.
constexpr std::array<double, 4> kWallInsets{7, 21, 35, 50};
constexpr double kWidestReservation = kCellSize - 2 * kWallInsets.front();
// Seven sizes, 10 ms apart, reach the full cell 60 ms after the first.
constexpr std::array kWallGrowth{0.6, 0.7, 0.75, 0.8, 0.9, 0.95, 1.0};
constexpr Ms kWallGrowthStep = 10ms;
constexpr double kNudgeForce = 15;

BlockList blocksTouching(const Block& exit, const Block& traveller) {
  return movableBlocksWithPixelsInsideCell(exit.level(), exit.cell,
                                           {.activePhysics = true, .dynamicBody = true, .asker = &traveller});
}

// A block with the exit's cell as its own is always in the way. Others count only when
// `blockEmbeddedInCell` fails with their allowance, 60 for `elevMonsterSimple` and 100 for the
// rest.
bool obstructs(const Block& block, Cell exitCell) {
  const double overhang = block.is(BlockName::elevMonsterSimple) ? 60 : 100;
  return block.cell.samePlace(exitCell) || !blockEmbeddedInCell(block, {.flex = overhang});
}

// Gives the side to push a block to, or nothing when both sides are solid. From another column it
// goes back the way it reaches in. In the exit's own column it leaves by the side of the centre it
// is on, unless that is solid or cannot be gone through. For example, a block right of the centre
// with a solid block to its right goes left, if the left is not solid too.
std::optional<Side> nudgeSide(const Block& block, const Block& exit, const Block& traveller) {
  const Side side = block.x > exit.x ? Side::right : Side::left;
  if (block.cell.column != exit.cell.column) return side;

  const CellTest test{.asker = &traveller};
  if (isStillSolidNow(block, side, test)) {
    return isStillSolidNow(block, opposite(side), test) ? std::nullopt : std::optional(opposite(side));
  }
  return canGoThrough(block, side, test) ? side : opposite(side);
}

void reactToNudge(Avatar& character, double direction) {
  using enum Reaction;
  Expressive& figure = character.figure();
  if (figure.isAnimating()) return;
  const std::vector<Reaction> reactions = figure.fixReactionsBasedOnTime({doDufus, doExamine, doSilly, doSurprised});
  figure.setReaction(randChoose(character.level().random(), reactions), {.jump = false});
  // The figure looks the opposite way to the push: nudged right, it looks 500 to the left.
  figure.look({.lookAt = Vec2{-500 * direction, 0}, .totalTime = 800ms});
}

void nudge(Block& block, Side side) {
  const double direction = side == Side::left ? -1 : 1;
  block.forceStopTouch(true);
  // Sideways speed is cleared so that the force acts from rest, while a fall or rise goes on.
  block.setVelocity({0, block.velocity().y});
  block.body()->applyForce({kNudgeForce * direction, 0});
  if (auto* character = block.as<Avatar>()) reactToNudge(*character, direction);
}

}  // namespace

void ExitWall::reserve(const Block& traveller) {
  const auto inset = std::ranges::find_if(kWallInsets, [&](double flex) {
    return noPixelsInsideCell(exit_.level(), exit_.cell, flex, {.asker = &traveller});
  });
  // If even the smallest square does not fit there is no wall, and `isUp` then tells the portal to
  // check the exit.
  if (inset != kWallInsets.end()) build(kCellSize - 2 * *inset);
}

void ExitWall::grow() {
  // An inset of 7 gives exactly `kWidestReservation`, so that wall stays. A smaller one is
  // replaced, starting from 0.6 of the cell.
  if (!wall_ || wall_->width() < kWidestReservation) growFrom(0);
}

void ExitWall::growFrom(std::size_t step) {
  build(kWallGrowth[step] * kCellSize);
  if (step + 1 < kWallGrowth.size()) wall_->after(kWallGrowthStep, [this, step] { growFrom(step + 1); });
}

void ExitWall::build(double side) {
  // The old wall goes first, so there is never more than one, and each growth step is a new node
  // with a new body.
  release();
  wall_ = frontEffectsOf(exit_).add<Rect>(exit_.x, exit_.y, side, side);
  wall_->alpha = 0;
  addPhBody(
      {.obj = wall_, .bodyShape = boxPolygon(side, side), .isStatic = true, .filter = kFilterWithAll, .density = 0.5});
  wall_->body()->setBullet(true);
}

void ExitWall::release() {
  cleanUpDisplayObjects(wall_);
}

bool isExitClear(const Block& exit, const Block& traveller) {
  if (movableStaticTouchingCell(exit.level(), exit.cell, &traveller)) return false;
  return std::ranges::none_of(blocksTouching(exit, traveller),
                              [&exit](const Block* block) { return obstructs(*block, exit.cell); });
}

void clearExit(const Block& exit, const Block& traveller) {
  // A static block cannot be nudged away, and `isExitClear` stays false while it is there.
  if (movableStaticTouchingCell(exit.level(), exit.cell, &traveller)) return;
  const BlockList touching = blocksTouching(exit, traveller);
  for (Block* block : touching) {
    Block& base = block->getBase();
    // When a part and its monster both touch the cell, the part is passed over, so the monster is
    // not pushed twice. A part touching alone picks the side, but the push goes to its base.
    const bool isCoveredByItsMonster = &base != block && existsInTable(touching, &base);
    if (isCoveredByItsMonster) continue;
    if (const std::optional<Side> side = nudgeSide(*block, exit, traveller)) nudge(base, *side);
  }
}

}  // namespace bw
