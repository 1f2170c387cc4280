#include "platform/display/gl/frame_record.h"

#include <algorithm>
#include <cmath>

#include "platform/display/gl/texture.h"

namespace bw::gl {
namespace {

bool samePaint(const Vertex& a, const Vertex& b) {
  return a.u == b.u && a.v == b.v && a.color == b.color;
}

}  // namespace

void FrameRecord::add(const void* from, const Material& material, std::span<const Vertex> triangles) {
  pieces_.push_back({.from = from, .material = material, .first = vertices_.size(), .count = triangles.size()});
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
  largestMove = std::max(largestMove, move);
  return Likeness::moved;
}

FrameRecord::Change FrameRecord::changeFrom(const FrameRecord& before) const {
  if (width_ != before.width_ || height_ != before.height_ || width_ <= 0) return {.isChanged = true};
  Change change{.isChanged = pieces_.size() != before.pieces_.size()};
  // Where a piece has come or gone, the pieces after it are found by the node that drew them.
  std::unordered_map<const void*, std::size_t> byNode;
  for (std::size_t index = 0; index < pieces_.size(); ++index) {
    const Piece& mine = pieces_[index];
    std::size_t partner = index;
    if (index >= before.pieces_.size() || before.pieces_[index].from != mine.from) {
      change.isChanged = true;
      if (byNode.empty()) {
        for (std::size_t theirs = before.pieces_.size(); theirs-- > 0;) byNode[before.pieces_[theirs].from] = theirs;
      }
      const auto found = byNode.find(mine.from);
      if (found == byNode.end()) continue;
      partner = found->second;
    }
    if (compare(mine, before, before.pieces_[partner], change.largestMove) != Likeness::same) change.isChanged = true;
  }
  return change;
}

}  // namespace bw::gl
