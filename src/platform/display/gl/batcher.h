#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

namespace bw::gl {

class Texture;

// A corner of a triangle: its place in pixels from the top left, its place in the texture, its premultiplied colour.
// Additive blending is a colour with alpha 0, so it needs no state of its own.
struct Vertex {
  float x, y;
  float u, v;
  std::array<float, 4> color;
};

// One mask in force, linked to those of the groups around it.
struct MaskChain {
  std::shared_ptr<Texture> texture;
  // Two rows that take (x, y, 1) in pixels to the mask's texture coordinates.
  std::array<float, 6> fromPixels;
  std::shared_ptr<const MaskChain> outer;
  int length = 1;
};

// All that two triangles must share to be drawn in one call.
struct Material {
  // Null for plain colour.
  std::shared_ptr<Texture> texture;
  bool shrunk = false;
  std::shared_ptr<const MaskChain> masks;

  bool operator==(const Material&) const = default;
};

// A rectangle of whole pixels; right and bottom are exclusive.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return left >= right || top >= bottom; }
  long area() const { return empty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
  bool overlaps(const PixelBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  // The smallest box that holds both.
  PixelBox with(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

// Sorts the triangles of one render target into as few draw calls as it can. A piece joins an earlier batch of its
// material whenever nothing added since lies under it, so the picture is that of drawing in order.
class Batcher {
 public:
  struct Batch {
    Material material;
    std::vector<Vertex> triangles;
    // Encloses the triangles.
    PixelBox box;
  };

  Batcher(int width, int height);

  // `isOneQuad` says that the triangles do not overlap each other.
  void add(const Material& material, std::span<const Vertex> triangles, bool isOneQuad = false);

  const std::vector<Batch>& batches() const { return batches_; }
  // Encloses everything added.
  PixelBox covered() const { return covered_; }
  // The box of these triangles within the target.
  PixelBox enclose(std::span<const Vertex> triangles) const;
  // Whether a pixel may have been drawn twice, judged by the coarse grid.
  bool hasOverlaps() const { return hasOverlaps_; }
  // Boxes that do not overlap and together hold everything added, closer to its shape than covered() is.
  std::vector<PixelBox> coveredBoxes() const;

 private:
  int batchFor(const Material& material, int earliest);

  int width_;
  int height_;
  int columns_;
  // For each cell of a coarse grid, the last batch that draws there, and whether any does.
  std::vector<int> lastBatchAt_;
  std::vector<bool> isCellCovered_;
  std::vector<Batch> batches_;
  PixelBox covered_;
  bool hasOverlaps_ = false;
};

}  // namespace bw::gl
