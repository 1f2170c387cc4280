#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "foundation/common/geometry.h"
#include "platform/display/node.h"

namespace bw {

// A base for nodes that can drop out of play while they stay on the stage. Eyes soon lose interest in one that has.
class Lookable {
 public:
  // Inactive, or inside a portal.
  virtual bool isOutOfPlay() const = 0;

 protected:
  ~Lookable() = default;
};

// A direction to look in. Without a distance the look goes as far as it can.
struct LookDirection {
  double angle = 0;
  std::optional<double> dist;
};

// Nothing (a random spot), a node, a point in the looker's own coordinates, or a direction.
using LookTarget = std::variant<std::monostate, Ref<Node>, Vec2, LookDirection>;

struct LookRequest {
  LookTarget lookAt;
  // Asked at every aim, in place of `lookAt`.
  std::function<LookTarget()> findTarget;
  // Random looking resumes after this time. Without it the look lasts until the next one.
  std::optional<Ms> totalTime;
  // Before the first aim.
  Ms del = 1ms;
  // Aims once and ends.
  bool singleCall = false;
  // Keeps the last aim instead of resuming random looking.
  bool freezeOnComplete = false;
  // Aims every 100 ms.
  bool quickMove = false;
  // For the character: look even while it skips its random reactions.
  bool forceLook = false;
  // Runs when the look ends by itself, and never for one that was replaced.
  Callback onComplete;
};

// A head that tilts with the gaze.
struct TiltingHead {
  Ref<Node> node;
  TransIndex rotTransIndex{7};
  double maxLookRot = 10;
};

// The timing of looking: it follows a node, holds a point or glances about, aim after aim, until it is told otherwise.
// A subclass says what an aim moves.
class Gaze {
 public:
  // The timers end with `owner`. A target `minDistForEdge` away, or farther, takes the look to its edge.
  Gaze(Node& owner, double minDistForEdge, TiltingHead head);
  Gaze(const Gaze&) = delete;
  Gaze& operator=(const Gaze&) = delete;
  virtual ~Gaze();

  void look(LookRequest request = {});
  // Stops looking, and leaves everything where it is.
  virtual void cancelLookTimers();

 protected:
  // The node in whose coordinates points are given, and the point there from which it looks.
  virtual const Node* frame() const = 0;
  virtual Vec2 viewpoint() const { return {}; }
  virtual void aim(Bearing target) = 0;

  // Where the look lands within a circle of this radius.
  Vec2 lookPoint(Bearing target, Vec2 centre, double radius) const;
  // `offset` is the look point from the centre of its circle. A head that is still turning is left alone.
  void tiltHead(Vec2 offset, double radius);

 private:
  struct Look {
    LookRequest request;
    bool isRecall = false;
    bool inactivityHandled = false;
  };

  void schedule(Look look);
  void step(Look look);
  void end(const LookRequest& request, Ms pause);
  Bearing bearingOf(const LookTarget& target);
  Vec2 positionInFrame(const Node& target) const;

  Node& owner_;
  double minDistForEdge_;
  TiltingHead head_;
  TimerSlot nextAim_;
  TimerSlot end_;
};

}  // namespace bw
