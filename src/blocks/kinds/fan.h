#pragma once

#include <deque>
#include <optional>

#include "blocks/block_kind.h"
#include "level/model/block_roles.h"

namespace bw {

// A floor block that makes the movable blocks above it fall upwards. It spins up and down in steps, and keeps only the
// strength and the reach of its air: applying those is the business of level/model/fans.h.
class Fan : public FanBlock {
 public:
  Fan(Attach at, const BlockArgs& args);

  void changeState() override;
  bool isWorking() const override { return working_; }
  void buildAffectedCellsTable(bool recheckAirFlow) override;
  void fixGraphic(const std::vector<Ref<FanBlock>>& fans) override;

  void initBlockInMatrix() override { buildAffectedCellsTable(false); }
  void enterFrameFunctions() override;
  void goneOnPreviousMatrix() override { turnOff(); }
  void reset() override;
  void afterReset() override { buildAffectedCellsTable(false); }

 private:
  void turnOn();
  void turnOff();
  void playFanSound(bool asSwitchingOn);
  void spinUp();
  void spinDown();
  void setGravityRatio(double ratio);
  void updateLiftedBlocks() const;
  void scrollPattern();

  std::string dir_;
  bool initialized_ = false;  // switched on since its creation or the last reset
  bool working_ = false;      // until it has spun down
  // These count frames: up while it is on, and down after it has been switched off.
  int onStep_ = 0;
  std::optional<int> offStep_;

  // The first fan of a run of neighbours draws the whole run; the others draw nothing.
  bool isDrawnByNeighbour_ = false;
  std::deque<Node*> pieces_;  // from the left
};

}  // namespace bw
