#pragma once

#include <optional>

#include "level/model/play_hooks.h"
#include "level/play/camera_bodies.h"
#include "level/play/camera_framing.h"

namespace bw {

class Borders;

// The chapter group's tween slots.
inline constexpr TransIndex kCameraXTransIndex{1};
inline constexpr TransIndex kCameraYTransIndex{2};

// Moves the chapter's group. It frames a puzzle whole and glides from one level to the next; in a runner it follows
// the character, sideways through the cage and the prop, and up and down row by row.
class Camera {
 public:
  // The character must exist.
  Camera(CommonLevel& level, Borders& borders, double leftCurtainW);

  // Does nothing while a UFO has the character.
  void updateCamera(CameraReason from, CellChange change = {});
  void centerOnActiveLevel();

  CameraCage& cage() const { return cage_; }
  CameraProp& prop() const { return prop_; }

 private:
  enum class Motion { glide, jump, follow };

  struct Move {
    std::optional<double> x;
    std::optional<double> y;
    Motion motion = Motion::glide;
    bool falling = false;
  };

  void updateCameraFromStart(bool isStart);
  void updateCameraFromEnterFrame();
  void updateCameraFromEnterGate();
  void updateCameraFromCellChanged(CellChange change);

  bool isFollowing() const;
  void followProp();
  Move moveForRunnerCell(CellChange change);
  double getCellChangeCameraY() const;
  Move framingOf(int levelNum) const;
  void putPropAtScreenCenter();

  void perform(const Move& move);
  void moveCameraX(double target, Motion motion);
  void moveCameraY(double target, Motion motion, bool falling);

  CommonLevel& level_;
  Borders& borders_;
  Group& chapterGr_;
  CameraFraming framing_;
  CameraCage& cage_;
  CameraProp& prop_;
  RunnerBounds bounds_;
  // The last target given on each axis.
  std::optional<double> targetX_;
  std::optional<double> targetY_;
  bool moving_ = false;  // false while a bound holds the camera
};

}  // namespace bw
