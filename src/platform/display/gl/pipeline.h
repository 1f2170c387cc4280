#pragma once

#include <map>
#include <span>
#include <utility>

#include "platform/display/gl/batcher.h"

namespace bw::gl {

// Hands batches to OpenGL. It keeps one small shader for each kind of material, because a software rasteriser pays
// for every branch of a general one.
class Pipeline {
 public:
  // One texture unit is the picture's, and every OpenGL ES 3 device has at least sixteen.
  static constexpr int kMaxMasks = 8;

  Pipeline();
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;
  ~Pipeline();

  // Draws over black into the window's back buffer, or into `canvas` in its place, but only within the boxes: the
  // rest keeps what it had. Returns the number of draw calls.
  int drawToScreen(const Batcher& batcher, int width, int height, std::span<const PixelBox> boxes,
                   Texture* canvas = nullptr);
  // Copies what was drawn in place of the back buffer into it.
  void showCanvas(const Texture& canvas);
  // Draws over transparency. Returns the number of draw calls.
  int drawToTexture(const Batcher& batcher, const Texture& target);

 private:
  struct Program {
    unsigned id;
    int toClip;
    int maskRows;
  };

  void bindTarget(unsigned framebuffer, const Texture& target);
  void prepare(const Batcher& batcher);
  // Leaves out the batches that lie wholly outside `within`, when given.
  int draw(const Batcher& batcher, const std::array<float, 4>& toClip, const PixelBox* within = nullptr);
  const Program& use(const Material& material);

  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned frameBuffer_ = 0;
  // By whether it samples a texture, and by its number of masks.
  std::map<std::pair<bool, int>, Program> programs_;
};

}  // namespace bw::gl
