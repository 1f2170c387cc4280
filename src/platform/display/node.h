#pragma once

#include <memory>
#include <optional>

#include "platform/core/geometry.h"
#include "platform/core/listener.h"
#include "platform/core/ref.h"
#include "platform/input/events.h"
#include "platform/motion/tweens.h"

namespace bw {

class Body;
class Group;
class Painter;
class Runtime;
struct CollisionEvent;
struct PostCollisionEvent;
struct PreCollisionEvent;

// The first argument of every node's constructor. Only Group::add makes one, so every node has a parent that owns it.
class Attach {
 private:
  friend class Group;
  friend class Node;
  friend class Runtime;
  Attach(Runtime& runtime, Group* parent) : runtime_(runtime), parent_(parent) {}

  Runtime& runtime_;
  Group* parent_;
};

// Anything on the display list. Make one with `parent.add<T>(...)`; it is in its parent already while its
// constructor runs.
//
// A parent owns its children. remove() detaches a node at once and ends all that it owns, but frees it only at the
// end of the tick, so a handler may remove its own node and carry on. Whatever points at a node that could go first
// holds a Ref.
class Node : public Owner {
 public:
  explicit Node(Attach at);
  virtual ~Node();

  // The nodes of every runtime that have been made and not yet freed.
  static int liveCount() { return liveCount_; }

  // In the parent's coordinates; degrees, clockwise. Writing them moves the node's body too.
  double x = 0;
  double y = 0;
  double rotation = 0;
  double xScale = 1;
  double yScale = 1;
  // The point of the picture that lies at (x, y): 0 is its left or top, 1 its right or bottom. Not clamped.
  double anchorX = 0.5;
  double anchorY = 0.5;
  double alpha = 1;
  bool isVisible = true;
  // Is touched even while invisible or at alpha 0.
  bool isHitTestable = false;
  // Lies above the rest of the display list, for drawing and for touches, as videos, text fields and alerts do.
  bool drawsOnTop = false;
  // Its moves, and those of all it holds, are worth frames between ticks, where the blend shows them travelling
  // smoothly: a camera's, a dragged piece's. Other moves are shown at the rate of ticks, which is all a menu needs.
  bool isDrawnBetweenTicks = false;

  // Set on a node that its touch handler scrolls along this axis as a finger drags it. The mouse wheel then drags it
  // the same way, while its handler listens.
  std::optional<Axis> scrollAxis;

  // True from a touch or tap handler keeps the event from the nodes below.
  Listener<bool(const TouchEvent&)> touch;
  Listener<bool(const TapEvent&)> tap;
  Listener<void(const CollisionEvent&)> collision;
  Listener<void(PreCollisionEvent&)> preCollision;
  Listener<void(const PostCollisionEvent&)> postCollision;

  TweenSlots transitions;
  TimerSlot myTimer;

  Runtime& runtime() const { return runtime_; }
  // Null for the stage and for a removed node.
  Group* parent() const { return parent_; }
  virtual Group* asGroup() { return nullptr; }
  Body* body() const { return body_; }

  // Removing twice is harmless.
  void remove();
  void toFront();
  void toBack();

  Vec2 position() const { return {x, y}; }
  void setPosition(Vec2 position) { x = position.x, y = position.y; }
  void setScale(double scale) { xScale = yScale = scale; }
  void setAnchor(double alongX, double alongY) { anchorX = alongX, anchorY = alongY; }
  bool isShown() const { return isVisible && alpha > 0; }

  // Before the node's own scale and rotation.
  double width() const { return localBounds().width(); }
  double height() const { return localBounds().height(); }
  // Stretches a picture, a shape or a container. Other nodes take their size from their content.
  virtual void setSize(Size /*size*/) {}

  // A picture's local coordinates have their origin at its centre, whatever its anchor; a group's are its children's.
  Affine transform() const;
  Affine contentTransform() const;
  Vec2 localToContent(Vec2 point = {}) const { return contentTransform().apply(point); }
  Vec2 contentToLocal(Vec2 point) const;
  // Bounds include invisible children. Those of an empty group are the point at its origin.
  Bounds localBounds() const { return boundsUnder({}).value_or(Bounds{}); }
  Bounds contentBounds() const;
  double contentWidth() const { return contentBounds().width(); }
  double contentHeight() const { return contentBounds().height(); }
  // The upright rectangle around the node once its local coordinates are taken through `toOuter`.
  virtual std::optional<Bounds> boundsUnder(const Affine& toOuter) const = 0;
  // Whether a touch at this local point can hit the node or, for a group, its children.
  virtual bool covers(Vec2 local) const { return localBounds().contains(local); }
  // From the anchor to the local origin.
  virtual Vec2 anchorOffset() const;

  // Timers, tweens and a per-frame listener that end with the node.
  Timer after(Ms delay, Callback callback);
  Timer every(Ms period, Callback callback, int times = Timers::kForever);
  Tween tweenTo(TweenDef def);
  // A second call replaces the handler and keeps the node's place among the per-frame listeners.
  void addRuntimeListener(Callback enterFrame);
  void removeRuntimeListener();
  bool hasRuntimeListener() const { return frameConnection_.isConnected(); }

  virtual void paint(Painter& painter) const = 0;

 protected:
  // Runs first in remove(), while the node and its children are still live and in place.
  virtual void onRemove() {}

 private:
  static inline int liveCount_ = 0;
  friend class Group;
  friend class Physics;

  Runtime& runtime_;
  Group* parent_ = nullptr;
  Body* body_ = nullptr;
  Listener<void()> enterFrame_;
  Connection frameConnection_;
  bool removing_ = false;
};

enum class BlendMode { normal, add };

// A node that draws something of its own, centred on its local origin.
class Drawable : public Node {
 public:
  Drawable(Attach at, Size size) : Node(at), size_(size) {}

  // A shape's colour. It multiplies a picture's.
  Color fill;
  BlendMode blendMode = BlendMode::normal;

  Size size() const { return size_; }
  void setSize(Size size) override { size_ = size; }
  std::optional<Bounds> boundsUnder(const Affine& toOuter) const override {
    return toOuter.apply(Bounds::centred(size_));
  }
  Vec2 anchorOffset() const override { return {(0.5 - anchorX) * size_.width, (0.5 - anchorY) * size_.height}; }

 private:
  Size size_;
};

}  // namespace bw
