/*
 * Closes levels off with invisible static bodies and drives one movable wall behind the character.
 * A plan for each level says which sides get a border; those that let the character in are
 * remembered until solidifyBorders hardens them. The wall is a small state machine:
 * adjustMovableWall enters a state, and checkMovableWallState moves it on from frame to frame. In
 * a level entered sideways it goes from halfInNextLevel to final, and in a runner on through
 * waitForScreenEnd to screenEnd.
 */
#include "level/play/borders.h"

#include <algorithm>
#include <map>

#include "foundation/common/bodies.h"
#include "foundation/common/screen_metrics.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/display/shapes.h"

namespace bw {
namespace {

constexpr double kSideThickness = kCellSize - 10;
constexpr double kTopThickness = kCellSize - 60;

enum class BorderKind { solidStill, charCanPass };

// In the order of creation: left, right, top, bottom.
using BorderPlan = std::map<Side, BorderKind>;

// Where the character comes in.
Side entrySideOf(const LevelRecord& level) {
  // A level that lies to the right of the one before is entered from its left.
  return level.isAttachedSideways() ? opposite(*level.side) : Side::top;
}

// A puzzle needs no border where its own ground closes it, and none towards the next level.
BorderPlan bordersOf(const CommonLevel& model, int levelNum, bool isEntry) {
  using enum BorderKind;
  const LevelRecord& level = model.getLevel(levelNum);
  const std::optional<Side> nextSide = model.getLevel(levelNum + 1).side;
  const Side entrySide = entrySideOf(level);

  BorderPlan plan;
  if (!nextSide) {
    plan = {{Side::right, solidStill}, {Side::top, isEntry ? solidStill : charCanPass}};
  } else if (isEntry || entrySide == Side::top) {
    // Entered from above, with the next level to the right, a puzzle gets a solid left side and a
    // passable top.
    plan = {{nextSide == Side::left ? Side::right : Side::left, solidStill},
            {Side::top, isEntry ? solidStill : charCanPass}};
  } else {
    plan = {{Side::top, solidStill}};
    // A level entered from the right out of a puzzle gets no border on that side.
    if (entrySide == Side::left || model.getLevel(levelNum - 1).isRunner) plan[entrySide] = charCanPass;
  }
  if (!level.isRunner) return plan;

  // Has to come before the removal below, which takes the bottom out again when the next level
  // lies there. A runner entered from the left that leads on to the right ends up with top and
  // bottom alone.
  if (nextSide && (!isEntry || isSideways(*nextSide))) plan[Side::bottom] = solidStill;
  std::erase_if(plan, [&](const auto& border) {
    return isSideways(border.first) || border.first == nextSide || (!isEntry && border.first == entrySide);
  });
  return plan;
}

// A side border reaches a row above the grid, where a block may stand on top of another.
Bounds borderBounds(Side side, const Bounds& grid) {
  const double top = grid.yMin - kCellSize + 10;
  const double bottom = grid.yMax - 10;
  switch (side) {
    case Side::left: return {grid.xMin - kSideThickness, top, grid.xMin, bottom};
    case Side::right: return {grid.xMax, top, grid.xMax + kSideThickness, bottom};
    case Side::top: return {grid.xMin, grid.yMin - kTopThickness, grid.xMax, grid.yMin};
    case Side::bottom: break;
  }
  return {grid.xMin, grid.yMax, grid.xMax, grid.yMax + kCellSize};
}

// solidifyBorders also calls this on a border that already has a body, to give it the filter that
// stops the character too.
void giveBody(Node& border, CollisionFilter filter, double friction) {
  addPhBody({.obj = border, .isStatic = true, .filter = filter, .density = 100, .friction = friction, .bounce = 0});
  border.body()->setSleepingAllowed(false);
}

Node& createBorder(Group& parent, Vec2 centre, Size size, CollisionFilter filter, double friction) {
  auto& border = parent.add<Rect>(centre.x, centre.y, size.width, size.height);
  border.alpha = 0;
  giveBody(border, filter, friction);
  return border;
}

}  // namespace

void Borders::createLevelBorders(int levelNum, bool isEntry) {
  Group& parent = *level_.levelGr(levelNum).bordersGr;
  for (const auto& [side, kind] : bordersOf(level_, levelNum, isEntry)) {
    const Bounds bounds = borderBounds(side, level_.getLevel(levelNum).bounds());
    const bool letsCharacterIn = kind == BorderKind::charCanPass;
    Node& border =
        createBorder(parent, bounds.centre(), {bounds.width(), bounds.height()},
                     letsCharacterIn ? kFilterWithAllExceptCharAndGooMonster : kFilterWithAllExceptGooMonster,
                     isSideways(side) ? 0 : 0.1);
    // Borders of several levels can wait in this list; solidifyBorders tells them apart by their
    // parent group.
    if (letsCharacterIn) passable_.emplace_back(border);
  }
}

void Borders::createMovableWall() {
  const Bounds grid = level_.getLevel().bounds();
  wall_ = createBorder(level_.getChapter(), {grid.xMin + kHalfCell + 5, grid.centre().y},
                       {kSideThickness, 2 * kCellSize}, kFilterWithCharacter, 0);
  // A sensor reports contacts without stopping anything, so the wall holds nothing back until it
  // is needed.
  wall_->body()->setSensor(true);
}

void Borders::adjustMovableWall(WallState state) {
  constexpr Vec2 kParked{-3000, -3000};
  // Stored first, because the handlers read the state and may move it on.
  state_ = state;
  switch (state) {
    case WallState::halfInNextLevel:
    case WallState::final: closeBehindCharacter(); break;
    case WallState::waitForScreenEnd: waitForScreenEnd(); break;
    case WallState::screenEnd: followScreenEdge(); break;
    case WallState::reset:
      if (level_.nextLevel().isAttachedSideways()) wall_->setPosition(kParked);
      wall_->body()->setSensor(true);
      break;
  }
}

void Borders::checkMovableWallState() {
  if (state_ == WallState::halfInNextLevel) {
    // Hardening waits until the character is past the entry, or the border would turn solid on top
    // of it.
    if (isCharacterWellInside()) solidifyBorders(WallState::final);
  } else if (state_ == WallState::waitForScreenEnd || state_ == WallState::screenEnd) {
    adjustMovableWall(*state_);
  }
}

void Borders::solidifyBorders(WallState state) {
  const Group* own = level_.levelGr().bordersGr.get();
  for (Ref<Node>& border : passable_) {
    if (!border || border->parent() != own) continue;
    giveBody(*border, kFilterWithAllExceptGooMonster, 0);
    border.reset();
  }
  // Erased after the loop, since removing elements inside it would invalidate its iterators.
  std::erase(passable_, nullptr);
  adjustMovableWall(state);
}

// The wall stands in the last column of the level before, a little short of the boundary.
std::optional<double> Borders::getMovableWallX(WallState purpose) const {
  const LevelRecord& level = level_.getLevel();
  if (level_.activeLevelNum == 1 || !level.isAttachedSideways()) return std::nullopt;
  // The distance from the boundary back to the wall's centre. If kHalfCell is half a cell, the
  // final wall's face ends 5 units short of the boundary, as half its thickness is half a cell
  // less 5.
  const double behind = kCellSize - (purpose == WallState::halfInNextLevel ? 40 : kHalfCell);
  const LevelRecord& before = level_.prevLevel();
  return level.side == Side::right ? before.endPoint.x - behind : before.startPoint.x + behind;
}

bool Borders::isCharacterWellInside() const {
  const LevelRecord& level = level_.getLevel();
  const Avatar& character = level_.getCharGr();
  if (level.side == Side::right) return character.x > level.startPoint.x + kHalfCell;
  // A level on the left is entered at its right end, so there the end point is the boundary.
  if (level.side == Side::left) return character.x < level.endPoint.x - kHalfCell;
  return character.y > level.startPoint.y + kHalfCell + 5;
}

void Borders::closeBehindCharacter() {
  const bool isFinal = state_ == WallState::final;
  if (!level_.getLevel().isAttachedSideways()) {
    if (isFinal) wall_->body()->setSensor(true);
    return;
  }
  wall_->setPosition({getMovableWallX(*state_).value_or(wall_->x), level_.getCharGr().y});
  wall_->body()->setSensor(false);
  if (isFinal && level_.currLevelIsRunner()) state_ = WallState::waitForScreenEnd;
}

void Borders::waitForScreenEnd() {
  const LevelRecord& level = level_.getLevel();
  const ScreenMetrics& screen = level_.services().screen;
  const double cameraX = level_.getChapter().x;
  // The boundary plus the camera's x is its place on the screen: with a start at 3000 and the left
  // edge at 0, the condition holds once the camera's x is -3000 or less.
  if ((level.side == Side::right && level.startPoint.x + cameraX <= screen.leftEdge) ||
      (level.side == Side::left && level.endPoint.x + cameraX >= screen.rightEdge)) {
    state_ = WallState::screenEnd;
    level_.levelGr().wallFinalPos = true;
  }
  // The wall is only two cells high, so it has to keep to the character's height.
  wall_->y = level_.getCharGr().y;
}

void Borders::followScreenEdge() {
  constexpr double kReachIntoScreen = 20;
  constexpr double kBeyondEdge = kSideThickness / 2 - kReachIntoScreen;
  if (!level_.nextLevel().isAttachedSideways()) return;

  const ScreenMetrics& screen = level_.services().screen;
  const bool goesRight = level_.nextLevel().side == Side::right;
  // The wall's centre lies outside the screen, with 20 units of the wall reaching in. Taking off
  // the camera's x turns the place on the screen into one in the chapter.
  double x = (goesRight ? screen.leftEdge - kBeyondEdge : screen.rightEdge + kBeyondEdge) - level_.getChapter().x;
  const std::optional<double> finalX = getMovableWallX(WallState::final);
  // In a runner the wall never falls back behind its final place, even where the screen's edge
  // does.
  if (finalX && level_.currLevelIsRunner()) x = goesRight ? std::max(x, *finalX) : std::min(x, *finalX);
  wall_->setPosition({x, level_.getCharGr().y});
  wall_->body()->setSensor(false);
}

}  // namespace bw
