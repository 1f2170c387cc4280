#pragma once

#include "level/model/cell.h"
#include "platform/display/group.h"
#include "platform/display/sprite.h"

namespace bw {

// The crate's turning head and the two lights that show what it is doing: green at rest, red while it looks, and
// blinking while it spins. Sides are the robot's own; every look or spin ends at rest.
class RobotHead : public Group {
 public:
  RobotHead(Attach at, const SheetPtr& sheet);

  bool isResting() const;
  bool isSpinning() const;
  const std::string& sequence() const { return head_.sequence(); }
  bool isGreenOn() const { return greenLed_.isVisible; }

  // Both tell whether they started something: what is running already is not restarted.
  bool look(Side side);
  bool spin(Side side);
  void rest();
  void blinkLeds(int times = Timers::kForever);

 private:
  bool isLooking() const;
  bool start(std::string_view name);
  void onHeadEvent(const SpriteEvent& event);
  void showLed(bool green);

  Sprite& greenLed_;
  Sprite& redLed_;
  Sprite& head_;
};

}  // namespace bw
