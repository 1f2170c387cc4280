#pragma once

#include <unordered_map>

#include "platform/core/geometry.h"
#include "platform/core/owner.h"

namespace bw {

class Group;
class Node;

// Where the shown nodes stood before the last tick, so that a frame can be drawn between two ticks.
class PoseHistory {
 public:
  struct Placement {
    Affine transform;
    double alpha;
  };

  // Call before every tick.
  void record(Group& stage);

  // `blend` runs from 0, before the last tick, to 1, now. A node that has just appeared, jumped, been mirrored or
  // changed its parent or anchor is placed where it is now: it never was anywhere in between.
  Placement placement(const Node& node, double blend) const;

 private:
  struct Pose {
    Watch node;
    const Group* parent = nullptr;
    Vec2 position;
    Vec2 scale;
    Vec2 anchor;
    double rotation = 0;
    double alpha = 1;
    // The move that led here.
    Vec2 step;
    long recording = 0;
  };

  void recordChildren(Group& group);
  static bool movesSmoothly(const Pose& from, const Node& node);

  std::unordered_map<const Node*, Pose> poses_;
  long recording_ = 0;
};

}  // namespace bw
