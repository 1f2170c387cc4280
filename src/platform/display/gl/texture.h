#pragma once

#include <cstdint>

namespace bw {
struct Bitmap;
}

namespace bw::gl {

// Premultiplied pixels on the graphics card. Needs a current context for its whole life.
class Texture {
 public:
  // The content is undefined until it is written or drawn into.
  Texture(int width, int height);
  explicit Texture(const Bitmap& bitmap);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // Those made and not yet freed.
  static int liveCount() { return liveCount_; }
  // The longest side that the graphics card accepts.
  static int maxSide();

  int width() const { return width_; }
  int height() const { return height_; }
  unsigned id() const { return id_; }
  // Differs for every texture and after every change to its pixels, so that a frame can tell that a picture drawn
  // from it would now look otherwise.
  std::uint64_t content() const { return content_; }

  void write(const Bitmap& bitmap, int x = 0, int y = 0);
  // Call after drawing into it.
  void markDrawn() { content_ = ++lastContent_; }

  // `shrunk` samples reduced copies, which costs time but keeps a much reduced picture from sparkling.
  void bind(int unit, bool shrunk = false);

 private:
  static inline int liveCount_ = 0;
  static inline std::uint64_t lastContent_ = 0;

  unsigned id_ = 0;
  int width_;
  int height_;
  bool reductionsCurrent_ = false;
  bool samplesReductions_ = false;
  std::uint64_t content_ = ++lastContent_;
};

}  // namespace bw::gl
