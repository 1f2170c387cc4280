/*
 * Builds one cell of a monster's neck as a physics body and decides what that body touches. Hooks
 * given at construction make it the top segment, which gets the tall outline and passes cell
 * changes and accepted contacts on to them. Both contact listeners ask contactEnabled, so a
 * contact that is switched off is not reported either.
 */
#include "monsters/neck_segment.h"

#include <utility>

#include "foundation/common/bodies.h"
#include "platform/physics/contact_events.h"

namespace bw {
namespace {

Polygon topOutline() {
  // Three cells, the longest neck less the top segment's own, are added to the lower corners only,
  // so the upper edge stays at -106.
  constexpr double kExtension = (kMaxNeckSegments - 1) * kCellSize;
  return {{-90, -106},
          {90, -106},
          {101, -90},
          {101, 90 + kExtension},
          {90, 106 + kExtension},
          {-90, 106 + kExtension},
          {-101, 90 + kExtension},
          {-101, -90}};
}

}  // namespace

NeckSegment::NeckSegment(Attach at, const BlockArgs& args, Block& base, std::optional<TopSegmentHooks> top)
    : NeckSegmentBlock(at, args), base_(base), top_(std::move(top)) {
  alpha = 0.3;
  defVisible = false;
  isDynamic = true;
  coreSize = 210;
  movable = Movable{.isAuto = true, .defGravityScale = 0};
  addPhBody({.obj = *this,
             .bodyShape = top_ ? topOutline() : boxPolygon(60, 60),
             .filter = top_ ? kFilterWithAll : kFilterWithNone,
             .density = top_ ? 0.1 : 1,
             .friction = 0.1,
             .linDamp = 0.1,
             .angDamp = 2});
  if (top_) becomeTop();
}

void NeckSegment::becomeTop() {
  preCollision.listen([this](PreCollisionEvent& event) {
    if (!contactEnabled(event.other)) event.enabled = false;
  });
  collision.listen([this](const CollisionEvent& event) {
    if (event.phase == ContactPhase::began && contactEnabled(event.other)) top_->contactBegan(event.other);
  });
}

void NeckSegment::removeAllJoints() {
  if (touchJoint) touchJoint->remove();
  if (pistonJoint) pistonJoint->remove();
  if (weldJoint) weldJoint->remove();
  if (distanceJoint) distanceJoint->remove();
}

bool NeckSegment::isBelowBase(const Node& other) const {
  constexpr double kLevelWithBase = 40;
  return other.y > base_.y + kLevelWithBase;
}

bool NeckSegment::contactEnabled(const Node& other) const {
  const auto* segment = dynamic_cast<const NeckSegment*>(&other);
  // Addresses are compared, so a segment of another monster, which has another base, is no part of
  // this one.
  const bool isOwnPart = &other == &base_ || (segment && &segment->base_ == &base_);
  return !isOwnPart && !isBelowBase(other);
}

bool NeckSegment::canCollideWithLaser(const Block& field) const {
  return !top_ || !isBelowBase(field);
}

void NeckSegment::cellChanged(CellChange /*change*/) {
  if (top_) top_->cellChanged();
}

}  // namespace bw
