#pragma once

#include "blocks/block_kind.h"
#include "blocks/kinds/plasma_band.h"
#include "level/model/block_roles.h"

namespace bw {

class CaptureBubble;

// A band of plasma across a cell. While it is on, whatever touches it is carried off in a bubble and comes back only
// with a reset.
class PlasmaField : public PlasmaBlock {
 public:
  PlasmaField(Attach at, const BlockArgs& args);

  void changeState() override;

  void initBlockInMatrix() override;
  void goneOnPreviousMatrix() override;
  void reset() override;
  void destroy() override { removeBubbles(); }

 private:
  void switchTo(bool on, PlasmaBand::Change change);
  void playPlasmaSound();
  void captureIntoBubble(Block& touched);
  void takeOutOfPlay(Block& block, CaptureBubble& bubble);
  void alarmCharacter();
  void removeBubbles();

  PlasmaBand& band_;
  double switchVolume_;
  std::vector<Ref<Node>> bubbles_;
};

}  // namespace bw
