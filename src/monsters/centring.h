#pragma once

#include <optional>

#include "level/model/block_roles.h"

namespace bw {

// Glides a monster to the middle of its column, and gives up when a neighbour keeps getting in the way.
class Centring {
 public:
  explicit Centring(Block& block) : block_(block) {}

  void toCell(const CenterOptions& options);
  // Also forgets the blocked attempts.
  void stop();
  // For every contact that begins: a block in the way ends the glide.
  void noteContact(Node& other);

 private:
  void cancelGlide();

  Block& block_;
  std::optional<Side> adjusting_;
  int failAdjusting_ = 0;
};

}  // namespace bw
