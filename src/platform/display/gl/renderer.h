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
    // How far anything that is drawn between ticks moved from the picture before, in pixels.
    double largestMove = 0;
    // Whether the picture holds anything that is drawn between ticks.
    bool hasPiecesDrawnBetweenTicks = false;
  };

  // Call before every tick if frames are to be drawn between ticks.
  void rememberPoses();
  // Brings the window's picture up to date, drawing again only the pixels that change. A frame that would look as
  // the last one drawn did, or differ from it only by moves shorter than `leastMove` pixels of nodes drawn between
  // ticks, is left undrawn.
  // `blend` runs from 0, before the last tick, to 1, now.
  Painted paint(double blend = 1, double leastMove = 0);
  // Copies the window's picture into its back buffer.
  void show();
  // Makes the next paint() draw everything again.
  void forget();
  // Brings the picture up to date and shows it.
  void draw(double blend = 1);
  // Waits until the graphics driver has drawn all that was asked of it, so that the time a frame takes can be told.
  void finish();
  // Draws, and gives the frame's pixels.
  Bitmap capture(double blend = 1);

  // Of the last frame that was drawn.
  int drawCalls() const { return drawCalls_; }
  // How many pixels the last frame drawn drew again.
  long drawnPixels() const { return drawnPixels_; }

 private:
  Window& window_;
  Runtime& runtime_;
  std::unique_ptr<gl::PaintKit> kit_;
  int drawCalls_ = 0;
  long drawnPixels_ = 0;
};

}  // namespace bw
