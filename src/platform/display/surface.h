#pragma once

#include "platform/display/bitmap.h"
#include "platform/display/node.h"

namespace bw {

namespace gl {
class Texture;
}

// A node that shows pixels of its own making, stretched to its size: a video's picture, a web page.
class Surface : public Drawable {
 public:
  using Drawable::Drawable;

  // The renderer's copy, freed with the node.
  struct Upload {
    std::shared_ptr<gl::Texture> texture;
    bool isCurrent = false;
  };
  mutable Upload upload;
  // Off, the pixels are let go once they are on the graphics card. A film's next picture soon replaces them, and
  // until then a copy would only take memory.
  bool keepsPixels = true;

  const Bitmap& pixels() const { return pixels_; }
  // Called once they are on the graphics card.
  void uploaded() const {
    if (!keepsPixels) pixels_ = {};
  }
  // Empty pixels are drawn as nothing. They are sharpest at size() times the screen's pixelsPerUnit().
  void setPixels(Bitmap pixels);
  void paint(Painter& painter) const override;

 private:
  mutable Bitmap pixels_;
};

}  // namespace bw
