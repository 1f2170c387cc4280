/*
 * Makes a cell into a sensor that catches blocks while it is on. `switchTo` is the one place that
 * changes the state, and it keeps `isOn`, the body and the band in step. A contact leads to
 * `captureIntoBubble`, which marks the block and adds a bubble at once, while `takeOutOfPlay` does
 * the rest from a timer after the physics step. The bubbles are remembered so that a reset or the
 * field's end can remove them.
 */
#include "blocks/kinds/plasma_field.h"

#include "blocks/kinds/capture_bubble.h"
#include "blocks/movable_behaviour.h"
#include "foundation/common/bodies.h"
#include "foundation/common/clean_up.h"
#include "foundation/common/random_table.h"
#include "foundation/common/tweens.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "platform/physics/contact_events.h"

namespace bw {
namespace {

using Change = PlasmaBand::Change;

constexpr Ms kSoundInterval = 200ms;
constexpr double kVolumeWithoutMusic = 0.6;
// Blocks are still on their way back to their cells this soon after a reset.
constexpr Ms kCalmAfterLevelStart = 150ms;

Polygon sensorOutline(LaserDirection direction) {
  return direction == LaserDirection::ver ? boxPolygon(96, 198, {0, -1}) : boxPolygon(200, 138, {0, -1});
}

// A burned block is refused, so further contacts of a captive make no second bubble. A neck
// segment decides for itself whether this field can touch it.
bool canBeCaught(const Block& block, const Block& field) {
  if (block.burned || block.isOutOfPlay()) return false;
  const auto* segment = block.as<NeckSegmentBlock>();
  return !segment || segment->canCollideWithLaser(field);
}

void markBurned(Block& block) {
  block.burned = true;
  // A contact may report any part of this monster, and `canBeCaught` looks at the part that was
  // touched. Marking them all keeps one monster from getting several bubbles.
  if (auto* monster = block.as<ElevatorBlock>()) {
    for (Block* part : monster->getAllParts()) part->burned = true;
  }
}

}  // namespace

PlasmaField::PlasmaField(Attach at, const BlockArgs& args)
    : PlasmaBlock(at, args),
      band_(add<PlasmaBand>()),
      switchVolume_(level().services().profiles.musicEnabled() ? 1 : kVolumeWithoutMusic) {
  myType = BlockType::gothrough;
  isDynamic = customBodyActive = true;
  startsOn = args.entry.startsOn;
  direction = args.entry.direction;
  // Only the picture turns. The body has an outline of its own for each direction, 96 by 198 when
  // vertical and 200 by 138 otherwise.
  if (direction == LaserDirection::ver) band_.rotation = 90;

  addPhBody({.obj = *this,
             .bodyShape = sensorOutline(direction),
             .isStatic = true,
             .isSensor = true,
             .filter = kFilterWithAll});
  // The sensor stays off until `initBlockInMatrix` sets the starting state.
  setBodyActive(false);
  collision.setHandler([this](const CollisionEvent& event) {
    Block* other = asBlock(&event.other);
    if (event.phase == ContactPhase::began && other) captureIntoBubble(*other);
  });
  soundsTable.loadSounds({.dir = args.dir() + "mySounds/",
                          .soundsInit = {{"plasmaOn", "plasma_on.mp3"},
                                         {"plasmaOff", "plasma_off.mp3"},
                                         {"plasmaBubble", "plasma_bubble.mp3"}},
                          .loadSoundsOnly = true});
}

void PlasmaField::initBlockInMatrix() {
  // The drops come first, since `switchTo` can only start or stop those that already exist.
  band_.addDrops();
  switchTo(startsOn, Change::atOnce);
}

void PlasmaField::goneOnPreviousMatrix() {
  if (isOn) switchTo(false, Change::animated);
}

// Only this way of switching makes a sound. The start, a reset and leaving the level are silent.
void PlasmaField::changeState() {
  switchTo(!isOn, Change::animated);
  playPlasmaSound();
}

// The body follows at once, ahead of the picture.
void PlasmaField::switchTo(bool on, Change change) {
  isOn = on;
  setBodyActive(on);
  if (on) {
    band_.showOn(change);
  } else {
    band_.showOff(change);
  }
}

// The throttle makes one sound of all the fields that switch together.
void PlasmaField::playPlasmaSound() {
  // The sound goes by the level's flag, not by this field's `isOn`.
  const std::string_view id = level().levelGr(levelNum()).nextPlasmaSoundIsOn ? "plasmaOn" : "plasmaOff";
  if (!level().getChapter().getAllowSound(id, kSoundInterval)) return;
  soundsTable.playSound(id, {.volume = switchVolume_, .stopCurrent = true});
}

// This runs inside a contact; the rest waits for the step to end.
void PlasmaField::captureIntoBubble(Block& touched) {
  // The calm includes its last moment: a touch exactly 150 ms after the start is still ignored.
  if (now() - level().levelStartTime <= kCalmAfterLevelStart || !canBeCaught(touched, *this)) return;
  Block& block = touched.getBase();
  // The mark must be set here and not in the timer, because more contacts can arrive before it
  // fires. A portal refuses burned blocks as well.
  markBurned(block);
  block.inPlasmaFunc();
  block.touch.suspend();
  stopAllSlideSounds(block);

  auto& bubble = level().getChapter().frontGridObjects.add<CaptureBubble>(*this);
  bubbles_.emplace_back(bubble);
  // The block is held by a `Ref` and tested when the timer fires, so one that is gone by then is
  // skipped.
  bubble.myTimer = bubble.after(1ms, [this, &bubble, captive = Ref<Block>(block)] {
    if (captive) takeOutOfPlay(*captive, bubble);
  });
}

void PlasmaField::takeOutOfPlay(Block& block, CaptureBubble& bubble) {
  block.forceStopTouch(true);
  block.setBodyActive(false);
  block.inactive = true;
  level().moveBlockToMatrixInactive(block);
  // Old tweens end before the bubble takes the block, or they would go on moving it inside.
  cancelAllTrans(block);

  bubble.swallow(block);
  if (!block.isCharacter()) alarmCharacter();
  soundsTable.playSound("plasmaBubble", {.delay = 200ms});
  band_.fadeDrops();
}

// The figure looks at the field each time, but reacts in only half of the cases, and one in three
// of those reactions is mute. It is not called when the character itself was caught.
void PlasmaField::alarmCharacter() {
  using enum Reaction;
  Random& random = level().random();
  Expressive& figure = level().getCharGr().figure();
  figure.look({.lookAt = Ref<Node>(*this), .totalTime = 3000ms});
  if (!random.oneIn(2)) return;
  const Reaction reaction =
      randChoose(random, figure.fixReactionsBasedOnTime({doExamine, doCareful, doDufus, doDaa, doEmbarrassed, doSad}));
  figure.setReaction(reaction, {.mute = random.oneIn(3)});
}

// The captured blocks have been taken out of their bubbles by now.
void PlasmaField::reset() {
  // A field already in its starting state is left alone, so it does not replay its chain. The
  // bubbles go in either case.
  if (isOn != startsOn) switchTo(startsOn, Change::animated);
  removeBubbles();
}

// Serves both `reset` and `destroy`. The emptied list makes a second call harmless.
void PlasmaField::removeBubbles() {
  for (const Ref<Node>& bubble : bubbles_) cleanUpDisplayObjects(bubble);
  bubbles_.clear();
}

}  // namespace bw
