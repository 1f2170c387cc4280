#pragma once

#include <memory>

#include "platform/display/bitmap.h"

namespace bw {

class Runtime;
class Window;

namespace gl {
struct PaintKit;
}

// Draws a runtime's stage into a window with OpenGL ES 3. Drawing never changes the game.
//
// Pictures keep their textures, so the window must outlive the runtime as well as the renderer.
class Renderer {
 public:
  Renderer(Window& window, Runtime& runtime);
  ~Renderer();

  // What a call to paint() did.
  struct Painted {
    // Whether the picture changed, and so wants showing.
    bool drawn = false;
    // How far anything moved from the picture before, in pixels; 0 when the two are the same.
    double largestMove = 0;
  };

  // Call before every tick if frames are to be drawn between ticks.
  void rememberPoses();
  // Fills the window's back buffer, unless the frame would look as the last one drawn did, or differ from it only by
  // moves shorter than `leastMove` pixels. `blend` runs from 0, before the last tick, to 1, now.
  Painted paint(double blend = 1, double leastMove = 0);
  // Makes the next paint() draw, as when the window has lost its picture.
  void forget();
  // Fills the window's back buffer.
  void draw(double blend = 1);
  // Waits until the graphics driver has drawn all that was asked of it, so that the time a frame takes can be told.
  void finish();
  // Draws, and gives the frame's pixels.
  Bitmap capture(double blend = 1);

  // Of the last frame that was drawn.
  int drawCalls() const { return drawCalls_; }

 private:
  Window& window_;
  Runtime& runtime_;
  std::unique_ptr<gl::PaintKit> kit_;
  int drawCalls_ = 0;
};

}  // namespace bw
