#pragma once

#include <vector>

#include "blocks/block_kind.h"
#include "foundation/common/random_table.h"
#include "level/model/block_roles.h"
#include "platform/display/pictures.h"

namespace bw {

// Solid ground until a cheese monster bites it. One request eats the whole piece, in three steps from one side.
class Cheese : public CheeseBlock {
 public:
  Cheese(Attach at, const BlockArgs& args);

  bool freeToBite() const { return freeToBite_; }
  // `side` faces the eater; a cheese cannot be eaten from below, which counts as from the top.
  void getBite(Side side = Side::top);
  // Leaves the ragged remains of an eaten neighbour along one edge.
  void getSmallBite(Side edge);

  bool isEatenOnTop() const override;
  void reset() override;

 private:
  void biteStep(Side side);
  void showBiteMask(int bite, Side side);
  void markNeighbourCheeses(Side bitten);
  void leavePlay();
  void spawnCrumbs(int step);
  void amuseCharacter();

  SheetPtr sheet_;
  Node& image_;
  Group& smallBites_;
  std::vector<Side> bites_;
  bool freeToBite_ = true;
  RandomTable<> randTableBites_;
};

// The first cheese in play in that cell, or null.
Cheese* cheeseAt(const CommonLevel& level, Cell cell);

}  // namespace bw
