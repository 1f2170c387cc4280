/*
 * Answers a touch by throwing the handle over and switching the fans and plasma fields of the
 * lever's level. onTouchBegan() filters the touches and makes the character look, flipLever()
 * swings the handle, and switchLevel() passes the change on. The two sound flags in the level
 * group are shared with those blocks, which read them while they switch.
 */
#include "blocks/kinds/lever.h"

#include <algorithm>

#include "foundation/common/bodies.h"
#include "foundation/common/clean_up.h"
#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "level/model/common_level.h"
#include "level/model/level_group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace bw {
namespace {

constexpr Size kHandleSize{47, 182};
constexpr Size kHandleBodySize{0.85 * kHandleSize.width, 0.95 * kHandleSize.height};
constexpr double kPivotY = 100;
constexpr double kPivotAlongHandle = 0.85;
constexpr double kRestDegrees = 35;
constexpr Ms kFlipTime = 200ms;
constexpr Ms kLeastTouchInterval = 200ms;

// Around the pivot, with the top lowered a little into the knob.
Polygon handleOutline() {
  const double half = kHandleBodySize.width / 2;
  // y grows downwards from the pivot: the body is 172.9 high, so it reaches from about -139 to
  // about 26.
  const double top = -kPivotAlongHandle * kHandleBodySize.height + 8;
  const double bottom = (1 - kPivotAlongHandle) * kHandleBodySize.height;
  return {{-half, top}, {half, top}, {half, bottom}, {-half, bottom}};
}

BodyData baseBody() {
  const Polygon foot{{-59, 82}, {-38, 58}, {36, 56}, {59, 82}, {65, 119}, {-66, 119}};
  const Polygon cap{{36, 56}, {-38, 58}, {-1, 46}};
  return {.shapes = {{foot}, {cap}}};
}

void makeSolid(Node& node, BodyData body) {
  addPhBody({.obj = node,
             .bodyData = std::move(body),
             .isStatic = true,
             .filter = kFilterWithAll,
             .density = 1,
             .friction = kDefaultFriction});
}

// The first flip sounds as what it does to most of them.
template <class T>
bool firstFlipSoundsOn(const std::vector<Ref<T>>& blocks) {
  // Blocks that start on go off at the first flip. With one of three starting on, 2 <= 3 gives the
  // "on" sound; with two, 4 <= 3 fails. A tie or an empty list counts as on.
  return 2 * std::ranges::count_if(blocks, [](const Ref<T>& block) { return block->startsOn; }) <= std::ssize(blocks);
}

}  // namespace

// Starting the clock now makes the lever ignore touches in its first 200 ms.
Lever::Lever(Attach at, const BlockArgs& args)
    : Block(at, args),
      prevTouchTime_(now()),
      leverSounds_(createRandomTable(level().random(), {"leverOn", "leverOff"})) {
  myType = BlockType::stillBlock;
  isDynamic = true;
  addHandle(args.dir());
  addBase(args.dir());
  putHandleBack();

  auto& touchArea = add<Rect>(0, 10, 200, 200);
  touchArea.isVisible = false;
  touchArea.isHitTestable = true;
  touch.listen([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) onTouchBegan();
    return false;
  });
  soundsTable.loadSounds({.dir = args.dir() + "mySounds/",
                          .soundsInit = {{"leverOn", "lever_on.mp3"}, {"leverOff", "lever_off.mp3"}},
                          .loadSoundsOnly = true});
}

void Lever::addHandle(const std::string& dir) {
  handle_ = &add<Image>(dir + "lever_handle.png", kHandleSize.width, kHandleSize.height);
  // This invisible node carries the handle's body. It shares the picture's pivot and is turned by
  // the same tweens, so the two must be changed together.
  handleBody_ = add<Rect>(0, 0, kHandleBodySize.width, kHandleBodySize.height);
  handleBody_->alpha = 0;
  handle_->y = handleBody_->y = kPivotY;
  handle_->anchorY = handleBody_->anchorY = kPivotAlongHandle;
  makeSolid(*handleBody_, {.shapes = {{handleOutline()}}});
}

void Lever::addBase(const std::string& dir) {
  auto& base = add<Image>(dir + "lever_base.png", 127, 63);
  base.anchorY = 1;
  base.y = 109;
  makeSolid(*this, baseBody());
}

void Lever::chooseFirstSounds() const {
  LevelGroup& levelGr = level().levelGr(levelNum());
  levelGr.nextPlasmaSoundIsOn = firstFlipSoundsOn(levelGr.laserBlocks);
  levelGr.nextAntigravitySoundIsOn = firstFlipSoundsOn(levelGr.antigravityBlocks);
}

void Lever::onTouchBegan() {
  // The interval is as long as the swing, so a quick second touch does not cut the first one off.
  if (now() - prevTouchTime_ <= kLeastTouchInterval) return;
  prevTouchTime_ = now();

  Random& random = level().random();
  Expressive& figure = level().getCharGr().figure();
  if (!figure.isAnimating() && random.oneIn(2)) figure.doRandom(Mood::neutral);
  figure.look({.lookAt = Ref<Node>(*this), .totalTime = Ms(random.between(800, 1050))});
  flipLever();
}

void Lever::flipLever() {
  soundsTable.playSound(leverSounds_.giveRandomValue(), {.stopCurrent = true});
  // The sign of the target is flipped, not the current rotation, so the handle ends at 35 or -35
  // degrees wherever the swing begins.
  targetRot_ = -targetRot_;
  for (Node* part : {handle_, handleBody_.get()}) {
    rotateObj({.obj = part, .v1 = targetRot_, .dur = kFlipTime, .ease = Ease::outQuad, .transIndex = kRotTransIndex});
  }
  switchLevel();
}

void Lever::switchLevel() const {
  LevelGroup& levelGr = level().levelGr(levelNum());
  for (const Ref<FanBlock>& fan : levelGr.antigravityBlocks) fan->changeState();
  for (const Ref<PlasmaBlock>& field : levelGr.laserBlocks) field->changeState();
  level().getCharGr().reactToStartStopPlasma(levelGr.laserBlocks);
  // The flags are inverted after both loops, because the blocks read them in changeState();
  // earlier, they would pick the opposite sound.
  levelGr.nextPlasmaSoundIsOn = !levelGr.nextPlasmaSoundIsOn;
  levelGr.nextAntigravitySoundIsOn = !levelGr.nextAntigravitySoundIsOn;
}

void Lever::putHandleBack() {
  targetRot_ = kRestDegrees;
  for (Node* part : {handle_, handleBody_.get()}) {
    // A swing still under way would otherwise turn the handle on from its rest position.
    cancelTrans(part, kRotTransIndex);
    part->rotation = kRestDegrees;
  }
}

void Lever::reset() {
  // The flips since the start have inverted the flags, so they are worked out afresh from
  // startsOn.
  chooseFirstSounds();
  putHandleBack();
}

void Lever::destroy() {
  cleanUpDisplayObjects(handleBody_);
}

}  // namespace bw
