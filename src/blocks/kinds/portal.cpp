/*
 * Carries a block between two portals, each running the same small state machine. The entrance
 * freezes the block in `objectTouched`, shrinks it in `suck` and, after a pause, hands it over by
 * calling `trySpit` on its sister. The exit then clears its cell if need be, grows the block back,
 * and lets it go. Both hold the same `object_` during the transfer, which is why the exit's role
 * can pass from one to the other. Two frames after the release `endTransfer` makes both ready
 * again.
 */
#include "blocks/kinds/portal.h"

#include <cmath>

#include "blocks/movable_behaviour.h"
#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/common_level.h"
#include "level/model/level_group.h"
#include "platform/display/emitter.h"

namespace bw {
namespace {

// With a clear exit a transfer takes about 1.6 seconds: 300 ms in, 500 inside and 800 out.
constexpr Ms kSuckTime = 300ms;
constexpr Ms kTimeInside = 500ms;
constexpr Ms kSpitTime = 800ms;
constexpr Ms kStarGlowTime = 1500ms;
constexpr double kSpitDegrees = 3 * 360;
// Rolled up, the character would otherwise come out touching the floor.
constexpr double kCharacterLift = 17;
constexpr int kFramesPerNudge = 40;
// A turn at clearing allows nudges at frames 40, 80 and so on to 240, six in all, and ends at
// frame 251.
constexpr int kMostClearingFrames = 250;

// Goes on after `delay`, unless the block's moves are cancelled first.
void afterPause(Block& block, Ms delay, Callback next) {
  block.transitions.put(kMoveTransIndex, block.tweenTo({.time = delay, .onComplete = std::move(next)}));
}

}  // namespace

Portal::Portal(Attach at, const BlockArgs& args) : PortalBlock(at, args), dir_(args.dir()) {
  isDynamic = runEnterFrameOnAnyMatrix = true;
  coreSize = 216;
  soundsTable.loadSounds({.dir = dir_ + "mySounds/",
                          .soundsInit = {{"portalIn", "portal_in.mp3"}, {"portalOut", "portal_out.mp3"}},
                          .loadSoundsOnly = true});
}

// A level below the puzzle being played is out of sight, so its portals wait until it is reached.
void Portal::activatePortal() {
  // Two events of the level call this. Leaving early unless the state is off keeps a second call
  // from adding another emitter.
  if (state_ != State::off) return;
  const bool isBelow =
      levelNum() != level().activeLevelNum && levelNum() > 1 && level().getLevel(levelNum()).side == Side::bottom;
  if (isBelow && !level().currLevelIsRunner()) return;

  state_ = State::on;
  for (Block* other : getAllBlocksWithTargetName(level(), BlockName::portal, levelNum())) {
    // Takes the first other portal found and sets only this side of the link. The sister finds its
    // own partner when it is activated.
    if (other != this && !sister_) sister_ = other->as<Portal>();
  }
  add<Emitter>(dir_ + "em_portal.json").setScale(0.8);
}

void Portal::objectTouched(Block& touched) {
  // From here on the whole creature counts, not the part that was touched.
  Block& block = touched.getBase();
  // One that plasma has just caught is about to be taken out of play.
  if (state_ != State::on || !sister_ || block.burned || !block.allowInPortal(cell)) return;

  block.inPortal = true;
  block.inPortalFunc();
  stopAllSlideSounds(block);
  block.forceStopTouch(true);
  block.touch.suspend();
  block.setBodyActive(false);
  block.stopBody();

  // Both must be busy and hold the block before `suckStarted`, which reads the sister's `object_`.
  // Being busy also makes either portal refuse other blocks.
  state_ = sister_->state_ = State::busy;
  object_ = sister_->object_ = block;
  sister_->suckStarted();
  suck(block);
}

void Portal::suck(Block& block) {
  // Saved before the block moves into the portal's group, so that `spitObject` can put it back.
  block.originalParent = block.parent();
  reorderGroup({.group = parent(), .objToInsert = block, .objReference = *this, .type = Layering::aft});
  // Must come before the new tweens, which it would cancel too.
  cancelAllTrans(block);
  scaleObj({.obj = block, .sc = 0.1, .dur = kSuckTime, .transIndex = kScTransIndex});
  // The fade fills the second half of the shrinking: it waits 150 ms, lasts 150 ms and ends with
  // it at 300.
  gradualAlpha({.obj = block, .v1 = 0, .dur = kSuckTime / 2, .del = kSuckTime / 2, .transIndex = kAlphaTransIndex});
  const auto linger = [this, &block] { afterPause(block, kTimeInside, [this, &block] { onSwallowed(block); }); };
  moveXY({.obj = block, .x = x, .y = y, .dur = kSuckTime, .transIndex = kMoveTransIndex, .func = linger});
}

void Portal::onSwallowed(Block& block) {
  block.alpha = 0;
  block.isMuted = true;
  auto* character = block.as<Avatar>();
  // In a runner level the character is moved to the exit while unseen, so the camera can be
  // updated for the new place before it comes out.
  if (character && level().getLevel(levelNum()).isRunner) {
    character->setPosition(sister_->position() + Vec2{0, character->offsetInCell.y});
    character->updateCameraInRunnerPortal();
  }
  sister_->trySpit();
}

void Portal::flash() {
  auto& glow = add<Emitter>(dir_ + "star_glow.json");
  glow.myTimer = glow.after(kStarGlowTime, [&glow] { glow.remove(); });
}

// Runs on the exit, so `sister_` is the entrance here, and that is the one that glows. If a static
// movable block touches the cell, there is no wall, sound or glow.
void Portal::suckStarted() {
  if (movableStaticTouchingCell(level(), cell, object_.get())) return;
  wall_.reserve(*object_);
  soundsTable.playSound("portalIn");
  sister_->flash();
}

void Portal::trySpit() {
  // A wall that is up was reserved in free space during the sucking in, so the blocks around need
  // no second check.
  if (wall_.isUp() || isExitClear(*this, *object_)) {
    beginSpit();
    return;
  }
  state_ = State::clearingExit;
  clearingExitFrame_ = 0;
  clearExit(*this, *object_);
}

// Counts the frames of a transfer. `letGo` sets the first waiting state, the next pass sets the
// second, and the one after that ends the transfer.
void Portal::enterFrameFunctions() {
  if (!object_) return;
  switch (state_) {
    case State::clearingExit: keepClearingExit(); break;
    case State::waitingForCellUpdate: state_ = State::waitingForCellUpdate1; break;
    case State::waitingForCellUpdate1: endTransfer(); break;
    default: break;
  }
}

// When its time is up the sister becomes the exit, and so on in turn until one of the two cells is clear.
void Portal::keepClearingExit() {
  if (isExitClear(*this, *object_)) {
    beginSpit();
  } else if (++clearingExitFrame_ > kMostClearingFrames) {
    // The sister already has the block in `object_`, so a new state and a fresh count are all it
    // needs. It goes on from its own frame pass, with its first nudge at its frame 40.
    state_ = State::busy;
    sister_->state_ = State::clearingExit;
    sister_->clearingExitFrame_ = 0;
  } else if (clearingExitFrame_ % kFramesPerNudge == 0) {
    clearExit(*this, *object_);
  }
}

void Portal::beginSpit() {
  state_ = State::busy;
  wall_.grow();
  spitObject(*object_);
}

void Portal::spitObject(Block& block) {
  block.isVisible = true;
  block.alpha = 1;
  block.isMuted = false;
  insertBlockInOriginalParent(block);
  // Clears what is left of the sucking in before the tweens below are set.
  cancelAllTrans(block);
  // Starting at -1080 degrees and turning to 0 gives three full turns, while the scale grows from
  // the 0.1 that `suck` left.
  block.rotation = -kSpitDegrees;
  block.setPosition({x, y + block.offsetInCell.y - (block.isCharacter() ? kCharacterLift : 0)});

  Expressive& figure = level().getCharGr().figure();
  if (!block.isCharacter() && !figure.isAnimating()) figure.setReaction(Reaction::doExamine, {.jump = false});
  soundsTable.playSound("portalOut", {.delay = 200ms});

  const auto grown = [this, &block] {
    // The wall collides with everything and fills the same cell, so it has to go before `letGo`
    // switches the block's body on.
    wall_.release();
    afterPause(block, 1ms, [this, &block] { letGo(block); });
  };
  rotateObj({.obj = block, .v1 = 0, .dur = kSpitTime, .ease = Ease::outQuad, .transIndex = kRotTransIndex});
  scaleObj({.obj = block,
            .sc = block.movable->normalScale,
            .dur = kSpitTime,
            .ease = Ease::inOutSine,
            .transIndex = kScTransIndex,
            .func = grown});
}

// The block is free to move from here, but the state is not `on` yet, so this portal cannot take
// it in again. A rainbow reads `outOfPortalTime` to give the block more time.
void Portal::letGo(Block& block) {
  block.inPortal = false;
  block.setBodyActive(true);
  block.setVelocity({});
  block.movable->outOfPortalTime = now();
  block.movable->justGotOutOfPortal = true;
  state_ = State::waitingForCellUpdate;
}

void Portal::endTransfer() {
  // Taken first, because `becomeIdle` empties `object_`.
  Block& block = *object_;
  block.touch.add();
  block.outPortalFunc();
  becomeIdle();
  sister_->becomeIdle();
  recheckPortalCell(&block);
  // The check before this may have started a new transfer, which makes the sister busy, so its
  // state is tested again.
  if (sister_->state_ == State::on) sister_->recheckPortalCell(nullptr);
}

void Portal::becomeIdle() {
  state_ = State::on;
  object_.reset();
}

// Takes in a block that arrived while the pair was busy.
void Portal::recheckPortalCell(const Block* excluded) {
  for (Block* block : getMovableBlocks(level(), {.cells = cellRange(cell), .exclude = {.blocks = {excluded}}})) {
    // Being in the cell is not enough: the centre must lie within half a cell of the portal on
    // both axes. Only the first such block is offered.
    if (std::abs(block->x - x) <= kHalfCell && std::abs(block->y - y) <= kHalfCell) {
      objectTouched(*block);
      return;
    }
  }
}

void Portal::reset() {
  becomeIdle();
  wall_.release();
}

}  // namespace bw
