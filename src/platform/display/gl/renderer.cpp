/*
 * Turns the stage into a list of batches and a record of what they show, compares that record with
 * the one last drawn, and sends OpenGL just the boxes that differ. The picture goes straight to
 * the back buffer if the window keeps it, and otherwise to a canvas that show() copies over. So
 * paint() has to come before show(), as draw() does it, and a paint() that draws nothing leaves
 * the canvas ready to be shown again.
 */
#include "platform/display/gl/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/display/gl/frame_painter.h"
#include "platform/display/gl/texture.h"
#include "platform/runtime.h"
#include "platform/window/window.h"

namespace bw {

Renderer::Renderer(Window& window, Runtime& runtime) : window_(window), runtime_(runtime) {
  window_.makeCurrent();
  kit_ = std::make_unique<gl::PaintKit>(runtime.log());
}

Renderer::~Renderer() {
  // The kit is freed after this body, and its textures need the context to be current by then.
  window_.makeCurrent();
}

void Renderer::rememberPoses() {
  kit_->poses.record(runtime_.stage());
}

Renderer::Painted Renderer::paint(double blend, double leastMove) {
  window_.makeCurrent();
  const PixelSize size = window_.pixels();
  // Where the back buffer forgets its picture, the picture is kept in a texture of its own.
  std::shared_ptr<gl::Texture>& canvas = kit_->canvas;
  if (!window_.keepsPicture() && (!canvas || canvas->width() != size.width || canvas->height() != size.height)) {
    canvas = std::make_shared<gl::Texture>(size.width, size.height);
    // A new canvas has undefined content, so the old record must not excuse any part of it from
    // being drawn.
    forget();
  }

  gl::FrameRecord record(size.width, size.height);
  gl::Batcher screen(size.width, size.height);
  // Painting may itself issue draw calls, which are counted together with those for the screen.
  const int calls = gl::FramePainter(*kit_, runtime_, size.width, size.height, blend).paint(screen, record);
  record.seal();
  const gl::FrameRecord::Change change = record.changeFrom(kit_->shown);
  const bool drawn = !change.boxes.empty() && (leastMove <= 0 || change.largestMove >= leastMove);
  if (drawn) {
    drawCalls_ = calls + kit_->pipeline.drawToScreen(screen, size.width, size.height, change.boxes, canvas.get());
    drawnPixels_ = 0;
    for (const gl::PixelBox& box : change.boxes) drawnPixels_ += box.area();
    // Replaced only when something was drawn, so that small moves add up. With a `leastMove` of
    // 0.5 and steps of 0.2 pixels, the frames at 0.2 and 0.4 are skipped and the one at 0.6 is
    // drawn.
    kit_->shown = std::move(record);
  }
  // Comes after the drawing, because from here on the layers may be given out again.
  kit_->textures.endFrame();
  kit_->texts.sweep();
  return {.drawn = drawn,
          .largestMove = change.largestMove,
          .hasPiecesDrawnBetweenTicks = change.hasPiecesDrawnBetweenTicks};
}

void Renderer::show() {
  window_.makeCurrent();
  if (kit_->canvas) kit_->pipeline.showCanvas(*kit_->canvas);
}

void Renderer::forget() {
  kit_->shown = {};
}

void Renderer::draw(double blend) {
  // The result is ignored: an unchanged picture is still shown.
  paint(blend);
  show();
}

void Renderer::finish() {
  window_.makeCurrent();
  glFinish();
}

Bitmap Renderer::capture(double blend) {
  draw(blend);
  const PixelSize size = window_.pixels();
  Bitmap frame = Bitmap::blank(size.width, size.height);
  // Four bytes a pixel meet OpenGL's default row alignment of four at any width, so the rows
  // arrive without padding.
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  // OpenGL counts rows from the bottom.
  for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom) {
    // Swaps rows from both ends inwards. Of five rows, 0 and 4 then 1 and 3 change places, and row
    // 2 stays.
    std::swap_ranges(frame.at(0, top), frame.at(0, top + 1), frame.at(0, bottom));
  }
  return frame;
}

}  // namespace bw
