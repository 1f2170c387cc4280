#pragma once

#include <map>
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

  // Draws over black into the window's back buffer. Returns the number of draw calls.
  int drawToScreen(const Batcher& batcher, int width, int height);
  // Draws over transparency. Returns the number of draw calls.
  int drawToTexture(const Batcher& batcher, const Texture& target);

 private:
  struct Program {
    unsigned id;
    int toClip;
    int maskRows;
  };

  int draw(const Batcher& batcher, const std::array<float, 4>& toClip);
  const Program& use(const Material& material);

  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned frameBuffer_ = 0;
  // By whether it samples a texture, and by its number of masks.
  std::map<std::pair<bool, int>, Program> programs_;
};

}  // namespace bw::gl
