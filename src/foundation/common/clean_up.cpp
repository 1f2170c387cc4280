/*
 * Helpers that remove or empty a display tree, stop the physics simulation, and mark a node's
 * origin or anchor with a small shape.
 */
#include "foundation/common/clean_up.h"

#include "foundation/common/geometry.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"

namespace bw {

void cleanUpDisplayObjects(const Ref<Node>& root, bool keepRoot) {
  Node* node = root.get();
  if (!node) return;
  // Returns at once, so that nothing below touches the node after its removal.
  if (!keepRoot) return node->remove();
  if (Group* group = node->asGroup()) group->removeChildren();
  node->transitions.cancelAll();
}

void destroyCommon(Runtime& runtime) {
  runtime.physics().setRunning(false);
}

Node& testAnchorPoint(Node& obj, std::optional<double> size) {
  if (Group* group = obj.asGroup()) {
    auto& circle = group->add<Circle>(0, 0, size.value_or(50));
    circle.fill = {0, 0, 1};
    return circle;
  }
  // The anchor runs from 0 to 1 but local coordinates are centred: at width 200, 0 becomes -100
  // and 1 becomes 100.
  const Vec2 anchor = obj.localToContent({twoDistMatch(obj.anchorX, 0, 1, -obj.width() / 2, obj.width() / 2),
                                          twoDistMatch(obj.anchorY, 0, 1, -obj.height() / 2, obj.height() / 2)});
  auto& square = obj.runtime().stage().add<Rect>(anchor.x, anchor.y, size.value_or(10), size.value_or(10));
  square.fill = {1, 0, 0};
  return square;
}

}  // namespace bw
