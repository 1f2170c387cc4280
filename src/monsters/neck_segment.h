#pragma once

#include <functional>

#include "blocks/block_kind.h"
#include "level/model/block_roles.h"
#include "platform/physics/joints.h"

namespace bw {

// The most segments that a neck has, and so the most rows by which a head rises.
inline constexpr int kMaxNeckSegments = 4;

// What an elevator monster hears of its top segment.
struct TopSegmentHooks {
  std::function<void()> cellChanged;
  // For a contact that begins and that the segment does not pass through.
  std::function<void(Node& other)> contactBegan;
};

// One cell of an elevator monster's neck. It draws nothing. The top segment is the solid neck: its one tall body
// carries the load and reaches down to the base at any height. The others touch nothing and only fill their cells.
class NeckSegment : public NeckSegmentBlock {
 public:
  // With hooks it is the top segment.
  NeckSegment(Attach at, const BlockArgs& args, Block& base, std::optional<TopSegmentHooks> top);

  Ref<TouchJoint> touchJoint;
  Ref<PistonJoint> pistonJoint;
  Ref<WeldJoint> weldJoint;
  Ref<DistanceJoint> distanceJoint;

  void removeAllJoints();
  // False for the monster's own parts, and for all that the tall body reaches below the base.
  bool contactEnabled(const Node& other) const override;

  Block& getBase() override { return base_; }
  bool canCollideWithLaser(const Block& field) const override;
  void cellChanged(CellChange change) override;
  void destroy() override { removeAllJoints(); }

 private:
  void becomeTop();
  bool isBelowBase(const Node& other) const;

  Block& base_;
  std::optional<TopSegmentHooks> top_;
};

}  // namespace bw
