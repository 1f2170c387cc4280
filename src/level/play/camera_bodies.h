#pragma once

#include <optional>

#include "platform/display/shapes.h"

namespace bw {

class Avatar;
class DistanceJoint;

// An invisible box around the character, with some room to each side. Only the character can push it, so small moves
// of the character leave it, and the camera, alone.
class CameraCage : public Rect {
 public:
  CameraCage(Attach at, const Avatar& character);

  // Puts it at the character's height and at `toX`, by default the character's, and stops it.
  void forcePosition(std::optional<double> toX = {});
  // Catches up with a character that has left it without pushing: through a portal or a tube, or too fast.
  void keepAroundCharacter();
  // Ends a camera frame.
  void recordMove();
  double lastMoveInX() const { return lastMoveInX_; }

 private:
  const Avatar& character_;
  double lastMoveInX_ = 0;
  double prevX_ = 0;
};

// An invisible, heavily damped body that the cage tows on a soft spring. The camera keeps it in the middle of the
// screen, and so trails the character smoothly.
class CameraProp : public Rect {
 public:
  CameraProp(Attach at, CameraCage& cage, const Avatar& character);

  bool isActive() const { return static_cast<bool>(joint_); }
  // Ties it to the cage, by default at their present distance, or lets it go.
  void setActive(bool active, std::optional<double> length = {});
  // Takes up the slack while the cage moves, and lets go once the prop has caught up.
  void tendJoint();

  // The length of a spring that is to bring the prop right up to the cage.
  static constexpr double kShortJoint = 10;

 private:
  CameraCage& cage_;
  const Avatar& character_;
  Ref<DistanceJoint> joint_;
  std::optional<bool> wasPulledRight_;
};

}  // namespace bw
