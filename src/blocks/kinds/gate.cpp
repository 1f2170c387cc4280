/*
 * Moves the gate between waiting, closed and open, keeping the iris pictures, the collision filter
 * and the sounds in step. goneOnCurrentMatrix() shuts it with an animation, open() starts the
 * iris, and the door's sprite events finish the job by changing the body. The pipe and the door
 * are moved between display groups so that the character passes behind or in front of them.
 */
#include "blocks/kinds/gate.h"

#include "blocks/cell_body.h"
#include "blocks/kinds/gate_sheet.h"
#include "foundation/common/clean_up.h"
#include "foundation/common/lists.h"
#include "foundation/common/measures.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/model/play_hooks.h"

namespace bw {
namespace {

constexpr int kIrisPictures = 20;
// The door stays open this long, so that the child sees it close once the camera has arrived.
constexpr int kFramesBeforeClosing = 50;

struct Layout {
  Vec2 door;
  Vec2 pipe;
  Vec2 backPlate;
  double rotation = 0;  // of the pipe and the plate
};

constexpr Layout kHorizontal{.door = {10, 0}, .pipe = {111, 0}, .backPlate = {-5, 0}};
constexpr Layout kVertical{.door = {16, -6}, .pipe = {0, 112}, .backPlate = {1, -6}, .rotation = 90};

std::vector<Sequence> doorSequences(const ImageSheet& sheet) {
  const auto iris = [&sheet](int first, int last) {
    return sheet.numberedFrames("iris png sequence/gate", first, last);
  };
  // The list is built from shut to open, held on its last, open picture and then reversed. The
  // hold therefore comes first in "close", and onDoorEvent() times the sound by the same constant.
  std::vector<int> closing = iris(1, kIrisPictures);
  tableStay(closing, kFramesBeforeClosing);
  return {
      {.name = "opened", .frames = iris(kIrisPictures, kIrisPictures), .loopCount = 1},
      {.name = "closed", .frames = iris(1, 1), .loopCount = 1},
      {.name = "open", .frames = iris(1, kIrisPictures), .loopCount = 1},
      {.name = "close", .frames = reverseTable(closing), .loopCount = 1},
  };
}

}  // namespace

Gate::Gate(Attach at, const BlockArgs& args) : GateBlock(at, args) {
  isDynamic = true;
  coreSize = 216;
  if (level().getLevel(levelNum()).isRunner) {
    runtime().log().console("ERROR: Runner ", levelNum(), " has a gate. Is this supposed to be a puzzle?");
  }
  // The way the next level is attached decides the orientation. tubeType must be known before
  // addPictures(), which picks the layout by it.
  const bool isVertical = level().getLevel(levelNum() + 1).isAttachedVertically();
  tubeType = isVertical ? TubeType::verticalGate : TubeType::horizontalGate;

  addPictures();
  // The body is solid from the start, but state_ stays at waiting. Were it closed already,
  // closeGate() would return early and the door would not be seen shutting.
  setGatePhysics(State::closed);
  soundsTable.loadSounds({.dir = args.dir() + "mySounds/",
                          .soundsInit = {{"open", "gate_open.mp3"}, {"close", "gate_close.mp3"}},
                          .loadSoundsOnly = true});
}

void Gate::addPictures() {
  const Layout& layout = tubeType == TubeType::verticalGate ? kVertical : kHorizontal;
  const SheetPtr sheet = gateSheet(runtime());
  auto& backPlate = add<Sprite>(sheet, "gate_back");
  pipe_ = add<Sprite>(sheet, "tube_cutout");
  door_ = add<Sprite>(sheet, doorSequences(*sheet));

  backPlate.setPosition(layout.backPlate);
  pipe_->setPosition(layout.pipe);
  door_->setPosition(layout.door);
  backPlate.rotation = pipe_->rotation = layout.rotation;
}

void Gate::setGatePhysics(State state) {
  // Opening changes the filter and not the shape, so other blocks still meet a full cell.
  const CollisionFilter filter = state == State::open ? kFilterWithAllExceptCharAndGooMonster : kFilterWithAll;
  addPhBody({.obj = *this, .bodyData = twoShapeCellBody(), .isStatic = true, .filter = filter});
}

void Gate::goneOnCurrentMatrix() {
  closeGate("close");
  setRenderDepth(RenderDepth::belowCharacter);
  door_->spriteListener.listen([this](const SpriteEvent& event) { onDoorEvent(event); });
}

void Gate::closeGate(std::string_view sequence) {
  if (state_ == State::closed) return;
  state_ = State::closed;
  setGatePhysics(State::closed);
  door_->play(sequence);
}

// The body gives way only when the iris has opened fully.
void Gate::open() {
  if (state_ == State::open) return;
  // The state changes before the iris moves, so a second call during the opening does not restart
  // it.
  state_ = State::open;
  soundsTable.playSound("open");
  door_->play("open");
}

void Gate::onDoorEvent(const SpriteEvent& event) {
  // If a reset interrupts the opening, the door is on "closed" by then, so a late end event cannot
  // open the body.
  if (door_->sequence() == "open" && event.phase == SpritePhase::ended) setGatePhysics(State::open);
  if (door_->sequence() == "close" && event.frame == kFramesBeforeClosing) soundsTable.playSound("close");
}

// The chapter's last puzzle is recorded by the final chamber.
void Gate::charEnters() {
  if (charHasEntered) return;
  charHasEntered = true;
  if (level().activePuzzleNum < level().numPuzzles()) {
    level().services().profiles.setPuzzleProgress({level().activeChapterNum, level().activePuzzleNum});
  }
  level().play().playGateSound();
}

void Gate::setRenderDepth(RenderDepth depth) {
  // The field starts at aboveCharacter, so the first request for belowCharacter does move the
  // parts; repeated requests leave the order alone.
  if (renderDepth_ == depth) return;
  renderDepth_ = depth;
  Avatar& character = level().getCharGr();
  for (Node* part : getFrontObjects()) {
    if (depth == RenderDepth::aboveCharacter) {
      reorderGroup({.group = level().getChapter().frontGridObjects, .objToInsert = part});
    } else {
      reorderGroup({.group = character.parent(), .objToInsert = part, .objReference = character});
    }
  }
}

void Gate::reset() {
  closeGate("closed");
  charHasEntered = false;
}

void Gate::destroy() {
  // Removing the gate's own group would not reach these two, as they live elsewhere; the back
  // plate is an ordinary child.
  cleanUpDisplayObjects(pipe_);
  cleanUpDisplayObjects(door_);
}

}  // namespace bw
