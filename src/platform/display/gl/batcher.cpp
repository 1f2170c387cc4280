/*
 * Gathers triangles into batches by material while keeping the result of drawing them in order. A
 * coarse grid over the target remembers which batch last drew in each cell; a new piece may join
 * that batch or a later one, but none before it. The same grid tells whether pieces may overlap
 * and yields the boxes that hold what was drawn. Cells are judged by bounding boxes, so a doubt
 * costs an extra batch, never a wrong order.
 */
#include "platform/display/gl/batcher.h"

#include <algorithm>
#include <cmath>

namespace bw::gl {
namespace {

constexpr int kCellPixels = 8;

// Rounds up, so a partly used cell counts: 17 pixels need 3 cells.
int cellsFor(int pixels) {
  return (pixels + kCellPixels - 1) / kCellPixels;
}

}  // namespace

Batcher::Batcher(int width, int height)
    : width_(width),
      height_(height),
      columns_(cellsFor(width)),
      lastBatchAt_(static_cast<std::size_t>(columns_) * cellsFor(height)),
      isCellCovered_(lastBatchAt_.size()) {}

void Batcher::add(const Material& material, std::span<const Vertex> triangles, bool isOneQuad) {
  const PixelBox box = enclose(triangles);
  if (box.empty()) return;
  covered_ = covered_.with(box);

  // Visits the cells under the box, a row at a time. Its end is exclusive: pixels 3 to 10 touch
  // cells 0 and 1.
  const auto eachRow = [&](auto& grid, auto visit) {
    for (int row = box.top / kCellPixels; row < cellsFor(box.bottom); ++row) {
      const auto cells = grid.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
      visit(cells + box.left / kCellPixels, cells + cellsFor(box.right));
    }
  };
  // The piece must not go under anything already drawn in its cells, so the latest batch among
  // them is the first it may join. Untouched cells hold 0, which allows any batch.
  int earliest = 0;
  eachRow(lastBatchAt_, [&](auto first, auto last) { earliest = std::max(earliest, *std::max_element(first, last)); });
  const int index = batchFor(material, earliest);
  eachRow(lastBatchAt_, [&](auto first, auto last) { std::fill(first, last, index); });
  hasOverlaps_ = hasOverlaps_ || !isOneQuad;
  // Two pieces that merely share a cell count as overlapping. A piece that is not one quad counts
  // at once, since its own triangles may cross.
  eachRow(isCellCovered_, [&](auto first, auto last) {
    hasOverlaps_ = hasOverlaps_ || std::find(first, last, true) != last;
    std::fill(first, last, true);
  });

  Batch& batch = batches_[index];
  batch.triangles.insert(batch.triangles.end(), triangles.begin(), triangles.end());
  batch.box = batch.box.with(box);
}

// Runs of covered cells along each row, each run joined to the box above it when they span the same columns.
std::vector<PixelBox> Batcher::coveredBoxes() const {
  std::vector<PixelBox> boxes;
  std::vector<std::size_t> above;  // boxes that end at the row above, by their run's place in it
  // A target of no width has no columns, and the `max` avoids dividing by zero.
  const int rows = static_cast<int>(isCellCovered_.size()) / std::max(columns_, 1);
  for (int row = 0; row < rows; ++row) {
    std::vector<std::size_t> here;
    const auto cells = isCellCovered_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
    for (int column = 0; column < columns_;) {
      if (!cells[column]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns_ && cells[column]) ++column;
      // The last cells may stick out of the target, so the run is cut to its size.
      const PixelBox run{start * kCellPixels, row * kCellPixels, std::min(column * kCellPixels, width_),
                         std::min((row + 1) * kCellPixels, height_)};
      const auto joined = std::ranges::find_if(
          above, [&](std::size_t index) { return boxes[index].left == run.left && boxes[index].right == run.right; });
      if (joined != above.end()) {
        boxes[*joined].bottom = run.bottom;
        here.push_back(*joined);
      } else {
        here.push_back(boxes.size());
        boxes.push_back(run);
      }
    }
    above = std::move(here);
  }
  return boxes;
}

PixelBox Batcher::enclose(std::span<const Vertex> triangles) const {
  const auto width = static_cast<float>(width_);
  const auto height = static_cast<float>(height_);
  // Starting inside out makes the box empty when there are no triangles.
  float left = width, top = height, right = 0, bottom = 0;
  for (const Vertex& vertex : triangles) {
    left = std::min(left, vertex.x);
    top = std::min(top, vertex.y);
    right = std::max(right, vertex.x);
    bottom = std::max(bottom, vertex.y);
  }
  // Rounds outwards, so that partly touched pixels are inside: 3.2 to 9.6 becomes 3 to 10.
  return {static_cast<int>(std::max(left, 0.0F)), static_cast<int>(std::max(top, 0.0F)),
          static_cast<int>(std::ceil(std::min(right, width))), static_cast<int>(std::ceil(std::min(bottom, height)))};
}

int Batcher::batchFor(const Material& material, int earliest) {
  const int count = static_cast<int>(batches_.size());
  // The earliest batch itself will do, as new triangles are appended and so drawn after those it
  // holds.
  for (int index = earliest; index < count; ++index) {
    if (batches_[index].material == material) return index;
  }
  batches_.push_back({.material = material});
  return count;
}

}  // namespace bw::gl
