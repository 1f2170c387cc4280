/*
 * Draws a caught block to the middle of a field, swells a bubble around it and carries it up out
 * of sight. swallow() starts the draw-in and the swelling together, and the end of the swelling
 * calls floatAway(). From then on the block is a child of the bubble and moves with it.
 */
#include "blocks/kinds/capture_bubble.h"

#include <cmath>

#include "blocks/kinds/plasma_band.h"
#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"

namespace bw {
namespace {

// Shorter than the swelling, so the block has reached the middle before floatAway() takes it into
// the bubble.
constexpr Ms kDrawInTime = 300ms;
constexpr Ms kSwellTime = 420ms;
constexpr double kScaleAroundCharacter = 1.2;
constexpr double kScaleAroundOthers = 1.5;

Sprite& addPicture(Group& bubble) {
  const SheetPtr sheet = plasmaSheet(bubble.runtime());
  const Sequence wobble{.name = "bubble", .frames = sheet->numberedFrames("bubbles/bubble_object", 1, 30)};
  return bubble.add<Sprite>(sheet, std::vector{wobble});
}

}  // namespace

CaptureBubble::CaptureBubble(Attach at, Block& field) : Group(at), field_(field), img_(addPicture(*this)) {
  setPosition(XYLocalToGroup(field, *parent()));
  alpha = 0;
}

void CaptureBubble::swallow(Block& block) {
  captive_ = block;
  // The frame pass skips it now, but its head has yet to follow the collapsing neck down.
  if (block.is(BlockName::elevMonster)) {
    addRuntimeListener([this] {
      if (captive_) captive_->enterFrameFunctions();
    });
  }
  drawIn(block);

  img_.setScale(0.1);
  img_.play();
  gradualAlpha({.obj = *this, .v1 = 1, .dur = 60ms});
  scaleObj({.obj = img_,
            .sc = block.isCharacter() ? kScaleAroundCharacter : kScaleAroundOthers,
            .dur = kSwellTime,
            .ease = Ease::outQuad,
            .func = [this] { floatAway(); }});
}

void CaptureBubble::drawIn(Block& block) const {
  // Has to be noted before the next line gives the block a new parent.
  block.originalParent = block.parent();
  // Once the block shares the field's parent, the field's x and y serve directly as its target.
  reorderGroup({.group = field_.parent(), .objToInsert = block, .objReference = field_});
  moveXY({.obj = block,
          .x = field_.x,
          .y = field_.y,
          .dur = kDrawInTime,
          .ease = Ease::outQuad,
          .transIndex = kMoveTransIndex});

  const bool isBox = block.is(BlockName::crate) || block.is(BlockName::cake);
  // A box tilted to 100 degrees is turned back to 90, while one at 92 is within the 3 degrees of
  // tolerance and stays as it is.
  const double square = closestRot(block.rotation, 90);
  if (isBox && std::abs(block.rotation - square) > 3) {
    rotateObj({.obj = block, .v1 = square, .dur = kDrawInTime, .transIndex = kRotTransIndex});
  }
}

void CaptureBubble::floatAway() {
  if (captive_) {
    // Index 0 puts the block behind the bubble's picture, and the zero position centres it.
    insert(0, *captive_);
    captive_->setPosition({});
  }
  const auto vanish = [this] {
    // Stops the endless rotation, which has no end of its own.
    cancelAllTrans(*this);
    alpha = 0;
    removeRuntimeListener();
    if (captive_) captive_->isMuted = true;
  };
  const int row = field_.cell.row;
  // Deeper rows have further to climb and get more time. From row 2 the bubble rises 4 cells in
  // 2600 ms, and its fade runs from 2300 to 2590 ms, just before vanish().
  const Ms riseTime{twoDistMatch(row, 2, 6, 2600, 6000)};
  rotateInfinitely({.obj = *this, .dur = 10s, .transIndex = kRotTransIndex, .dir = TurnDir::decr});
  moveXY(
      {.obj = *this, .y = y - kCellSize * (row + 2), .dur = riseTime, .transIndex = kMoveTransIndex, .func = vanish});
  gradualAlpha({.obj = *this, .v1 = 0, .dur = 290ms, .del = riseTime - 300ms, .transIndex = kAlphaTransIndex});
}

}  // namespace bw
