#include "platform/display/gl/frame_record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/display/gl/texture.h"

namespace bw::gl {
namespace {

// Filtering and the rules of rasterising keep within a pixel of a triangle's corners.
constexpr int kMarginPixels = 1;
// Joining takes time that grows as the cube of the boxes; beyond these, as when a camera moves all, they make one.
constexpr std::size_t kMostBoxesToJoin = 128;

bool samePaint(const Vertex& a, const Vertex& b) {
  return a.u == b.u && a.v == b.v && a.color == b.color;
}

// Joins the two boxes whose joining adds the least area, as long as that costs less than drawing both, and then
// until they are few. A piece that moved brings the box where it was and the one where it is, which mostly overlap.
std::vector<PixelBox> join(std::vector<PixelBox> boxes) {
  if (boxes.size() > kMostBoxesToJoin) {
    PixelBox all;
    for (const PixelBox& box : boxes) all = all.with(box);
    return {all};
  }
  while (boxes.size() > 1) {
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    long leastAdded = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const long added = boxes[i].with(boxes[j]).area() - boxes[i].area() - boxes[j].area();
        if (added < leastAdded) leastAdded = added, cheapest = {i, j};
      }
    }
    if (boxes.size() <= FrameRecord::kMostBoxes && leastAdded > FrameRecord::kBoxCostPixels) break;
    boxes[cheapest.first] = boxes[cheapest.first].with(boxes[cheapest.second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
  }
  return boxes;
}

}  // namespace

void FrameRecord::add(const void* from, const Material& material, std::span<const Vertex> triangles,
                      const PixelBox& box, bool isDrawnBetweenTicks) {
  pieces_.push_back({.from = from,
                     .material = material,
                     .isDrawnBetweenTicks = isDrawnBetweenTicks,
                     .first = vertices_.size(),
                     .count = triangles.size(),
                     .box = box});
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void FrameRecord::seal() {
  for (Piece& piece : pieces_) {
    std::size_t index = 0;
    if (piece.material.texture) piece.contents[index] = piece.material.texture->content();
    for (const MaskChain* mask = piece.material.masks.get(); mask; mask = mask->outer.get()) {
      piece.maskRows[index] = mask->fromPixels;
      piece.contents[++index] = mask->texture ? mask->texture->content() : 0;
    }
    piece.shrunk = piece.material.shrunk;
    piece.material = {};
  }
}

FrameRecord::Likeness FrameRecord::compare(const Piece& mine, const FrameRecord& before, const Piece& theirs,
                                           double& largestMove) const {
  // A texture's content is never that of another texture, so it stands for both the texture and its pixels.
  if (mine.count != theirs.count || mine.contents != theirs.contents || mine.shrunk != theirs.shrunk ||
      mine.maskRows != theirs.maskRows) {
    return Likeness::different;
  }
  const auto now = std::span(vertices_).subspan(mine.first, mine.count);
  const auto then = std::span(before.vertices_).subspan(theirs.first, theirs.count);
  double move = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (!samePaint(now[i], then[i])) return Likeness::different;
    move = std::max(move, std::hypot(double{now[i].x} - then[i].x, double{now[i].y} - then[i].y));
  }
  if (move == 0) return Likeness::same;
  if (mine.isDrawnBetweenTicks) largestMove = std::max(largestMove, move);
  return Likeness::moved;
}

FrameRecord::Change FrameRecord::changeFrom(const FrameRecord& before) const {
  Change change;
  change.hasPiecesDrawnBetweenTicks =
      std::ranges::any_of(pieces_, [](const Piece& piece) { return piece.isDrawnBetweenTicks; });
  if (width_ != before.width_ || height_ != before.height_ || width_ <= 0 || height_ <= 0) {
    change.boxes = {{0, 0, width_, height_}};
    return change;
  }
  std::vector<PixelBox> boxes;
  const auto add = [&](const PixelBox& box) {
    if (box.empty()) return;
    boxes.push_back({std::max(box.left - kMarginPixels, 0), std::max(box.top - kMarginPixels, 0),
                     std::min(box.right + kMarginPixels, width_), std::min(box.bottom + kMarginPixels, height_)});
  };
  // Where a piece has come or gone, the pieces after it are found by the node that drew them. One that is found
  // before a piece that it came after has changed places, and so has what lies where both do.
  std::unordered_map<const void*, std::size_t> byNode;
  std::vector<bool> isPaired(before.pieces_.size());
  std::size_t lastPartner = 0;
  for (std::size_t index = 0; index < pieces_.size(); ++index) {
    const Piece& mine = pieces_[index];
    std::size_t partner = index;
    if (index >= before.pieces_.size() || before.pieces_[index].from != mine.from || isPaired[index]) {
      if (byNode.empty()) {
        for (std::size_t theirs = before.pieces_.size(); theirs-- > 0;) byNode[before.pieces_[theirs].from] = theirs;
      }
      const auto found = byNode.find(mine.from);
      if (found == byNode.end() || isPaired[found->second]) {
        add(mine.box);
        continue;
      }
      partner = found->second;
    }
    isPaired[partner] = true;
    const Piece& theirs = before.pieces_[partner];
    const bool inOrder = partner >= lastPartner;
    lastPartner = std::max(lastPartner, partner);
    if (compare(mine, before, theirs, change.largestMove) == Likeness::same && inOrder) continue;
    add(mine.box);
    add(theirs.box);
  }
  for (std::size_t theirs = 0; theirs < before.pieces_.size(); ++theirs) {
    if (!isPaired[theirs]) add(before.pieces_[theirs].box);
  }
  change.boxes = join(std::move(boxes));
  long area = 0;
  PixelBox all;
  for (const PixelBox& box : change.boxes) area += box.area(), all = all.with(box);
  if (area > kMostShareInBoxes * width_ * height_) change.boxes = {all};
  return change;
}

}  // namespace bw::gl
