/*
 * Measures nodes and converts their places between groups by way of content coordinates, which
 * reorderGroup() uses to change a node's parent without a visible jump.
 */
#include "foundation/common/measures.h"

#include <cmath>

#include "platform/display/group.h"

namespace bw {

double ws(const Node& obj) {
  return obj.width() * std::abs(obj.xScale);
}

double hs(const Node& obj) {
  return obj.height() * std::abs(obj.yScale);
}

bool pointInObjBounds(Vec2 point, const Node& obj) {
  return obj.contentBounds().contains(point);
}

std::vector<Vec2> rectContentBounds(const Node& obj, double left, double right, double top, double bottom) {
  const Bounds bounds = obj.contentBounds();
  // Margins are added after the conversion, so they count in the node's own units: a left edge at
  // -10 with a margin of 2 moves to -8.
  const Vec2 first = obj.contentToLocal({bounds.xMin, bounds.yMin}) + Vec2{left, top};
  const Vec2 last = obj.contentToLocal({bounds.xMax, bounds.yMax}) + Vec2{right, bottom};
  return {first, {last.x, first.y}, last, {first.x, last.y}};
}

Vec2 XYLocalToGroup(const Node& obj, const Node& group) {
  const Group* parent = obj.parent();
  if (parent == &group) return obj.position();
  return group.contentToLocal(parent ? parent->localToContent(obj.position()) : obj.position());
}

void reorderGroup(const Reorder& request) {
  if (!request.group || !request.objToInsert) return;
  Group& group = *request.group;
  Node& obj = *request.objToInsert;
  // Must precede the insertion, since the conversion starts from the old parent.
  if (!request.skipXY) obj.setPosition(XYLocalToGroup(obj, group));
  group.insert(obj);

  if (!request.objReference) {
    if (request.toBack) obj.toBack();
    return;
  }
  // Looked up only now, because the insertion can shift the reference when the node was already in
  // this group.
  const int index = group.indexOf(*request.objReference);
  if (index >= 0) group.insert(request.type == Layering::bef ? index : index + 1, obj);
}

}  // namespace bw
