#pragma once

#include <memory>
#include <vector>

namespace bw {
class Log;
class Surface;
struct Picture;
}  // namespace bw

namespace bw::gl {

class Texture;

// Gives the texture for whatever is drawn, making it on first use. A picture or surface keeps its own, so that it is
// freed with them.
class Textures {
 public:
  explicit Textures(Log& log) : log_(log) {}

  // Null for a blank picture. A corrupt one is reported, once, and is transparent.
  std::shared_ptr<Texture> of(const Picture& picture);
  // Null while the surface has no pixels that fit a texture.
  static std::shared_ptr<Texture> of(const Surface& surface);
  const std::shared_ptr<Texture>& softDot();

  // A texture to draw into, different from all others given since the last endFrame().
  std::shared_ptr<Texture> layer(int width, int height);
  // Frees the layers that this frame did not need.
  void endFrame();

 private:
  Log& log_;
  std::shared_ptr<Texture> softDot_;
  std::vector<std::shared_ptr<Texture>> layers_;
  std::size_t layersInUse_ = 0;
};

}  // namespace bw::gl
