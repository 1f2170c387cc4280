/*
 * Turns what happens to a draggable box into head movements and sounds of a robot. Drags, touches
 * nearby, knocks, falls and licks each arrive through their own override. Most of them go through
 * lookAtSide() or spinHead(), which refuse while the box lies on its side and swap left and right
 * while it is upside down. The head itself can also decline a move, and then the sound that goes
 * with it is left out.
 */
#include "blocks/kinds/crate.h"

#include <cmath>

#include "level/model/common_level.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kNormalScale = 1.05;
constexpr double kTiltTolerance = 20;

// It is not scaled with the picture.
Polygon outline() {
  return {{-83.5, -87.5}, {84.5, -87.5},  {100, -69.5},  {100, 102.5},
          {87.5, 117.5},  {-88.5, 117.5}, {-100, 100.5}, {-100, -71.5}};
}

// The remainder keeps its distance from 0, so that -10 degrees is upright and 350 is not.
double turnOf(double rotation) {
  return std::abs(std::fmod(rotation, 360));
}

}  // namespace

Crate::Crate(Attach at, const BlockArgs& args) : BoxBlock(at, args, outline()) {
  const SheetPtr sheet = runtime().pictures().sheet("blocks.crate.robot");
  add<Sprite>(sheet, "robot_body").y = 57;
  head_ = add<RobotHead>(sheet);

  setScale(kNormalScale);
  movable->normalScale = kNormalScale;
  movable->collisionProps = {.minIntervalForHitY = 500ms, .minVelocityHitX = 700};
  offsetInCell.y = -12;
  coreSize = 210;
  soundsTable.loadSounds({.dir = args.dir() + "mySounds/",
                          .soundsInit = {{"slide1", "robot_drag.mp3"},
                                         {"robotFalls", "robot_falls.mp3"},
                                         {"robotHeadspin", "robot_headspin.mp3"},
                                         {"robotLicked", "robot_licked.mp3"},
                                         {"robotLookLeft", "robot_lookleft.mp3"},
                                         {"robotLookRight", "robot_lookright.mp3"}},
                          .loadSoundsOnly = true});
}

bool Crate::isUpright() const {
  return turnOf(rotation) < kTiltTolerance;
}

bool Crate::isUpsideDown() const {
  // Turns in either direction work: 170 and -170 both come out as 170, which is 10 away from
  // upside down.
  return std::abs(turnOf(rotation) - 180) < kTiltTolerance;
}

Side Crate::randomSide() const {
  return level().random().oneIn(2) ? Side::left : Side::right;
}

// The result says whether the head is able to turn, not whether it moved: it is true even when the
// head declines the look. The sound goes by the side of the screen, the movement by the robot's
// own side.
bool Crate::lookAtSide(Side side) {
  if (!canTurnHead()) return false;
  if (side == Side::left) lastDir_ = side;
  if (head_->look(mirrored(side))) soundsTable.playSound(side == Side::right ? "robotLookRight" : "robotLookLeft");
  return true;
}

void Crate::spinHead(Side side) {
  if (canTurnHead() && head_->spin(mirrored(side))) soundsTable.playSound("robotHeadspin");
}

void Crate::touchBegan(Vec2 finger) {
  BoxBlock::touchBegan(finger);
  startJointOffX_ = finger.x - localToContent().x;
}

void Crate::touchMoved(Vec2 finger) {
  // How far the finger has pulled away from the crate since the grab. If it took hold 30 to the
  // right of the centre and is now 50 to the right, the pull is 20 and the robot looks right.
  const double pull = finger.x - localToContent().x - startJointOffX_;
  lastDir_ = pull > 0 ? Side::right : Side::left;
  lookAtSide(lastDir_);
}

void Crate::touchEnd(TouchEnd end) {
  BoxBlock::touchEnd(end);
  if (level().random().oneIn(2)) spinHead(lastDir_);
}

void Crate::anObjWasTouched(Block& other) {
  constexpr int kColumnsInSight = 3;
  // A crate in column 5 notices touches in columns 2 to 8 of its own row.
  const bool isNear = other.cell.row == cell.row && std::abs(other.cell.column - cell.column) <= kColumnsInSight;
  if (head_->isResting() && isNear) lookAtSide(sideOf(other));
}

void Crate::hitByOther(const Impact& impact) {
  constexpr int kStartledBlinks = 10;
  if (!impact.intensity || !head_->isResting()) return;
  // The order matters: a vertical knock goes straight to blinking without a look, and a sideways
  // one blinks only if the crate lies on its side and cannot look.
  if (impact.axis == Axis::y || !lookAtSide(sideOf(impact.self))) head_->blinkLeds(kStartledBlinks);
}

void Crate::doCollisionGeneric(const Impact& impact) {
  // With level 7 active, crates in level 6 still react and those in level 5 do not.
  if (levelNum() < level().activeLevelNum - 1 || impact.intensity != Intensity::high) return;
  if (level().random().oneIn(2) && head_->isResting() && canTurnHead()) spinHead(randomSide());
}

void Crate::isFallingFunc(bool falling) {
  constexpr Ms kQuietTime = 6000ms;
  constexpr double kAlarmingDrop = 0.55 * kCellSize;
  if (inPortal || now() - lastFallSoundTime_ <= kQuietTime) return;

  if (!falling) {
    fall_.reset();
  } else if (!fall_) {
    // The one-in-three chance is drawn once, at the start of a fall. Drawn at each call, it would
    // almost surely come up during a long one.
    fall_ = Fall{.startY = y, .willMakeSound = level().random().oneIn(3)};
  } else if (fall_->willMakeSound && y - fall_->startY > kAlarmingDrop) {
    // Goes to the head directly, since spinHead() would refuse while the crate tumbles past its
    // side and would add the headspin sound.
    if (!head_->isSpinning()) head_->spin(mirrored(randomSide()));
    soundsTable.playSound("robotFalls");
    lastFallSoundTime_ = now();
  }
}

void Crate::reactToLick(Side side, Block& /*cheeseMonster*/) {
  soundsTable.playSound("robotLicked");
  lookAtSide(side);
}

void Crate::reset() {
  BoxBlock::reset();
  head_->rest();
  // Lets the first fall after a reset sound without waiting out the quiet time.
  lastFallSoundTime_ = kLongAgo;
}

}  // namespace bw
