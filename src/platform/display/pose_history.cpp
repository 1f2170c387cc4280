#include "platform/display/pose_history.h"

#include <cmath>

#include "platform/display/group.h"

namespace bw {
namespace {

// A jump is a long step unlike the one before. Length alone would not tell the wrap of a scrolling pattern, which is
// one cell, from a fast camera.
constexpr double kJumpUnits = 120;
constexpr double kJumpDegrees = 80;

double shortestTurn(double from, double to) {
  return std::remainder(to - from, 360.0);
}

}  // namespace

void PoseHistory::record(Group& stage) {
  ++recording_;
  recordChildren(stage);
  std::erase_if(poses_, [this](const auto& entry) { return entry.second.recording != recording_; });
}

void PoseHistory::recordChildren(Group& group) {
  for (int index = 0; index < group.numChildren(); ++index) {
    Node& node = group.child(index);
    if (!node.isShown()) continue;
    Pose& pose = poses_[&node];
    pose = {.node = node.watch(),
            .parent = &group,
            .position = node.position(),
            .scale = {node.xScale, node.yScale},
            .anchor = {node.anchorX, node.anchorY},
            .rotation = node.rotation,
            .alpha = node.alpha,
            .step = pose.node.isLive() ? node.position() - pose.position : Vec2{},
            .recording = recording_};
    if (Group* inner = node.asGroup()) recordChildren(*inner);
  }
}

PoseHistory::Placement PoseHistory::placement(const Node& node, double blend) const {
  const auto found = blend < 1 ? poses_.find(&node) : poses_.end();
  if (found == poses_.end() || !movesSmoothly(found->second, node)) return {node.transform(), node.alpha};

  const Pose& from = found->second;
  const Affine between =
      Affine::of(from.position + (node.position() - from.position) * blend,
                 from.rotation + shortestTurn(from.rotation, node.rotation) * blend,
                 std::lerp(from.scale.x, node.xScale, blend), std::lerp(from.scale.y, node.yScale, blend));
  return {between * Affine::translation(node.anchorOffset()), std::lerp(from.alpha, node.alpha, blend)};
}

bool PoseHistory::movesSmoothly(const Pose& from, const Node& node) {
  // A dead watch means that this node has taken over the address of a freed one.
  if (!from.node.isLive() || from.parent != node.parent() || from.anchor != Vec2{node.anchorX, node.anchorY}) {
    return false;
  }
  const Vec2 step = node.position() - from.position;
  const bool jumped = step.length() > kJumpUnits && (step - from.step).length() > kJumpUnits;
  const bool mirrored = from.scale.x * node.xScale < 0 || from.scale.y * node.yScale < 0;
  return !jumped && !mirrored && std::abs(shortestTurn(from.rotation, node.rotation)) < kJumpDegrees;
}

}  // namespace bw
