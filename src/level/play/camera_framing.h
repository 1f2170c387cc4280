#pragma once

#include <optional>

namespace bw {

class CommonLevel;
struct ScreenMetrics;

// Where the camera has to stand to show something. Its position is that of the chapter's group, so a greater x shows
// what lies further left, and a greater y what lies further up. Level 0 is the active one.
class CameraFraming {
 public:
  // `leftCurtainW` is the strip at the left of the screen that a notch takes away.
  CameraFraming(const CommonLevel& level, double leftCurtainW);

  // The level's nine columns against the screen edge that it is pinned to.
  double getPinnedCameraX(int levelNum = 0) const;
  double getCenteredCameraX(int levelNum = 0) const;
  double getLevelTopCameraY(int levelNum = 0) const;
  // The character in the middle, with a little more room in the direction that it falls or rises.
  double getFollowCameraY() const;
  // Takes the chapter's x in the middle of the screen to the camera's x, and the other way round.
  double acrossScreenCenter(double x) const;
  // Whether play began in the active level, with more to come.
  bool isFirstLoadedLevel() const;

 private:
  const CommonLevel& level_;
  const ScreenMetrics& screen_;
  double leftCurtainW_;
};

// How far the camera may go in one runner level, so that it never shows what is not there.
class RunnerBounds {
 public:
  RunnerBounds() = default;
  // Those of the active level. A horizontal bound holds only once the camera has reached it, unless play starts here.
  RunnerBounds(const CommonLevel& level, const CameraFraming& framing, bool atStart);

  void setMaxX(double x) { maxX_ = x; }
  void updateForRowChange(int row);

  struct Limited {
    double target = 0;
    bool justActivated = false;
    bool clamped = false;
  };
  Limited limitX(double target, double cameraX);
  double limitY(double target) const;

 private:
  void setXBounds(const CommonLevel& level, const CameraFraming& framing);
  void setYBounds(const CommonLevel& level, const CameraFraming& framing);

  std::optional<double> minX_, maxX_, minY_, maxY_;
  bool minXActivated_ = false;
  bool maxXActivated_ = false;
};

}  // namespace bw
