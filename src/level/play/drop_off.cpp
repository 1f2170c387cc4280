/*
 * Plays the opening as a chain in which each step starts the next through a timer or a callback:
 * startUfo(), onArrived(), beamDown(), release(), leave(). startUfo() takes the character out of
 * physics and play and loosens the camera; beamDown() gives the body back, and release() restores
 * the rest. A step added between them must keep the chain going, or the character stays aboard and
 * the level's checks stay off.
 */
#include "level/play/drop_off.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/measures.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/play/camera.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

constexpr Vec2 kDownwards{0, 500};

// From above the left of the screen to the column nearest its middle.
UfoCourse courseOver(const ScreenMetrics& screen) {
  const double nearest = std::floor((ScreenMetrics::halfW - screen.leftEdge) / kCellSize + 0.5);
  // Whatever the width of the screen, the UFO stops no further left than column 3 and no further
  // right than the last column.
  const double column = std::clamp<double>(nearest, 3, kMaxColumns);
  return {.init = {-Ufo::kBodyWidth, -800}, .finalX = column * kCellSize - kHalfCell};
}

}  // namespace

DropOff::DropOff(Attach at, CommonLevel& level, Camera& camera)
    : Group(at),
      level_(level),
      camera_(camera),
      character_(level.getCharGr()),
      soundsTable_(level.services().sounds, this) {
  // The course is measured from level 1's start point, since the UFO is a child of this group.
  setPosition(level.getLevel(1).startPoint);
  level.levelGr(1).excludeFromLevelObjects(*this);
  ufo_ = add<Ufo>(courseOver(level.services().screen), soundsTable_);
}

void DropOff::startUfo() {
  // While the status is not play, ChapterWorld::stepFrame() leaves the camera alone; onUfo, set
  // below, makes it skip the level's checks as well.
  level_.gameStatus = GameStatus::startUfoSequence;
  captivate(character_);
  character_.body()->setFixedRotation(true);
  character_.setBodyActive(false);
  camera_.prop().setActive(false);
  camera_.cage().body()->setSensor(true);
  character_.onUfo = true;

  reorderGroup({.group = level_.getChapter(), .objToInsert = ufo_});
  character_.figure().setOval();
  // Has to be noted before the UFO takes the character, for beamDown() to put it back there.
  character_.originalParent = character_.parent();
  ufo_->takeAboard(character_);
  // From here the position is relative to the UFO, so the character travels with it.
  character_.setPosition({0, character_.yInUfo()});
  character_.setScale(character_.scaleInUfo());

  myTimer = after(350ms, [this] {
    ufo_->arrive([this] { onArrived(); });
    character_.figure().setReaction(Reaction::doOutOfPortal);
  });
}

void DropOff::onArrived() {
  myTimer = after(250ms, [this] {
    character_.figure().look({.lookAt = kDownwards, .forceLook = true});
    marvel(character_);
  });
  ufo_->showBeam([this] { beamDown(); });
}

void DropOff::beamDown() {
  scaleObj({.obj = character_, .sc = character_.movable->normalScale, .dur = 200ms, .transIndex = kScTransIndex});
  character_.figure().setRound(true);
  // The character returns to its own parent before its body is switched on, so physics resumes
  // from its place in the level. The small impulse then sends it downwards, as y grows towards the
  // bottom.
  insertBlockInOriginalParent(character_);
  character_.movable->isMoving = true;
  character_.setBodyActive(true);
  character_.body()->applyLinearImpulse({0, 0.1});
  character_.figure().look({.lookAt = kDownwards, .totalTime = 1000ms, .forceLook = true});
  myTimer = after(500ms, [this] { release(); });
}

void DropOff::release() {
  character_.figure().resetInCharacterBuilder();
  character_.figure().setSkipRandomReactions(false);
  character_.onUfo = false;
  camera_.prop().setActive(true);
  camera_.cage().body()->setSensor(false);
  camera_.cage().forcePosition();
  character_.touch.add();
  level_.gameStatus = GameStatus::play;
  // Play has already resumed: the beam stays for another half second, and the UFO leaves while the
  // player can move.
  myTimer = after(500ms, [this] { ufo_->hideBeam([this] { leave(); }); });
}

void DropOff::leave() {
  reorderGroup({.group = level_.levelGr(1), .objToInsert = ufo_});
  soundsTable_.playSound("ufo_out");
  // The hover fades for 500ms longer than the flight lasts. The sounds belong to this group and
  // not to the UFO, which is removed on arrival.
  soundsTable_.stopSound("ufo_hover", 1500ms);
  ufo_->tilt(-14, 800ms);
  const Vec2 home = ufo_->initPosition();
  moveXY({.obj = ufo_,
          .x = home.x,
          .y = home.y,
          .dur = 1000ms,
          .ease = Ease::inQuad,
          .transIndex = Ufo::kPositionSlot,
          .func = [this] { ufo_->remove(); }});
}

}  // namespace bw
