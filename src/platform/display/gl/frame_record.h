#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/display/gl/batcher.h"
#include "platform/display/gl/pipeline.h"

namespace bw::gl {

// What one frame drew on the screen, piece by piece in the order of drawing, so that the next frame can tell whether
// it would look any different. Two frames of the same pieces, drawn from textures that hold the same pixels, are the
// same picture.
class FrameRecord {
 public:
  struct Change {
    bool isChanged = false;
    // How far, in pixels, a corner of a piece moved when nothing else about it changed.
    double largestMove = 0;
  };

  // An empty record stands for a screen of unknown pixels, from which every frame differs.
  FrameRecord() = default;
  FrameRecord(int width, int height) : width_(width), height_(height) {}

  // `from` is the node that drew it, by which pieces of two frames are paired to tell how far they moved.
  void add(const void* from, const Material& material, std::span<const Vertex> triangles);
  // Notes what the textures hold now. Call once the frame is complete, as drawing it may write to them. Until then
  // the record keeps the textures; after, it holds none, so that they go with what draws them.
  void seal();

  Change changeFrom(const FrameRecord& before) const;

 private:
  // What the picture's texture and then the masks', from the innermost, hold; 0 for none.
  using Contents = std::array<std::uint64_t, 1 + Pipeline::kMaxMasks>;
  using MaskRows = std::array<std::array<float, 6>, Pipeline::kMaxMasks>;

  struct Piece {
    const void* from = nullptr;
    Material material;  // until sealed
    bool shrunk = false;
    Contents contents{};
    MaskRows maskRows{};
    std::size_t first = 0;
    std::size_t count = 0;
  };

  enum class Likeness { same, moved, different };
  Likeness compare(const Piece& mine, const FrameRecord& before, const Piece& theirs, double& largestMove) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Piece> pieces_;
  std::vector<Vertex> vertices_;
};

}  // namespace bw::gl
