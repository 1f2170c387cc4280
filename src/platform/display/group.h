#pragma once

#include <string_view>
#include <vector>

#include "platform/display/node.h"

namespace bw {

struct Picture;

// A greyscale picture centred on (x, y) of its group: white shows, black hides, and all outside it is hidden.
struct Mask {
  std::shared_ptr<const Picture> picture;
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;

  Affine transform() const { return Affine::of({x, y}, rotation, xScale, yScale); }
};

// A node of nodes. Child 0 is drawn first, at the bottom.
class Group : public Node {
 public:
  using Node::Node;
  ~Group() override;

  // Makes a node on top of this group. One made in a removed group is removed at once.
  template <class T = Group, class... Args>
  T& add(Args&&... args) {
    T* node = new T(Attach(runtime(), this), std::forward<Args>(args)...);
    if (!isLive()) node->remove();
    return *node;
  }

  // Moves a node here, on top or so that it becomes child `index`. It keeps its local position.
  void insert(Node& node) { insert(numChildren(), node); }
  void insert(int index, Node& node);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_[index]; }
  // -1 for a node that is not a child.
  int indexOf(const Node& node) const;
  // The children of this moment, for a walk that may add, move or remove some.
  std::vector<Ref<Node>> children() const { return {children_.begin(), children_.end()}; }
  // The nodes below this one, at any depth.
  int descendantCount() const;

  // The anchor counts only when this is set; it then refers to the bounds of the children.
  bool anchorChildren = false;
  // When translucent, drawn as one picture, so that its children do not show through each other.
  bool drawnAsOne = false;
  Mask mask;
  // Takes the picture from the assets and puts the mask back to its origin, unscaled and unturned.
  void setMask(std::string_view path);
  void clearMask() { mask = {}; }

  Group* asGroup() final { return this; }
  std::optional<Bounds> boundsUnder(const Affine& toOuter) const override;
  bool covers(Vec2 local) const override;
  Vec2 anchorOffset() const override { return anchorChildren ? Node::anchorOffset() : Vec2{}; }
  void paint(Painter& painter) const override;

 private:
  friend class Node;
  void link(Node& node, int index);
  void unlink(Node& node);

  // Owning: a child links itself in its constructor and hands itself to the runtime when it is removed.
  std::vector<Node*> children_;
};

// A group that shows only what lies within its size, centred on its origin.
class Container : public Group {
 public:
  Container(Attach at, Size size) : Group(at), size_(size) { anchorChildren = true; }

  Size size() const { return size_; }
  void setSize(Size size) override { size_ = size; }
  std::optional<Bounds> boundsUnder(const Affine& toOuter) const override;
  bool covers(Vec2 local) const override;
  void paint(Painter& painter) const override;

 private:
  Size size_;
};

// A container drawn as one picture, so that its children do not show through each other when it is translucent.
class Snapshot : public Container {
 public:
  Snapshot(Attach at, Size size) : Container(at, size) { drawnAsOne = true; }

  void paint(Painter& painter) const override;
};

}  // namespace bw
