/*
 * Shows a panel that asks for one of six numbers to be held for 2.7 seconds, and reports true or
 * false to a callback. ParentLock opens one LockPanel at a time with freshly shuffled numbers; a
 * touch on a number leads to startHold or to shakeAndClose. A full hold, a wrong number and an
 * exit all meet in closeLock, which fades the panel out and then reports. result_ carries the
 * answer through that fade.
 */
#include "navigation/misc/parent_lock.h"

#include <span>
#include <utility>

#include "foundation/common/folders.h"
#include "foundation/common/listeners.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/touch_feedback.h"
#include "foundation/language.h"
#include "foundation/settings.h"
#include "platform/core/concat.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr TransIndex kAlphaSlot{1};
constexpr TransIndex kShakeSlot{2};

constexpr std::array<Vec2, 6> kPositions{{{-337, 75}, {-5, 75}, {327, 75}, {-337, 297}, {-5, 297}, {327, 297}}};
constexpr Ms kHoldTime = 2700ms;
constexpr double kOutsideTolerance = 80;
constexpr double kShakeDistance = 7;
constexpr Color kBlack{0, 0, 0};

Image& addPicture(Group& parent, const std::string& name, double side) {
  return parent.add<Image>(kMiscDir + concat("parentLock/parentLock_", name, ".png"), side, side);
}

}  // namespace

// One opening of the gate. It removes itself once it has reported.
class LockPanel : public Group {
 public:
  // The first six of `numbers` are shown.
  LockPanel(Attach at, const Services& services, std::span<const int> numbers, std::function<void(bool)> returnFunc);

  void onExitTouched();

 private:
  void addCurtainAndCard(const ScreenMetrics& screen);
  void addText(const TextEntry& entry, double atY, double wrapWidth, double fontSize);
  void addExitButton();
  void addNumber(int number, Vec2 place, bool isCorrect);
  void onLockCircleTouched(Node& circle, bool isCorrect, const TouchEvent& event);
  void startHold(Node& circle, TouchId finger);
  void cancelHold();
  void dropFocus();
  void shakeAndClose();
  void closeLock();
  void report();

  std::function<void(bool)> returnFunc_;
  // Null unless the asked number is being held, by `heldBy_`.
  Node* heldCircle_ = nullptr;
  TouchId heldBy_ = 0;
  // Set by the first accepted touch on a number and cleared only by cancelHold. After a wrong
  // number or a full hold it stays set, so no second answer is taken while the panel closes.
  bool touchActive_ = false;
  bool exiting_ = false;
  bool result_ = false;
};

LockPanel::LockPanel(Attach at, const Services& services, std::span<const int> numbers,
                     std::function<void(bool)> returnFunc)
    : Group(at), returnFunc_(std::move(returnFunc)) {
  // If the numbers begin 7, 2, 9 and the index drawn is 2, the text comes from the entry "press 9"
  // and the third place, (327, 75), is the right one. The span must hold at least six numbers.
  const size_t asked = runtime().random().between(0, kPositions.size() - 1);
  setPosition({ScreenMetrics::halfW, ScreenMetrics::halfH});
  addCurtainAndCard(services.screen);
  addText(services.language.getString("grown-up"), -345, 1140, 73);
  addText(services.language.getString(concat("press ", numbers[asked])), -155, 1060, 61);
  addExitButton();
  for (size_t i = 0; i < kPositions.size(); ++i) addNumber(numbers[i], kPositions[i], i == asked);

  alpha = 0;
  gradualAlpha({.obj = *this, .v1 = 1, .dur = 140ms, .transIndex = kAlphaSlot});
}

void LockPanel::addCurtainAndCard(const ScreenMetrics& screen) {
  Rect& backCurtain = add<Rect>(0, 0, screen.screenW + 20, screen.screenH + 20);
  backCurtain.fill = kBlack;
  backCurtain.alpha = 0.7;
  const Node& card = addPicture(*this, "back", 1245);

  // Both listeners return true, so that touches on the curtain do not reach what lies beneath it.
  backCurtain.tap.listen([](const TapEvent&) { return true; });
  backCurtain.touch.listen([this, &card](const TouchEvent& event) {
    const Bounds inside = card.contentBounds();
    // The largest distance past an edge of the card, negative inside it. With the right edge at
    // 1000, a touch at 1060 is 60 beyond and is ignored, while one at 1100 is 100 beyond and
    // closes the panel.
    const double beyond =
        std::max({inside.xMin - event.x, event.x - inside.xMax, inside.yMin - event.y, event.y - inside.yMax});
    if (event.phase == TouchPhase::began && beyond > kOutsideTolerance) onExitTouched();
    return true;
  });
}

void LockPanel::addText(const TextEntry& entry, double atY, double wrapWidth, double fontSize) {
  // custom1 lets a translation adjust its size: 61 with a custom1 of -6 gives 55.
  add<Text>(TextDef{.text = entry.text,
                    .y = atY,
                    .font = "Arial",
                    .fontSize = fontSize + entry.custom1.value_or(0),
                    .width = wrapWidth,
                    .align = TextAlign::center,
                    .fill = kBlack});
}

void LockPanel::addExitButton() {
  constexpr double kSide = 95;
  // The touch area is 209 wide around a picture of 95, which makes the small cross easier to hit.
  constexpr double kHitSide = kSide * 2.2;
  Group& exitButton = add();
  exitButton.setPosition({480, -500});
  Rect& hitArea = exitButton.add<Rect>(0, 0, kHitSide, kHitSide);
  hitArea.isVisible = false;
  hitArea.isHitTestable = true;
  addPicture(exitButton, "exit", kSide);

  addTouchFeedback({.obj = exitButton, .sc = 1.3, .disableTouchesBelow = true});
  exitButton.tap.listen([this](const TapEvent&) {
    onExitTouched();
    return true;
  });
}

void LockPanel::addNumber(int number, Vec2 place, bool isCorrect) {
  Image& circle = addPicture(*this, "circle_select", 165);
  circle.setPosition(place);
  circle.setScale(1.02);
  // The ring stays unseen until it is touched, but must be hit-testable to receive that first
  // touch.
  circle.isVisible = false;
  circle.isHitTestable = true;
  circle.touch.listen([this, &circle, isCorrect](const TouchEvent& event) {
    onLockCircleTouched(circle, isCorrect, event);
    return true;
  });
  addPicture(*this, concat(number), 90).setPosition(place);
}

void LockPanel::onLockCircleTouched(Node& circle, bool isCorrect, const TouchEvent& event) {
  if (event.phase == TouchPhase::began && !touchActive_ && !exiting_) {
    touchActive_ = true;
    circle.isVisible = true;
    result_ = isCorrect;
    isCorrect ? startHold(circle, event.id) : shakeAndClose();
  } else if (event.isRelease() && heldCircle_ && event.id == heldBy_) {
    cancelHold();
  }
}

void LockPanel::startHold(Node& circle, TouchId finger) {
  heldCircle_ = &circle;
  heldBy_ = finger;
  // With the focus set, the circle hears of this finger's release even when it has slid off.
  // Otherwise the hold could run to its end with no finger there.
  runtime().input().setFocus(circle, finger);
  myTimer = after(kHoldTime, [this] { closeLock(); });
  scaleObj({.obj = circle, .sc = 1.7, .dur = 150ms, .ease = Ease::outQuad, .transIndex = kScTransIndex});
}

void LockPanel::cancelHold() {
  // The reference is taken first because dropFocus sets heldCircle_ to null.
  Node& circle = *heldCircle_;
  dropFocus();
  // Left running, the timer would close the panel with result_ still true although the finger was
  // lifted early.
  myTimer.cancel();
  touchActive_ = false;
  const auto hide = [&circle] { circle.isVisible = false; };
  scaleObj({.obj = circle, .sc = 1, .dur = 100ms, .transIndex = kScTransIndex, .func = hide});
}

void LockPanel::dropFocus() {
  if (heldCircle_) runtime().input().releaseFocus(*std::exchange(heldCircle_, nullptr));
}

void LockPanel::shakeAndClose() {
  moveXLoop({.obj = *this,
             .v1 = x + kShakeDistance,
             .v2 = x - kShakeDistance,
             .dur = 30ms,
             .transIndex = kShakeSlot,
             .times = 6,
             .startValue = StartValue::v1,
             .func = [this] { closeLock(); }});
}

// An exit overrules an answer already given: during the fade after a full hold it sets result_ to
// false and starts the fade again, so false is reported.
void LockPanel::onExitTouched() {
  if (exiting_) return;
  exiting_ = true;
  result_ = false;
  closeLock();
}

// The fade and the pause after it share a slot, so a second close replaces the first and only one reports.
void LockPanel::closeLock() {
  // After a full hold the finger is still down and has the focus. Giving it up here also clears
  // heldCircle_, so the later release does not start cancelHold on a closing panel.
  dropFocus();
  // The panel is already at 0 when this second fade begins, so it serves as a 40 ms pause, and the
  // report comes about 160 ms after closing began.
  const auto reportSoon = [this] {
    gradualAlpha({.obj = *this, .v1 = 0, .dur = 40ms, .transIndex = kAlphaSlot, .func = [this] { report(); }});
  };
  gradualAlpha({.obj = *this, .v1 = 0, .dur = 120ms, .transIndex = kAlphaSlot, .func = reportSoon});
}

void LockPanel::report() {
  // The callback is moved out before the call, so it cannot run twice. The panel is removed after
  // it, which means isOpen() is still true inside the callback and a show() from there returns
  // false.
  if (const auto returnFunc = std::exchange(returnFunc_, nullptr)) returnFunc(result_);
  remove();
}

bool ParentLock::show(ParentLockRequest request) {
  // A request made while a panel is open is dropped, and its returnFunc is not called.
  if (isOpen()) return false;
  services_.runtime.random().shuffle(numbers_);
  Group& parent = request.groupToInsert ? *request.groupToInsert : services_.runtime.stage();
  panel_ = parent.add<LockPanel>(services_, numbers_, std::move(request.returnFunc));
  return true;
}

void ParentLock::guard(ParentLockRequest request) {
  if (services_.settings.parentsGate) {
    show(std::move(request));
  } else {
    // With the gate switched off the callback runs before guard returns, whereas a panel reports
    // later.
    request.returnFunc(true);
  }
}

bool ParentLock::isOpen() const {
  return static_cast<bool>(panel_);
}

void ParentLock::onExitTouched() {
  if (panel_) panel_->onExitTouched();
}

}  // namespace bw
