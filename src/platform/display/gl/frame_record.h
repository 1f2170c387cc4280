#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/gl/batcher.h"
#include "platform/display/gl/pipeline.h"

namespace bw::gl {

// What one frame drew on the screen, piece by piece in the order of drawing, so that the next frame can tell which
// pixels it would change. A pixel that only pieces alike in both frames cover, in the same order, comes out the same.
class FrameRecord {
 public:
  // Drawing a box again costs a pass over the batches that reach it, so a few large boxes beat many small ones, and
  // one box beats boxes that cover much of the screen.
  static constexpr std::size_t kMostBoxes = 6;
  static constexpr double kMostShareInBoxes = 0.4;
  // What a box costs beside its pixels, in pixels: the pass over the batches. Two boxes that overlap, or lie close,
  // are drawn as one where that costs less, so that no pixel is drawn twice.
  static constexpr long kBoxCostPixels = 4096;

  struct Change {
    // They hold every pixel that may differ, and may overlap. None when the two pictures are the same.
    std::vector<PixelBox> boxes;
    // How far, in pixels, a corner of a piece that is drawn between ticks moved when nothing else about it changed.
    double largestMove = 0;
    // Whether the newer picture holds any piece drawn between ticks.
    bool hasPiecesDrawnBetweenTicks = false;
  };

  // An empty record stands for a screen of unknown pixels, from which every frame differs everywhere.
  FrameRecord() = default;
  FrameRecord(int width, int height) : width_(width), height_(height) {}

  // `from` is the node that drew it, by which the pieces of two frames are paired. Only the moves of pieces
  // `isDrawnBetweenTicks` count in the change's largest move.
  void add(const void* from, const Material& material, std::span<const Vertex> triangles, const PixelBox& box,
           bool isDrawnBetweenTicks = false);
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
    bool isDrawnBetweenTicks = false;
    Contents contents{};
    MaskRows maskRows{};
    std::size_t first = 0;
    std::size_t count = 0;
    PixelBox box;
  };

  enum class Likeness { same, moved, different };
  Likeness compare(const Piece& mine, const FrameRecord& before, const Piece& theirs, double& largestMove) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Piece> pieces_;
  std::vector<Vertex> vertices_;
};

}  // namespace bw::gl
