/*
 * Plays the end of a chapter, from the character's entry into the chamber to the UFO's departure.
 * It is a chain in which the end of a tween or timer starts the next step: walk to the pick-up
 * cell, UFO arrival, beam, boarding, an optional offer of hard mode, and take-off. The character's
 * physics is switched off at the start, and tweens move it from then on. Progress is saved before
 * the show begins, and the listener hears of the main stages and finally ends the chapter.
 */
#include "level/play/chamber.h"

#include "foundation/common/geometry.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/model/cell_tests.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/play/camera.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

// In the active level, which is the last.
constexpr Cell kPickUpCell{6, 5};

UfoCourse courseOver(const ScreenMetrics& screen) {
  // Columns count from 1, so a column's middle is its number times the cell size, less half a
  // cell. The UFO starts half a screen and one body width to the right of that.
  constexpr double kHoverX = kPickUpCell.column * kCellSize - kHalfCell;
  return {.init = {kHoverX + screen.screenW / 2 + Ufo::kBodyWidth, 0}, .finalX = kHoverX};
}

}  // namespace

Chamber::Chamber(Attach at, CommonLevel& level, Camera& camera, ChamberListener& listener)
    : Group(at),
      level_(level),
      camera_(camera),
      listener_(listener),
      character_(level.getCharGr()),
      diffMode_(level.services().profiles.gameDifficulty()),
      soundsTable_(level.services().sounds, this),
      ufo_(add<Ufo>(courseOver(level.services().screen), soundsTable_)) {
  // The group's origin is the last level's start point, so the UFO's course is given in that
  // level's own coordinates.
  setPosition(level.getLevel(level.numLevels()).startPoint);
  isVisible = false;
}

void Chamber::initFinalChamber() {
  toFront();
  isVisible = true;
}

void Chamber::onEnter() {
  // onEnterCenter calls this too, so the entry steps run once whether or not the outer entry was
  // reported first.
  if (character_.enteredChamber) return;
  character_.enteredChamber = true;
  initFinalChamber();
  listener_.enterEndLevel();
}

void Chamber::onEnterCenter() {
  onEnter();
  level_.gameStatus = GameStatus::endUfoSequence;
  captivate(character_);
  camera_.centerOnActiveLevel();
  listener_.enterEndLevelCenter();
  // freezeCharacter cancels the character's tweens, so it has to run before the move below is
  // started.
  freezeCharacter();

  const Vec2 spot = level_.cellToXY(kPickUpCell);
  // The UFO sets off 600 ms after this: 200 ms for the move and 400 ms of waiting.
  moveXY({.obj = character_, .x = spot.x, .y = spot.y, .dur = 200ms, .transIndex = kMoveTransIndex, .func = [this] {
            myTimer = after(400ms, [this] { startUfo(); });
          }});
  recordChapter();
}

void Chamber::freezeCharacter() {
  character_.forceStopTouch(true);
  character_.stopBody();
  character_.body()->setFixedRotation(true);
  character_.rotation = neutralizeRotation(character_.rotation);
  character_.setBodyActive(false);
  character_.transitions.cancelAll();
  // Without the joint the prop no longer trails the cage, and as a sensor the cage no longer
  // pushes other bodies.
  camera_.prop().setActive(false);
  camera_.cage().body()->setSensor(true);
}

// The bubble comes first: finishing the last chapter empties the player's bubble lists, and it would credit nothing.
void Chamber::recordChapter() {
  Block* bubble = getBlockTypeAt(level_, kPickUpCell).first(BlockName::bubble);
  if (bubble && !bubble->inactive) bubble->as<Collectible>()->take();

  UserProfiles& profiles = level_.services().profiles;
  profiles.setPuzzleProgress({level_.activeChapterNum, level_.numPuzzles()});
  profiles.setPuzzleLastPlayedToNext();
  // Saving last puts the bubble and the new progress into the same save.
  profiles.saveProfiles({.activeOnly = true});
}

void Chamber::startUfo() {
  ufo_.arrive([this] { onArrived(); });
  hop();
}

// The body sinks in the figure each time the character lands.
void Chamber::hop() {
  // The hops take 12 x 100 ms after a delay of 300 ms, 1500 ms in all. Both loops need the same
  // leg, delay and count, because they start at opposite ends and have to stay in step.
  constexpr int kLegs = 12;
  constexpr Ms kLeg = 100ms;
  constexpr Ms kDelay = 300ms;
  const double ground = level_.cellToXY(kPickUpCell).y;

  const auto cheer = [this] {
    character_.figure().setReaction(Reaction::doSuperHappy, {.holdTime = 3000ms});
    character_.figure().look({.lookAt = ufo_, .forceLook = true});
  };
  // Brings the character and its inner body back to rest, wherever the loops have left them.
  const auto settle = [this, ground] {
    moveXY({.obj = character_, .y = ground, .dur = 200ms, .transIndex = kMoveTransIndex});
    moveXY({.obj = character_.innerBody(), .y = 0, .dur = 200ms, .transIndex = kMoveTransIndex});
  };
  moveYLoop({.obj = character_,
             .v1 = character_.y,
             .v2 = character_.y - 20,
             .dur = kLeg,
             .del = kDelay,
             .transIndex = kMoveTransIndex,
             .times = kLegs,
             .startValue = StartValue::v2,
             .start = cheer,
             .func = settle});
  moveYLoop({.obj = character_.innerBody(),
             .v1 = 0,
             .v2 = 14,
             .dur = kLeg,
             .del = kDelay,
             .transIndex = kMoveTransIndex,
             .times = kLegs,
             .startValue = StartValue::v1});
}

void Chamber::onArrived() {
  character_.onUfo = true;
  myTimer = after(250ms, [this] { marvel(character_); });
  ufo_.showBeam([this] { beamUp(); });
}

void Chamber::beamUp() {
  constexpr Ms kRise = 1200ms;
  // Runs when the scaling ends, 200 ms into the last 360 ms of the rise. The beam goes off another
  // 200 ms later, just after the character has reached its seat.
  const auto takeSeat = [this] {
    character_.figure().setOval();
    character_.figure().setReaction(Reaction::doOutOfPortal);
    myTimer = after(200ms, [this] { ufo_.hideBeam([this] { onBeamOff(); }); });
  };
  const auto enterHull = [this, kRise, takeSeat] {
    moveXY({.obj = character_,
            .x = 0,
            .y = character_.yInUfo(),
            .dur = 0.3 * kRise,
            .ease = Ease::outQuad,
            .transIndex = kMoveTransIndex});
    scaleObj({.obj = character_,
              .sc = character_.scaleInUfo(),
              .dur = 200ms,
              .transIndex = kScTransIndex,
              .func = takeSeat});
  };
  character_.figure().setRound(true);
  // Boarding comes before the moves, whose targets are places within the UFO. The first covers 0.7
  // x 1200 = 840 ms and stops 200 units below the seat; enterHull does the rest.
  ufo_.takeAboard(character_);
  moveXY({.obj = character_,
          .x = 0,
          .y = character_.yInUfo() + 200,
          .dur = 0.7 * kRise,
          .transIndex = kMoveTransIndex,
          .func = enterHull});
}

void Chamber::onBeamOff() {
  listener_.onBoarded();
  // Hard mode is offered after the last chapter on easy. diffMode_ was read when the chamber was
  // built. Either answer leads to depart, which waits for it.
  if (diffMode_ != Difficulty::easy || level_.activeChapterNum != kNumChapters) {
    depart();
    return;
  }
  listener_.offerHardMode([this](bool accepted) {
    if (accepted) level_.services().profiles.setGameDifficulty(Difficulty::hard);
    depart();
  });
}

// The world falls away a little faster than the UFO climbs, until the UFO puts on speed and leaves the screen.
void Chamber::depart() {
  constexpr Ms kClimb = 7000ms;
  // The second path starts at 0.28 x 7000 = 1960 ms and lasts 0.65 x 5040 = 3276 ms. It would end
  // at 5236 ms, well before the first path, and so is the faster one.
  constexpr Ms kSecondPathDelay = 0.28 * kClimb;
  const Vec2 target{ufo_.initPosition().x + 12000, ufo_.y - 30000};
  moveXY({.obj = ufo_,
          .x = target.x,
          .y = target.y,
          .dur = kClimb,
          .ease = Ease::inQuad,
          .transIndex = Ufo::kPositionSlot});
  moveXY({.obj = ufo_,
          .x = target.x,
          .y = target.y - 1000,
          .dur = 0.65 * (kClimb - kSecondPathDelay),
          .del = kSecondPathDelay,
          .ease = Ease::inQuad,
          .transIndex = Ufo::kSecondPathSlot,
          .start = [this] { speedAway(); }});

  ChapterGroup& chapterGr = level_.getChapter();
  // The group travels the UFO's way in reverse: a UFO 30000 units higher sends it 30000 down. It
  // takes 6720 ms against the UFO's 7000, which puts it slightly ahead.
  const Vec2 camera = chapterGr.position() - (target - ufo_.position());
  moveXY({.obj = chapterGr,
          .x = camera.x,
          .y = camera.y,
          .dur = 0.96 * kClimb,
          .ease = Ease::inQuad,
          .transIndex = kCameraYTransIndex});
  myTimer = after(30ms, [this] { wobble(20); });
}

void Chamber::speedAway() {
  soundsTable_.playSound("ufo_out");
  // Both paths set the UFO's position, so the slow one has to end when the fast one begins.
  cancelTrans(ufo_, Ufo::kPositionSlot);
  character_.figure().setReaction(Reaction::doSuperHappy);
  character_.figure().look({.lookAt = Vec2{0, -500}, .forceLook = true});
  ufo_.tilt(-13, 600ms, {}, [this] { ufo_.tilt(19, 1200ms); });
  // The chapter ends about 2960 ms after depart, while the second path is still under way.
  myTimer = after(1000ms, [this] { listener_.finishChapter(); });
}

void Chamber::wobble(int timesLeft) {
  if (timesLeft == 0) return;
  const int degrees = level_.random().between(1, 14);
  // Each tilt starts the next when it ends, with one fewer left, so the count of 20 runs down to
  // zero and the chain stops.
  ufo_.tilt(degrees, 1000ms, Ms(level_.random().between(1, 200)), [this, timesLeft] { wobble(timesLeft - 1); });
}

}  // namespace bw
