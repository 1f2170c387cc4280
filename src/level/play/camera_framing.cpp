/*
 * Turns level positions and screen edges into positions for the chapter's group, then limits them
 * for a runner level. RunnerBounds takes its limits from the pinned and level-top positions that
 * CameraFraming computes, choosing them by how the neighbouring levels are attached. Vertical
 * limits apply at once, while horizontal ones have to be activated, so limitX changes state and
 * limitY does not.
 */
#include "level/play/camera_framing.h"

#include <algorithm>

#include "foundation/common/screen_metrics.h"
#include "level/model/avatar.h"
#include "level/model/common_level.h"
#include "level/model/level_group.h"

namespace bw {
namespace {

constexpr double kLevelWidth = kMaxColumns * kCellSize;

}  // namespace

CameraFraming::CameraFraming(const CommonLevel& level, double leftCurtainW)
    : level_(level), screen_(level.services().screen), leftCurtainW_(leftCurtainW) {}

// With the screen's right edge at 1100, a level width of 900 and a start at 1800, pinning right
// gives 1100 - 900 - 1800 = -1600. The level's right edge, 2700, then lands on 1100.
double CameraFraming::getPinnedCameraX(int levelNum) const {
  const LevelRecord& level = level_.getLevel(levelNum);
  return (level.pinX == Side::left ? screen_.leftEdge + leftCurtainW_ : screen_.rightEdge - kLevelWidth) -
         level.startPoint.x;
}

double CameraFraming::getCenteredCameraX(int levelNum) const {
  return acrossScreenCenter(level_.getLevel(levelNum).startPoint.x + kLevelWidth / 2);
}

// The margin lifts the group, so the level's top lies 3 units above the screen's top edge.
double CameraFraming::getLevelTopCameraY(int levelNum) const {
  constexpr double kTopMargin = 3;
  return screen_.topEdge - level_.getLevel(levelNum).startPoint.y - kTopMargin;
}

double CameraFraming::getFollowCameraY() const {
  constexpr double kLookAheadSpeed = 100;  // units a second
  const Avatar& character = level_.getCharGr();
  const double fall = character.velocity().y;
  const double lookAhead = fall > kLookAheadSpeed ? -kHalfCell : fall < -kLookAheadSpeed ? kHalfCell : 0;
  return ScreenMetrics::halfH - character.y + lookAhead;
}

// It is its own inverse: with a left edge of 0 and a width of 1000, 700 gives -200 and -200 gives
// 700.
double CameraFraming::acrossScreenCenter(double x) const {
  return screen_.leftEdge + screen_.screenW / 2 - x;
}

bool CameraFraming::isFirstLoadedLevel() const {
  return !level_.isLastLevelActive() && level_.prevLevel().isEmpty;
}

RunnerBounds::RunnerBounds(const CommonLevel& level, const CameraFraming& framing, bool atStart) {
  // Leaves all bounds empty, so the limit functions return their targets unchanged.
  if (!level.currLevelIsRunner() || level.isLastLevelActive()) return;
  setXBounds(level, framing);
  setYBounds(level, framing);
  minXActivated_ = atStart && minX_;
  maxXActivated_ = atStart && maxX_;
}

void RunnerBounds::setXBounds(const CommonLevel& level, const CameraFraming& framing) {
  const LevelRecord& own = level.getLevel();
  const LevelRecord& next = level.nextLevel();
  const double pinned = framing.getPinnedCameraX();
  // The camera may range between this level's pinned place and the next one's. With an offset of 0
  // both bounds become pinnedNext and hold x still.
  if (next.isAttachedVertically()) {
    const double pinnedNext = framing.getPinnedCameraX(level.activeLevelNum + 1);
    minX_ = next.offset < 0 ? pinned : pinnedNext;
    maxX_ = next.offset > 0 ? pinned : pinnedNext;
  } else if (own.isAttachedVertically() || framing.isFirstLoadedLevel()) {
    (next.side == Side::right ? maxX_ : minX_) = pinned;
  }
  // A greater x shows what lies further left, so this maximum keeps the camera from going back
  // over the level just left behind.
  if (own.side == Side::right) maxX_ = pinned;
  if (own.side == Side::left && level.levelGr().wallFinalPos) minX_ = pinned;
}

void RunnerBounds::setYBounds(const CommonLevel& level, const CameraFraming& framing) {
  const LevelRecord& own = level.getLevel();
  const std::optional<Side> nextSide = level.nextLevel().side;
  const double top = framing.getLevelTopCameraY();
  if (own.isAttachedSideways() || framing.isFirstLoadedLevel()) {
    if (nextSide == Side::bottom) maxY_ = top;
    if (nextSide == Side::top) minY_ = top;
  } else if (nextSide != Side::top) {
    maxY_ = top;
    // Equal bounds hold the camera at the level's top until updateForRowChange drops the minimum.
    if (own.side == Side::bottom) minY_ = top;
  }
}

// From the bottom row the character can only be on its way down to the next level.
void RunnerBounds::updateForRowChange(int row) {
  if (row >= kMaxRows) minY_.reset();
}

RunnerBounds::Limited RunnerBounds::limitX(double target, double cameraX) {
  constexpr double kActivationWindow = 40;
  Limited result{.target = target};
  const auto activate = [&](bool& bound, bool& other) {
    bound = result.justActivated = true;
    // Equal bounds mean a fixed place, so reaching it from one side has to switch on both.
    if (minX_ == maxX_) other = true;
  };
  const auto stopAt = [&result](double bound) {
    result.target = bound;
    result.clamped = true;
  };

  if (maxX_) {
    // With a maximum of 500, a camera at 510 activates it and a target of 530 is cut to 500 in the
    // same call. At 545 the bound stays off, which avoids a visible snap from far away.
    if (!maxXActivated_ && cameraX >= *maxX_ && cameraX < *maxX_ + kActivationWindow)
      activate(maxXActivated_, minXActivated_);
    if (maxXActivated_ && result.target > *maxX_) stopAt(*maxX_);
  }
  if (minX_) {
    if (!minXActivated_ && cameraX <= *minX_ && cameraX > *minX_ - kActivationWindow)
      activate(minXActivated_, maxXActivated_);
    if (minXActivated_ && result.target < *minX_) stopAt(*minX_);
  }
  return result;
}

double RunnerBounds::limitY(double target) const {
  // An absent bound is replaced by the value itself and so has no effect. The maximum is applied
  // last and wins over the minimum.
  const double raised = std::max(target, minY_.value_or(target));
  return std::min(raised, maxY_.value_or(raised));
}

}  // namespace bw
