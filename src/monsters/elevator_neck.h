#pragma once

#include <deque>
#include <vector>

#include "monsters/neck_segment.h"

namespace bw {

// The y of an elevator monster's head over its base, when the monster spans that many rows.
constexpr double headYForRows(int rows) {
  return -kHalfCell - (rows - 1) * kCellSize - 8;
}

inline constexpr double kRestingHeadY = headYForRows(1);
inline constexpr double kHighestHeadY = headYForRows(kMaxNeckSegments + 1);

// The segments of an elevator monster and the joints that tie them to its base. At rest all are welded. During a lift
// the top one slides on a piston after the finger, and the others come and go with its height.
class ElevatorNeck {
 public:
  ElevatorNeck(Block& base, Blocks& blocks, TopSegmentHooks hooks);

  // Null until the first touch of a monster that starts low, and after a collapse.
  NeckSegment* top() const { return bodies_.empty() ? nullptr : bodies_.front().get(); }
  BlockList segments() const;
  bool hasIntermediateSegments() const { return bodies_.size() > 1; }
  // Where the top segment holds the head. There must be one.
  double getHeadY() const;

  // For a monster that spans `rows` rows.
  void build(int rows);
  void removeAll();
  // The segments leave their cells and joints at once, and the world after the physics step.
  void collapse();

  // The finger's y is in the chapter's plane.
  void beginLift(double fingerY);
  void followFinger(double fingerY);
  // For each frame of a lift. The monster goes on catching up with a finger that rests, and so sends no moves.
  void keepLifting();
  bool isLifting() const { return top() && top()->touchJoint; }
  // Brakes the head and settles it on a row, or snaps it to its row, then welds it. There must be a top segment.
  void release();
  // Welds the neck at the height it has.
  void fixBodies();

 private:
  NeckSegment& createBody(int row);
  void weldBody(NeckSegment& segment);
  NeckSegment& detachLastBody();
  void updateBodiesCount();
  void pullTopTo(double targetY);
  // The fastest that the finger moved the head's hold up or down in a frame, over the last frames of the lift.
  double fingerSpeed() const;

  struct StepOptions {
    bool overBase = false;    // the end is a height over the base rather than a place in the level
    bool mustArrive = false;  // when the frames run out
  };
  void dampFlick();
  void brake();
  void snapToRow();
  void settleOnRow();
  void stepTo(double endY, StepOptions options);
  bool snapDown(double y, double endY);
  bool snapUp(double y, double startY, double endY);
  void finishRelease();

  Block& base_;
  Blocks& blocks_;
  TopSegmentHooks hooks_;
  // The top segment, then the others from the base upwards.
  std::vector<Ref<NeckSegment>> bodies_;
  double eventOffY_ = 0;  // from the top segment to the finger, at the grab
  // Where the finger held the head at the end of each of the last frames of the lift, the latest first: three frames
  // of its travel, a tenth of a second.
  static constexpr int kFingerFrames = 4;
  std::deque<double> fingerTrail_;
  int settleFrames_ = 0;  // since the release
  Cell baseCellOnRelease_;
};

}  // namespace bw
