/*
 * Ties a node's life, place and callbacks together. Construction links it into its parent,
 * remove() undoes that and hands the node to the runtime to be freed, and transforms are
 * multiplied from the outermost ancestor down to the node. Timers and tweens are registered with
 * the runtime under the node as owner.
 */
#include "platform/display/node.h"

#include "platform/display/group.h"
#include "platform/physics/body.h"
#include "platform/runtime.h"

namespace bw {

Node::Node(Attach at) : runtime_(at.runtime_) {
  ++liveCount_;
  if (at.parent_) at.parent_->link(*this, at.parent_->numChildren());
}

Node::~Node() {
  --liveCount_;
  // Still linked only when a constructor threw.
  if (parent_) parent_->unlink(*this);
}

void Node::remove() {
  if (removing_) return;
  // Set before anything else runs, so a remove() called from onRemove() returns at once and the
  // node is not handed over twice.
  removing_ = true;
  onRemove();
  if (Group* group = asGroup()) group->removeChildren();

  if (body_) body_->remove();
  transitions.cancelAll();
  retire();
  if (parent_) parent_->unlink(*this);
  runtime_.freeAtEndOfTick(std::unique_ptr<Node>(this));
}

void Node::toFront() {
  if (parent_) parent_->insert(*this);
}

void Node::toBack() {
  if (parent_) parent_->insert(0, *this);
}

// With bounds from 0 to 100 and anchorX 0.25 the offset is -25, which puts local 25 at x.
Vec2 Node::anchorOffset() const {
  const Bounds bounds = localBounds();
  return {-bounds.xMin - anchorX * bounds.width(), -bounds.yMin - anchorY * bounds.height()};
}

Affine Node::transform() const {
  return Affine::of({x, y}, rotation, xScale, yScale) * Affine::translation(anchorOffset());
}

Affine Node::contentTransform() const {
  return parent_ ? parent_->contentTransform() * transform() : transform();
}

Vec2 Node::contentToLocal(Vec2 point) const {
  // A scale of 0 leaves nothing to invert, and the answer is then the local origin.
  const std::optional<Affine> toLocal = contentTransform().inverse();
  return toLocal ? toLocal->apply(point) : Vec2{};
}

Bounds Node::contentBounds() const {
  const Affine toContent = contentTransform();
  return boundsUnder(toContent).value_or(toContent.apply(Bounds{}));
}

Timer Node::after(Ms delay, Callback callback) {
  return runtime_.timers().after(*this, delay, std::move(callback));
}

Timer Node::every(Ms period, Callback callback, int times) {
  return runtime_.timers().every(*this, period, std::move(callback), times);
}

Tween Node::tweenTo(TweenDef def) {
  return runtime_.tweens().to(*this, std::move(def));
}

void Node::addRuntimeListener(Callback enterFrame) {
  enterFrame_.listen(std::move(enterFrame));
  // Connected once: the lambda goes through enterFrame_, so a new handler needs no new connection.
  if (!hasRuntimeListener()) frameConnection_ = runtime_.enterFrame.connect(*this, [this] { enterFrame_.dispatch(); });
}

void Node::removeRuntimeListener() {
  frameConnection_.disconnect();
  enterFrame_.remove();
}

}  // namespace bw
