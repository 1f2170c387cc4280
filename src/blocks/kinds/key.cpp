/*
 * Lets a key swing and bob until it is taken, then flies it to the gate of its level and opens
 * that gate. take() marks the key and defers the rest to takeOff(), which finds the gate and
 * starts flyTo(); a callback at the end of the flight calls open().
 */
#include "blocks/kinds/key.h"

#include <cmath>

#include "blocks/kinds/gate_sheet.h"
#include "foundation/common/bodies.h"
#include "foundation/common/geometry.h"
#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "level/model/block_queries.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/display/sprite.h"

namespace bw {
namespace {

constexpr double kSensorRadius = 45;
constexpr double kSwingDegrees = 60;
constexpr double kBob = 4;
constexpr double kGlowAlpha = 0.6;
constexpr Ms kFadeTime = 100ms;

Ms flightTime(Vec2 way) {
  // The way is measured along the axes: 300 across and 400 up count as 700, not 500.
  return Ms(twoDistMatch(std::abs(way.x) + std::abs(way.y), 500, 2100, 500, 800));
}

}  // namespace

Key::Key(Attach at, const BlockArgs& args) : Collectible(at, args) {
  isDynamic = true;
  const SheetPtr sheet = gateSheet(runtime());
  add<Sprite>(sheet, "key");
  glow_ = add<Sprite>(sheet, "key_glow");
  addPhBody(
      {.obj = *this, .bodyRadius = kSensorRadius, .isStatic = true, .isSensor = true, .filter = kFilterWithCharacter});
  soundsTable.loadSounds(
      {.dir = args.dir() + "mySounds/", .soundsInit = {{"take", "key.mp3"}}, .loadSoundsOnly = true});
}

void Key::initBlockInMatrix() {
  restingPlace_ = position();
  startKeyIdle();
}

void Key::startKeyIdle() {
  rotateLoop({.obj = *this, .v1 = -kSwingDegrees, .v2 = kSwingDegrees, .dur = 5000ms, .transIndex = kRotTransIndex});
  // The bob is centred on the current y, so the key must be at its resting place when this is
  // called.
  moveYLoop({.obj = *this, .v1 = y - kBob, .v2 = y + kBob, .dur = 1500ms, .transIndex = kMoveYTransIndex});
  alphaLoop({.obj = glow_, .v1 = 0, .v2 = kGlowAlpha, .dur = 800ms, .transIndex = kAlphaTransIndex});
}

// This runs inside a contact, once for each of the character's shapes; the rest waits for the step to end.
void Key::take() {
  if (inactive) return;
  inactive = true;
  level().moveBlockToMatrixInactive(*this);
  cancelAllTrans(glow_);
  // This fade serves as a timer: its start callback runs 1 ms later, outside the contact. Being a
  // tween of the key, it is also stopped by a reset.
  gradualAlpha({.obj = *this, .v1 = 1, .del = 1ms, .transIndex = kAlphaTransIndex, .start = [this] { takeOff(); }});
}

// Without a gate the key spins and fades where it is.
void Key::takeOff() {
  cancelAllTrans(*this);
  level().getCharGr().takeKey();
  soundsTable.playSound("take");
  gradualAlpha({.obj = glow_, .v1 = 0, .dur = kFadeTime, .transIndex = kAlphaTransIndex});

  auto* gate = findBlock<GateBlock>(level(), levelNum());
  flyTo(gate ? gate->position() : position(), gate);
  // The parent must be noted before the next line changes it, because the arrival puts the key
  // back there.
  originalParent = parent();
  reorderGroup({.group = level().getChapter().frontGridObjects, .objToInsert = *this});
}

// The two easings bend the way into a curve.
void Key::flyTo(Vec2 goal, const Ref<GateBlock>& gate) {
  const Ms time = flightTime(goal - position());
  moveXY({.obj = *this, .x = goal.x, .dur = time, .ease = Ease::inSine, .transIndex = kMoveXTransIndex});
  moveXY({.obj = *this, .y = goal.y, .dur = time, .ease = Ease::outSine, .transIndex = kMoveYTransIndex});
  rotateObj({.obj = *this, .v1 = 360, .dur = time, .transIndex = kRotTransIndex});

  // Two halves of this length end just after the move and before the fade: with a flight of 500 ms
  // each is 260, so the key arrives at 520 and fades from 550.
  const Ms half = Ms(std::ceil(time.count() / 2)) + 10ms;
  const auto arrive = [this, gate] {
    insertBlockInOriginalParent(*this, true);
    if (gate) gate->open();
  };
  scaleObj({.obj = *this, .sc = 1, .dur = half, .del = half, .transIndex = kScTransIndex, .func = arrive});
  gradualAlpha({.obj = *this,
                .v1 = 0,
                .dur = kFadeTime,
                .del = time + 50ms,
                .ease = Ease::inSine,
                .transIndex = kAlphaTransIndex});
}

void Key::reset() {
  // The tweens go first, or they would overwrite the values restored below and could still open
  // the gate.
  cancelAllTrans(*this);
  cancelAllTrans(glow_);
  alpha = glow_->alpha = 1;
  setPosition(restingPlace_);
  rotation = 0;
  startKeyIdle();
}

}  // namespace bw
