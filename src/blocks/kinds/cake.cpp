/*
 * Builds the draggable cake and supplies a bare picture of it on request. Cake and clone get their
 * picture from the same method, so they look alike, and the clone is remembered so that a reset
 * can remove it.
 */
#include "blocks/kinds/cake.h"

#include "foundation/common/clean_up.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace bw {
namespace {

constexpr Size kPictureSize{211.86, 206.51};

// A box 205 wide and 200 high with its corners cut off.
Polygon outline() {
  return {{-83.5, -101}, {84.5, -101}, {102.5, -87},   {102.5, 82.5},
          {87.5, 99},    {-88.5, 99},  {-102.5, 80.5}, {-102.5, -87}};
}

}  // namespace

Cake::Cake(Attach at, const BlockArgs& args) : BoxBlock(at, args, outline()), picturePath_(args.dir() + "cake.png") {
  addPictureTo(*this);
  // Widens the bounds by which the cell tests measure the cake.
  add<Rect>(0, 0, 214, 204).isVisible = false;
  offsetInCell.y = 4;
  movable->collisionProps = {.minIntervalForHitY = 600ms, .minVelocityHitX = 700};
  soundsTable.loadSounds(
      {.dir = args.dir() + "mySounds/", .soundsInit = {{"slide1", "cake_drag.mp3"}}, .loadSoundsOnly = true});
}

Node& Cake::addPictureTo(Group& group) const {
  return group.add<Image>(picturePath_, kPictureSize.width, kPictureSize.height);
}

Node& Cake::createClone() {
  // The clone joins the cake's own parent, so position and rotation can be copied without
  // conversion.
  clone_ = addPictureTo(*parent());
  clone_->setPosition(position());
  clone_->rotation = rotation;
  return *clone_;
}

void Cake::reset() {
  BoxBlock::reset();
  cleanUpDisplayObjects(clone_);
}

}  // namespace bw
