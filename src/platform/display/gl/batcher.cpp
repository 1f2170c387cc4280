#include "platform/display/gl/batcher.h"

#include <algorithm>
#include <cmath>

namespace bw::gl {
namespace {

constexpr int kCellPixels = 8;

int cellsFor(int pixels) {
  return (pixels + kCellPixels - 1) / kCellPixels;
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

Batcher::Batcher(int width, int height)
    : width_(width),
      height_(height),
      columns_(cellsFor(width)),
      lastBatchAt_(static_cast<std::size_t>(columns_) * cellsFor(height)) {}

void Batcher::add(const Material& material, std::span<const Vertex> triangles) {
  const PixelBox box = enclose(triangles);
  if (box.empty()) return;
  covered_ = unite(covered_, box);

  const auto eachRow = [&](auto visit) {
    for (int row = box.top / kCellPixels; row < cellsFor(box.bottom); ++row) {
      const auto cells = lastBatchAt_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
      visit(cells + box.left / kCellPixels, cells + cellsFor(box.right));
    }
  };
  int earliest = 0;
  eachRow([&](auto first, auto last) { earliest = std::max(earliest, *std::max_element(first, last)); });
  const int index = batchFor(material, earliest);
  eachRow([&](auto first, auto last) { std::fill(first, last, index); });

  std::vector<Vertex>& target = batches_[index].triangles;
  target.insert(target.end(), triangles.begin(), triangles.end());
}

PixelBox Batcher::enclose(std::span<const Vertex> triangles) const {
  const auto width = static_cast<float>(width_);
  const auto height = static_cast<float>(height_);
  float left = width, top = height, right = 0, bottom = 0;
  for (const Vertex& vertex : triangles) {
    left = std::min(left, vertex.x);
    top = std::min(top, vertex.y);
    right = std::max(right, vertex.x);
    bottom = std::max(bottom, vertex.y);
  }
  return {static_cast<int>(std::max(left, 0.0F)), static_cast<int>(std::max(top, 0.0F)),
          static_cast<int>(std::ceil(std::min(right, width))), static_cast<int>(std::ceil(std::min(bottom, height)))};
}

int Batcher::batchFor(const Material& material, int earliest) {
  const int count = static_cast<int>(batches_.size());
  for (int index = earliest; index < count; ++index) {
    if (batches_[index].material == material) return index;
  }
  batches_.push_back({.material = material});
  return count;
}

}  // namespace bw::gl
