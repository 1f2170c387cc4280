/*
 * Moves the chapter group to bring the wanted part of a level into view. Each reason given to
 * updateCamera has a handler, which builds a Move with an optional x and y; perform carries it out
 * and keeps the targets that the next move is compared with. In runners, and once the character is
 * in a gate that leads sideways, the camera follows a prop instead of the character itself, and in
 * runners bounds_ limits how far.
 */
#include "level/play/camera.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/play/borders.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

constexpr double kGlideSpeed = 50;  // units in 100 ms
constexpr Ms kLongestGlide = 2600ms;

CameraCage& createCameraCage(CommonLevel& level) {
  ChapterGroup& chapterGr = level.getChapter();
  auto& cage = chapterGr.add<CameraCage>(level.getCharGr());
  chapterGr.insertAboveLevels(cage);
  chapterGr.cameraCage = cage;
  return cage;
}

}  // namespace

Camera::Camera(CommonLevel& level, Borders& borders, double leftCurtainW)
    : level_(level),
      borders_(borders),
      chapterGr_(level.getChapter()),
      framing_(level, leftCurtainW),
      cage_(createCameraCage(level)),
      prop_(chapterGr_.add<CameraProp>(cage_, level.getCharGr())) {}

void Camera::updateCamera(CameraReason from, CellChange change) {
  if (level_.isInUfoSequence()) return;
  switch (from) {
    case CameraReason::start: updateCameraFromStart(true); break;
    case CameraReason::reset: updateCameraFromStart(false); break;
    case CameraReason::enterFrame: updateCameraFromEnterFrame(); break;
    case CameraReason::enterGate: updateCameraFromEnterGate(); break;
    case CameraReason::cellChanged: updateCameraFromCellChanged(change); break;
  }
}

void Camera::centerOnActiveLevel() {
  perform({.x = framing_.getCenteredCameraX()});
}

void Camera::updateCameraFromStart(bool isStart) {
  const bool isRunner = level_.currLevelIsRunner();
  // After a reset in a runner that is not the last level, the move is empty and the camera stays
  // where it is.
  Move move = isStart || !isRunner || level_.isLastLevelActive() ? framingOf(level_.activeLevelNum) : Move{};
  if (isStart) {
    move.motion = Motion::jump;
    bounds_ = RunnerBounds(level_, framing_, true);
  }
  perform(move);
  // Comes after perform, because the prop's place is taken from the camera's new x.
  if (isStart && isRunner) putPropAtScreenCenter();
}

void Camera::updateCameraFromEnterFrame() {
  cage_.keepAroundCharacter();
  if (isFollowing()) followProp();
  cage_.recordMove();
}

// The camera leaves a puzzle as soon as the character is in a gate that leads sideways.
bool Camera::isFollowing() const {
  if (level_.currLevelIsRunner()) return true;
  const auto* gate = findBlock<GateBlock>(level_);
  return gate && gate->charHasEntered && level_.nextLevel().isAttachedSideways();
}

void Camera::followProp() {
  const Avatar& character = level_.getCharGr();
  const Passage* tube = character.inTube.get();
  prop_.y = character.y;
  if (character.isFocus() || (tube && (tube->tubeType == TubeType::horizontal || tube->circleParams)))
    prop_.setActive(true);
  prop_.tendJoint();

  // acrossScreenCenter serves both ways: here it turns the prop's x into the camera x that centres
  // it, and in putPropAtScreenCenter a camera x into the prop's.
  RunnerBounds::Limited next{.target = framing_.acrossScreenCenter(prop_.x)};
  if (level_.currLevelIsRunner()) {
    if (level_.getLevel().side == Side::right && !level_.isLastLevelActive()) {
      // The view never goes back into the level before: what it still shows of that one can only shrink.
      bounds_.setMaxX(std::max(targetX_.value_or(chapterGr_.x), framing_.getPinnedCameraX()));
    }
    next = bounds_.limitX(next.target, chapterGr_.x);
    // Makes moveCameraX, reached through perform below, put the prop back in the middle, so that
    // it does not run ahead of a camera that is held.
    if (next.clamped) moving_ = false;
  }
  perform({.x = next.target, .motion = next.justActivated ? Motion::glide : Motion::follow});
}

void Camera::updateCameraFromEnterGate() {
  // The active level is still the one with the gate, so the level to show has to be named by its
  // number.
  const int nextNum = level_.activeLevelNum + 1;
  const LevelRecord& next = level_.nextLevel();
  const bool nextIsLast = nextNum == level_.numLevels();
  const auto towProp = [this] {
    putPropAtScreenCenter();
    prop_.setActive(true, CameraProp::kShortJoint);
  };
  if (next.isAttachedSideways()) borders_.adjustMovableWall(WallState::screenEnd);

  Move move;
  if (next.isRunner && !nextIsLast) {
    if (next.isAttachedSideways()) {
      towProp();
      // The prop has just been put in the middle, so this is the x that the camera already has;
      // perform records it as the target.
      move.x = framing_.acrossScreenCenter(prop_.x);
    } else if (next.side == Side::bottom) {
      putPropAtScreenCenter();
      move.y = framing_.getFollowCameraY();
    }
  } else if (nextIsLast && next.side == Side::right) {
    move = {.x = framing_.getPinnedCameraX(nextNum), .y = framing_.getLevelTopCameraY(nextNum)};
    towProp();
  } else if (next.side == Side::bottom) {
    move = framingOf(nextNum);
  }
  perform(move);
}

void Camera::updateCameraFromCellChanged(CellChange change) {
  if (change.changedLevel && level_.activeLevelNum == 1) return;
  Move move;
  if (level_.currLevelIsRunner()) {
    move = moveForRunnerCell(change);
  } else if (change.changedLevel) {
    // From a puzzle above, the camera set off when the character entered the gate.
    if (level_.getLevel().side != Side::bottom || level_.prevLevel().isRunner) {
      move = {.x = framing_.getPinnedCameraX(), .y = framing_.getLevelTopCameraY()};
    }
    // The camera is to rest on a puzzle, so the prop must neither be towed nor coast on.
    prop_.setActive(false);
    prop_.body()->setLinearVelocity({});
  }
  perform(move);
}

Camera::Move Camera::moveForRunnerCell(CellChange change) {
  if (change.changedLevel) bounds_ = RunnerBounds(level_, framing_, false);
  if (!change.changedRow) return change.changedLevel ? Move{.y = getCellChangeCameraY()} : Move{};

  Move move{.falling = true};
  if (framing_.isFirstLoadedLevel()) {
    if (level_.nextLevel().isAttachedVertically()) move.y = getCellChangeCameraY();
    return move;
  }
  // The limits need the new row before getCellChangeCameraY asks them for a y.
  bounds_.updateForRowChange(level_.getCharGr().cell.row);
  move.y = getCellChangeCameraY();
  if (change.changedLevel && level_.prevLevel().isRunner) move.x = framing_.getPinnedCameraX();
  return move;
}

double Camera::getCellChangeCameraY() const {
  // In a level entered and left sideways, the level's top fixes the y; elsewhere the y follows
  // within the limits.
  const bool isLevelRun = level_.getLevel().isAttachedSideways() && !level_.nextLevel().isAttachedVertically();
  return isLevelRun ? framing_.getLevelTopCameraY() : bounds_.limitY(framing_.getFollowCameraY());
}

// The last level is centred, so that the UFO comes down in the middle of the screen.
Camera::Move Camera::framingOf(int levelNum) const {
  return {
      .x = levelNum == level_.numLevels() ? framing_.getCenteredCameraX(levelNum) : framing_.getPinnedCameraX(levelNum),
      .y = framing_.getLevelTopCameraY(levelNum)};
}

void Camera::putPropAtScreenCenter() {
  prop_.x = framing_.acrossScreenCenter(chapterGr_.x);
}

void Camera::perform(const Move& move) {
  if (move.x) moveCameraX(*move.x, move.motion);
  if (move.y) moveCameraY(*move.y, move.motion, move.falling);
  // Set after the moves, which still compare with the old targets. An axis without a move keeps
  // its target, or takes the present position if it has none.
  targetX_ = move.x.value_or(targetX_.value_or(chapterGr_.x));
  targetY_ = move.y.value_or(targetY_.value_or(chapterGr_.y));
}

void Camera::moveCameraX(double target, Motion motion) {
  constexpr Ms kShortestGlide = 1600ms;
  constexpr double kFollowTolerance = 4;
  if (!moving_ && level_.currLevelIsRunner()) putPropAtScreenCenter();
  moving_ = true;

  const bool isGliding = transActive(chapterGr_, kCameraXTransIndex);
  if (motion == Motion::glide) {
    // Starting again towards the same target would draw the glide out with each call.
    if (isGliding && target == targetX_) return;
    // At 50 units in 100 ms, 500 units would take 1000 ms and are stretched to 1600; 2000 units
    // would take 4000 ms and are cut to 2600.
    const Ms time = std::clamp(setDuration({chapterGr_.x, 0}, {target, 0}, kGlideSpeed), kShortestGlide, kLongestGlide);
    moveXY({.obj = chapterGr_, .x = target, .dur = time, .ease = Ease::outSine, .transIndex = kCameraXTransIndex});
    return;
  }
  // Following would cut a glide short on the next frame. The glide goes on while the new target is
  // within 4 units of the last one; a larger step cancels it and sets x at once.
  if (motion == Motion::follow && isGliding && targetX_ && std::abs(target - *targetX_) <= kFollowTolerance) return;
  cancelTrans(chapterGr_, kCameraXTransIndex);
  chapterGr_.x = target;
}

void Camera::moveCameraY(double target, Motion motion, bool falling) {
  constexpr double kFastFall = 750;      // units a second
  constexpr double kFastFallSpeed = 90;  // units in 100 ms
  if (motion != Motion::glide) {
    cancelTrans(chapterGr_, kCameraYTransIndex);
    chapterGr_.y = target;
    return;
  }
  if (target == targetY_) return;

  const Avatar& character = level_.getCharGr();
  // A fall of 750 units a second is 75 in 100 ms, more than the usual 50 can keep up with.
  const double speed = falling && character.velocity().y >= kFastFall ? kFastFallSpeed : kGlideSpeed;
  const bool keepsFalling = falling && canGoThrough(character, Side::bottom);
  Ms time = std::min(setDuration({0, chapterGr_.y}, {0, target}, speed), kLongestGlide);
  // Doubled after the cap, so this glide may last up to 5200 ms.
  if (!keepsFalling && level_.currLevelIsRunner()) time *= 2;
  moveXY({.obj = chapterGr_,
          .y = target,
          .dur = time,
          .ease = keepsFalling ? Ease::linear : Ease::outQuad,
          .transIndex = kCameraYTransIndex});
}

}  // namespace bw
