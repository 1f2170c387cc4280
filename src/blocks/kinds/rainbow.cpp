/*
 * Makes a bridge of three stripes that fades away under a block. `collapse` starts it once, and
 * delayed tweens then fade the stripes one by one from the side the block came from. The body
 * usually goes when the last stripe begins to fade, or earlier when a second block arrives. When
 * that stripe is gone the rainbow leaves play, and `reset` readies the flags and stripes for
 * another go.
 */
#include "blocks/kinds/rainbow.h"

#include "blocks/blocks.h"
#include "blocks/cell_body.h"
#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/common_level.h"
#include "level/model/fans.h"
#include "platform/display/image.h"

namespace bw {
namespace {

constexpr int kStripes = 3;
constexpr Size kStripeSize{75, 219};
constexpr double kStripePitch = 73;
constexpr std::array<Color, kStripes> kWarmColors{{{1, 0.2, 0}, {1, 0.6, 0}, {1, 1, 0}}};
constexpr std::array<Color, kStripes> kCoolColors{{{0.4, 0.8, 0.4}, {0.2, 0.4, 1}, {0.4, 0, 0.8}}};

// Blocks that a reset has just put back set nothing off.
constexpr Ms kCalmAfterReset = 90ms;
constexpr Ms kFadeTime = 200ms;
constexpr Ms kStripeDelay = 120ms;
constexpr Ms kStripeDelayForCheeseMonster = 180ms;
// The time given to a block that has dropped onto the rainbow or come out of a portal.
constexpr Ms kGrace = 600ms;

// Holds for the first 500 ms after a portal let the block go, and is false for a block with no
// such time.
bool isFreshFromPortal(const Block& block) {
  const std::optional<Ms>& out = block.movable->outOfPortalTime;
  return out && block.now() - *out < 500ms;
}

bool isEating(const Block* block) {
  const auto* monster = block ? block->as<CheeseMonsterBlock>() : nullptr;
  return monster && monster->isEating();
}

void reactToCollapse(Expressive& figure, Random& random) {
  if (figure.isAnimating() || !random.oneIn(5)) return;
  figure.setReaction(randChoose(random, {Reaction::doCareful, Reaction::doSuperHappy}));
}

}  // namespace

Rainbow::Rainbow(Attach at, const BlockArgs& args) : RainbowBlock(at, args), sounds_(args.blocks.sounds()) {
  myType = BlockType::stillBlockFlexible;
  isDynamic = true;
  const auto& colors = args.entry.type == 2 ? kCoolColors : kWarmColors;
  for (int index = 0; index < kStripes; ++index) {
    auto& stripe = add<Image>(args.dir() + "rainbow_piece.png", kStripeSize.width, kStripeSize.height);
    // The centres are at -73, 0 and 73. As the stripes are 75 wide, neighbours overlap by 2.
    stripe.x = (index - 1) * kStripePitch;
    stripe.fill = colors[index];
    stripes_[index] = &stripe;
  }
  addPhBody({.obj = *this, .bodyData = twoShapeCellBody(), .isStatic = true, .filter = kFilterWithAll});
}

void Rainbow::collapse(Block& block) {
  if (now() - level().resetTime <= kCalmAfterReset) return;
  if (auto* character = block.as<Avatar>()) reactToCollapse(character->figure(), level().random());
  sounds_.playBlocksSound(SoundSet::rainbow);

  if (!collapsing_) {
    // The first block sets the fade going. Another contact of that same block changes nothing
    // here, but a different block ends the support at once while the fade runs on.
    startCollapse(block);
  } else if (collapsedBy_ != &block) {
    stopCarrying();
  }
}

void Rainbow::startCollapse(Block& block) {
  collapsing_ = true;
  collapsedBy_ = block;

  // Coming from column 4 into 5 gives 1, so the left stripe goes first; from 6 into 5 gives -1 and
  // the right one does. Without a previous cell, or without a change of column, the result is 0
  // and the block's side of the centre decides.
  const int columnsMoved = block.cell.column - block.movable->prevCell.value_or(block.cell).column;
  const bool fromRight = columnsMoved == 0 ? block.x > x : columnsMoved < 0;
  const bool fromPortal = isFreshFromPortal(block);
  const Ms baseDelay = columnsMoved == 0 || fromPortal ? kGrace : Ms(1ms);
  const Ms stripeDelay = block.is(BlockName::cheeseMonster) ? kStripeDelayForCheeseMonster : kStripeDelay;

  for (int turn = 0; turn < kStripes; ++turn) {
    const int index = fromRight ? kStripes - 1 - turn : turn;
    // A block that walks on starts the fades at 1, 121 and 241 ms, and the last ends at 441. With
    // the grace they start at 600, 720 and 840 and end at 1040. Each stripe has its own transition
    // slot, so the fades can overlap.
    TweenParams fade{.obj = stripes_[index],
                     .v1 = 0,
                     .dur = kFadeTime,
                     .del = baseDelay + turn * stripeDelay,
                     .transIndex = TransIndex{index + 1},
                     .parentLvl = 1};
    if (turn == kStripes - 1) {
      fade.start = [this, fromPortal] {
        // A block fresh from a portal, or a monster that is eating at this moment, is carried
        // until the stripe has gone entirely.
        if (!fromPortal && !isEating(collapsedBy_.get())) stopCarrying();
      };
      fade.func = [this] { onLastStripeFaded(); };
    }
    gradualAlpha(std::move(fade));
  }
}

void Rainbow::onLastStripeFaded() {
  relieveCharacter();
  // Does nothing if the body is off already, and covers the cases where it was kept until now.
  stopCarrying();
  inactive = true;
  level().moveBlockToMatrixInactive(*this);
  // Comes after the move out of the matrix, so the fans are checked against the gap.
  checkToUpdateFanAffectedCells(level(), cell.beside(Side::bottom));
}

// A monster left standing here is lined up with the gap, so that it drops through cleanly.
void Rainbow::stopCarrying() {
  // Up to three paths lead here in one collapse. This lets only the first one through, so monsters
  // are centred once.
  if (!isBodyActive()) return;
  setBodyActive(false);
  for (Block* block : getMovableBlocks(level(), {.cells = cellRange(cell.beside(Side::top)), .excludeAuto = true})) {
    // One that is the focus or is moving is left alone, as centring would interfere with its own
    // movement.
    auto* monster = block->as<CentringBlock>();
    if (monster && !monster->isFocus() && !monster->isMoving()) monster->centerToCell();
  }
}

// Relief is for a character that got across: it is in another column, on permanently solid ground,
// and has not shown relief in the last 4 seconds.
void Rainbow::relieveCharacter() const {
  Avatar& character = level().getCharGr();
  Expressive& figure = character.figure();
  if (figure.isAnimating() || character.cell.column == cell.column) return;
  if (figure.getTimeSinceLastReactionId(Reaction::doRelieved) <= 4000ms) return;
  if (isStillSolidPermanent(character, Side::bottom)) figure.setReaction(Reaction::doRelieved);
}

void Rainbow::reset() {
  collapsing_ = false;
  collapsedBy_.reset();
  // Running fades stop before the alpha is restored, or they would lower it again and their last
  // callback would take the rainbow out of play.
  cancelAllTrans(*this);
  for (Node* stripe : stripes_) stripe->alpha = 1;
}

}  // namespace bw
