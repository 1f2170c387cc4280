#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

// Sizes and places of nodes, across scales and groups.

namespace bw {

class Group;
class Node;

// Width and height at the node's own scale.
double ws(const Node& obj);
double hs(const Node& obj);

// The point is in content units; the edges count as inside.
bool pointInObjBounds(Vec2 point, const Node& obj);

// The corners of the node's content bounds in its own coordinates, clockwise from the top left: the outline for a
// body. A positive margin moves its edge right or down.
std::vector<Vec2> rectContentBounds(const Node& obj, double left = 0, double right = 0, double top = 0,
                                    double bottom = 0);

// The node's position in the coordinates of `group`.
Vec2 XYLocalToGroup(const Node& obj, const Node& group);

// Before is below in the drawing order, and after is above.
enum class Layering { bef, aft };

struct Reorder {
  Ref<Group> group;
  Ref<Node> objToInsert;
  // Without one, or when it is not in the group, the node goes on top.
  Ref<Node> objReference;
  Layering type = Layering::bef;
  // Counts only without a reference.
  bool toBack = false;
  // Keeps x and y instead of the place on the screen.
  bool skipXY = false;
};

// Moves a node into a group, or within it, without moving it on the screen.
void reorderGroup(const Reorder& request);

}  // namespace bw
