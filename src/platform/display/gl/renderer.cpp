#include "platform/display/gl/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/display/gl/frame_painter.h"
#include "platform/runtime.h"
#include "platform/window/window.h"

namespace bw {

Renderer::Renderer(Window& window, Runtime& runtime) : window_(window), runtime_(runtime) {
  window_.makeCurrent();
  kit_ = std::make_unique<gl::PaintKit>(runtime.log());
}

Renderer::~Renderer() {
  window_.makeCurrent();
}

void Renderer::rememberPoses() {
  kit_->poses.record(runtime_.stage());
}

Renderer::Painted Renderer::paint(double blend, double leastMove) {
  window_.makeCurrent();
  const PixelSize size = window_.pixels();
  gl::FrameRecord record(size.width, size.height);
  gl::Batcher screen(size.width, size.height);
  int calls = gl::FramePainter(*kit_, runtime_, size.width, size.height, blend).paint(screen, record);
  record.seal();
  const gl::FrameRecord::Change change = record.changeFrom(kit_->shown);
  const bool drawn = change.isChanged && (leastMove <= 0 || change.largestMove >= leastMove);
  if (drawn) {
    drawCalls_ = calls + kit_->pipeline.drawToScreen(screen, size.width, size.height);
    kit_->shown = std::move(record);
  }
  kit_->textures.endFrame();
  kit_->texts.sweep();
  return {.drawn = drawn, .largestMove = change.largestMove};
}

void Renderer::forget() {
  kit_->shown = {};
}

void Renderer::draw(double blend) {
  forget();
  paint(blend);
}

void Renderer::finish() {
  window_.makeCurrent();
  glFinish();
}

Bitmap Renderer::capture(double blend) {
  draw(blend);
  const PixelSize size = window_.pixels();
  Bitmap frame = Bitmap::blank(size.width, size.height);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  // OpenGL counts rows from the bottom.
  for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(frame.at(0, top), frame.at(0, top + 1), frame.at(0, bottom));
  }
  return frame;
}

}  // namespace bw
