/*
 * Carries the player's character through a level as its cell changes. cellChanged starts a new
 * level, enters the gate in the exit cell or, while inTube is set, follows the tubes. Entering a
 * gate switches the body off and hands the motion to ride_; exitTube clears inTube and switches
 * the body on again. Turning, scaling and moving run under separate transition indexes, so one can
 * be cancelled without the others.
 */
#include <cmath>

#include "characters/figure_parts.h"
#include "characters/player_character.h"
#include "foundation/common/geometry.h"
#include "foundation/common/lists.h"
#include "foundation/common/tweens.h"
#include "level/model/cell_tests.h"
#include "level/model/common_level.h"
#include "level/model/play_hooks.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

// Newtons. The slower the character comes into a puzzle from the side, the harder it is pushed clear of the border.
constexpr double kEntryPush = 16;
// At this sideways speed the push has shrunk to 0; from a standstill it is the full kEntryPush.
constexpr double kSpeedWithoutEntryPush = 600;
constexpr Vec2 kExitPushOverGap{20, -2};
constexpr Vec2 kExitPushOnGround{7, 0};

constexpr double kScaleInTubes = 0.95;
constexpr Ms kTurnTime = 1000ms;
// More than any ride lasts.
constexpr int kTurnsInTubes = 100;

constexpr int kChamberCenterColumn = 5;

// The tubes that let the character out to the side, where it is pushed on.
constexpr TubeType kSidewaysEnds[] = {TubeType::horizontal, TubeType::upRight, TubeType::downRight, TubeType::downLeft};

}  // namespace

void PlayerCharacter::cellChanged(CellChange change) {
  if (level().isInUfoSequence()) return;
  const bool isRunner = level().currLevelIsRunner();
  if (change.changedLevel || (isRunner && change.changedRow))
    level().play().updateCamera(CameraReason::cellChanged, change);
  if (change.changedLevel) enterLevel();

  const std::optional<Cell>& exitCell = level().getLevel().exitCell;
  // The exit cell counts only when the level has not just changed. As enterGate sets inTube, the
  // else keeps the same cell change from also following tubes.
  if (!change.changedLevel && !isRunner && exitCell && cell.samePlace(*exitCell)) {
    enterGate();
  } else if (inTube) {
    followTubes();
  }
  checkChamber();
}

void PlayerCharacter::updateCameraInRunnerPortal() {
  if (level().currLevelIsRunner()) level().play().updateCamera(CameraReason::cellChanged, {.changedRow = true});
}

void PlayerCharacter::enterLevel() {
  if (!level().currLevelIsRunner() && !inTube && level().getLevel().isAttachedSideways()) {
    forceStopTouch(true);
    const Vec2 arrival = velocity();
    setVelocity({0, arrival.y});
    const double push = twoDistMatch(std::abs(arrival.x), 0, kSpeedWithoutEntryPush, kEntryPush, 0);
    body()->applyForce({arrival.x < 0 ? -push : push, 0});
  }
  hasKey = false;
  figure_.setAnimating(false);
  figure_.look();
}

void PlayerCharacter::enterGate() {
  // A gate is entered once; later cell changes into it do nothing.
  auto* gate = getBlockTypeAt(level(), cell).first<GateBlock>();
  if (!gate || gate->charHasEntered) return;
  figure_.resetInCharacterBuilder();
  gate->charEnters();
  inPortal = burned = false;
  if (!level().isLastLevelActive()) level().play().updateCamera(CameraReason::enterGate);
  figure_.doRandom(Mood::positive, {.mute = !level().random().oneIn(3), .veryPositive = true});

  // ride_ needs the speed from before the body is stopped, so it is read first.
  const Vec2 arrival = velocity();
  forceStopTouch(true);
  touch.suspend();
  figure_.setTrapped(false);
  setGravityScale(movable->defGravityScale);
  stopBody();
  setBodyActive(false);

  spinThroughGate();
  inTube = gate;
  ride_.enterGate(*gate, arrival, level().nextLevel().side == Side::bottom);
}

void PlayerCharacter::spinThroughGate() {
  figure_.setRound();
  figure_.parts().moveInsideToOvalY();
  scaleObj({.obj = *this, .sc = kScaleInTubes * movable->normalScale, .dur = 200ms, .transIndex = kScTransIndex});
  // After the first turn, which gathers speed, this adds 100 turns of one second each. Both use
  // kRotTransIndex, so exitTube can cancel whichever is running.
  const auto spinOn = [this] {
    rotateObj({.obj = *this,
               .v1 = rotation + 360 * kTurnsInTubes,
               .dur = kTurnsInTubes * kTurnTime,
               .transIndex = kRotTransIndex});
  };
  rotateObj({.obj = *this,
             .v1 = rotation + 360,
             .dur = kTurnTime,
             .ease = Ease::inQuad,
             .transIndex = kRotTransIndex,
             .func = spinOn});
}

// When the cell holds no further tube, the last one decides: a sideways end leaves the way out to
// ride_, and any other lets the character out at once.
void PlayerCharacter::followTubes() {
  if (ride_.isLeaving()) return;
  const TubeType last = inTube->tubeType;
  cancelTrans(*this, kMoveTransIndex);
  Block* tube = getBlockTypeAt(level(), cell).first(BlockName::tube);
  if (tube) {
    inTube = tube->as<Passage>();
    return ride_.enterTube(*inTube);
  }
  if (!existsInTable(kSidewaysEnds, last)) return exitTube(last);
  ride_.leaveFor(level().cellToXY(cell).x);
}

void PlayerCharacter::exitTube(TubeType last) {
  inTube = nullptr;
  touch.add();
  setBodyActive(true);
  cancelTrans(*this, kRotTransIndex);
  scaleObj(
      {.obj = *this, .sc = movable->normalScale, .dur = 300ms, .ease = Ease::outQuad, .transIndex = kScTransIndex});
  level().play().stopGateSound();

  if (!existsInTable(kSidewaysEnds, last)) return;
  Vec2 push = canGoThrough(*this, Side::bottom) ? kExitPushOverGap : kExitPushOnGround;
  // The pushes are written for leaving to the right: over a gap, {20, -2} becomes {-20, -2} here.
  if (last == TubeType::downLeft) push.x = -push.x;
  body()->applyForce(push);
}

// The first hook is held back once enteredChamber is set; the center hook is called at each cell
// change from column 5 on.
void PlayerCharacter::checkChamber() {
  if (!level().isLastLevelActive() || level().gameStatus == GameStatus::endUfoSequence) return;
  if (cell.column == 1 && !enteredChamber) {
    level().play().onEnterChamber();
  } else if (cell.column >= kChamberCenterColumn) {
    level().play().onEnterChamberCenter();
  }
}

}  // namespace bw
