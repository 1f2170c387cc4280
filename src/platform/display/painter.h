#pragma once

namespace bw {

class Container;
class Emitter;
class Group;
class Image;
class Shape;
class Snapshot;
class Sprite;
class Surface;
class Text;

// What draws the display list. Each node's paint() calls the member for its kind; the painter walks the children.
class Painter {
 public:
  virtual void group(const Group& group) = 0;
  virtual void container(const Container& container) = 0;
  virtual void snapshot(const Snapshot& snapshot) = 0;
  virtual void shape(const Shape& shape) = 0;
  virtual void image(const Image& image) = 0;
  virtual void sprite(const Sprite& sprite) = 0;
  virtual void text(const Text& text) = 0;
  virtual void emitter(const Emitter& emitter) = 0;
  virtual void surface(const Surface& surface) = 0;

 protected:
  ~Painter() = default;
};

}  // namespace bw
