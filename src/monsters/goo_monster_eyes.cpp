#include "monsters/goo_monster_eyes.h"

#include <algorithm>

#include "foundation/common/folders.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kOpenMaskY = -80;
constexpr double kDrowsyMaskY = -35;
constexpr double kClosedMaskY = 0;
constexpr double kLidStep = 50;
constexpr Ms kLidStepTime = 30ms;
constexpr Ms kShutTime = 60ms;

// In the deep violet that stands for black in all the pictures.
void addDarkDisc(Group& group) {
  group.add<Circle>(0, 0, 32).fill = convertColorFrom255(42, 26, 85);
}

// Returns the iris.
Node& addEyeball(Group& eyes, const SheetPtr& sheet) {
  addDarkDisc(eyes);
  eyes.add<Sprite>(sheet, "white_eye");
  return eyes.add<Sprite>(sheet, "black_iris");
}

}  // namespace

GooMonsterEyes::GooMonsterEyes(Attach at, const SheetPtr& bodySheet)
    : Group(at), gaze_(*this, {.irises = {{addEyeball(*this, bodySheet), 28}}}), lid_(add()) {
  addDarkDisc(lid_);
  lid_.setMask(kBlocksDir + "gooMonster/eye_mask.jpg");
  lid_.mask.y = kOpenMaskY;
}

void GooMonsterEyes::wake() {
  gaze_.updateIrisProperties({.minYApplyNil = true});
  blink();
  look();
}

void GooMonsterEyes::close() {
  // A lid caught in the middle of a blink is already past its place.
  lid_.mask.y = std::min(lid_.mask.y, kDrowsyMaskY);
  moveLid(kDrowsyMaskY, [this] {
    gaze_.updateIrisProperties({.minY = 6});
    look();
  });
}

void GooMonsterEyes::blink() {
  const auto rest = [this] { myTimer = after(Ms(runtime().random().between(1500, 5000)), [this] { blink(); }); };
  moveLid(kClosedMaskY, [this, rest] { myTimer = after(kShutTime, [this, rest] { moveLid(kOpenMaskY, rest); }); });
}

// A step at a time, each started by the one before, so that every step is drawn for a tick.
void GooMonsterEyes::moveLid(double maskY, Callback then) {
  myTimer = after(kLidStepTime, [this, maskY, then = std::move(then)] {
    double& y = lid_.mask.y;
    if (y == maskY) return then();
    y = std::clamp(maskY, y - kLidStep, y + kLidStep);
    moveLid(maskY, then);
  });
}

}  // namespace bw
