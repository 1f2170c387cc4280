/*
 * Keeps the tree of nodes: groups hold their children in drawing order, and link() and unlink()
 * change the list and the child's parent pointer together. Moving a node is an unlink followed by
 * a link, and bounds and hit areas are worked out from the tree when asked for. Painting hands the
 * group to the painter method for its kind.
 */
#include "platform/display/group.h"

#include <algorithm>

#include "platform/display/painter.h"
#include "platform/display/pictures.h"
#include "platform/runtime.h"

namespace bw {

Group::~Group() {
  // Children are left only when a constructor threw. Each unlinks itself.
  while (!children_.empty()) delete children_.back();
}

void Group::insert(int index, Node& node) {
  if (!node.isLive() || !node.parent_) return;
  if (!isLive()) return node.remove();
  // The walk starts at this group, so it refuses the group itself as well as anything above it.
  // Either would close a loop that walks up or down the tree could not leave.
  for (const Node* above = this; above; above = above->parent_) {
    if (above == &node) return runtime().log().debug("ERROR: a group cannot be inserted into itself");
  }
  node.parent_->unlink(node);
  // Clamped after the unlinking, which may have shortened this very list: moving one of three
  // children to index 3 puts it at 2, on top.
  link(node, std::clamp(index, 0, numChildren()));
}

void Group::removeChildren() {
  // Takes the front child afresh at each turn, as removing one changes the list and would upset an
  // iterator.
  while (!children_.empty()) {
    Node& bottom = *children_.front();
    // A child's own removal has led here; it finishes that by itself.
    if (bottom.removing_) unlink(bottom);
    bottom.remove();
  }
}

int Group::indexOf(const Node& node) const {
  const auto found = std::ranges::find(children_, &node);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

int Group::descendantCount() const {
  int count = numChildren();
  for (Node* node : children_) {
    if (const Group* group = node->asGroup()) count += group->descendantCount();
  }
  return count;
}

void Group::setMask(std::string_view path) {
  mask = {.picture = runtime().pictures().picture(path)};
}

std::optional<Bounds> Group::boundsUnder(const Affine& toOuter) const {
  std::optional<Bounds> all;
  for (const Node* node : children_) {
    // The child's own transform applies first, then the outer one. Children without bounds are
    // passed over, and if none has any the result is empty.
    const std::optional<Bounds> one = node->boundsUnder(toOuter * node->transform());
    if (one) all = all ? all->unitedWith(*one) : *one;
  }
  return all;
}

bool Group::covers(Vec2 local) const {
  if (!mask.picture) return true;
  // Tests the mask's rectangle, not its shades, so black parts count as covered. A mask scaled to
  // 0 has no inverse and covers nothing.
  const std::optional<Affine> toMask = mask.transform().inverse();
  return toMask && Bounds::centred(mask.picture->size).contains(toMask->apply(local));
}

void Group::paint(Painter& painter) const {
  painter.group(*this);
}

void Group::link(Node& node, int index) {
  // The index must lie between 0 and the number of children; the latter puts the node on top.
  children_.insert(children_.begin() + index, &node);
  node.parent_ = this;
}

void Group::unlink(Node& node) {
  // The node must be a child of this group, as erasing at the end of the list is undefined.
  children_.erase(std::ranges::find(children_, &node));
  node.parent_ = nullptr;
}

std::optional<Bounds> Container::boundsUnder(const Affine& toOuter) const {
  // The size alone decides, so an empty container has bounds and children that stick out do not
  // widen them.
  return toOuter.apply(Bounds::centred(size_));
}

bool Container::covers(Vec2 local) const {
  // A point must lie within the size and, if there is a mask, within its rectangle too.
  return Bounds::centred(size_).contains(local) && Group::covers(local);
}

void Container::paint(Painter& painter) const {
  painter.container(*this);
}

void Snapshot::paint(Painter& painter) const {
  painter.snapshot(*this);
}

}  // namespace bw
