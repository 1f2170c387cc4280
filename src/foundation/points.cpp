/*
 * Shows the currency counters in a row and animates their changes. updatePoints hands a new total
 * to one counter, which counts towards it in timed steps. Once it settles it calls back, and
 * PointsDisplay slides the counters to its left, and the balloon, to fit the new width. Layout
 * works from target positions and not from where the nodes are, so a slide still under way does
 * not disturb the next one.
 */
#include "foundation/points.h"

#include <algorithm>

#include "foundation/common/balloon.h"
#include "foundation/common/geometry.h"
#include "foundation/common/measures.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "foundation/profiles/user_profiles.h"
#include "platform/display/text.h"

namespace bw {
namespace {

struct Icon {
  const char* file;
  double side;
  double scale;
};

// In the order of Currency.
constexpr std::array<Icon, kCurrencies.size()> kIcons{{
    {"star_small.png", 86, 1.1},
    {"heart_small.png", 77, 1.1},
    {"bubble_point_for_interface.png", 121, 0.88},
}};

constexpr double kFontSize = 62;
constexpr double kNumberGap = 30;
constexpr double kCounterGap = 80;
constexpr double kBalloonGap = 120;

// Going from 100 to 107 shows 102, 104, 106 and 107; going from 100 to 88 shows 95, 90 and 88.
constexpr int kStepUp = 2;
constexpr int kStepDown = 5;
constexpr Ms kCountPeriod = 10ms;
constexpr Ms kLayoutTime = 250ms;
constexpr Ms kFadeTime = 200ms;

void slideTo(Node& node, double x, Ms time) {
  moveXY({.obj = node, .x = x, .dur = time, .ease = Ease::outQuad, .transIndex = kMoveTransIndex});
}

}  // namespace

CurrencyCounter::CurrencyCounter(Attach at, const Services& services, Currency kind, Callback onSettled)
    : Group(at), onSettled_(std::move(onSettled)), curNum_(services.profiles.bubblesWonNum(kind)), shown_(curNum_) {
  const Icon& look = kIcons[static_cast<int>(kind)];
  auto& icon = add<Image>(kCImgDir + look.file, look.side, look.side);
  icon.anchorX = 1;
  icon.setScale(look.scale);

  myText_ = &add<Text>(TextDef{.text = std::to_string(shown_),
                               .x = -ws(icon) - kNumberGap,
                               .font = services.language.fontsStyle1().bold,
                               .fontSize = kFontSize});
  myText_->anchorX = 1;
}

void CurrencyCounter::countTo(int total) {
  // Asking again for the same total leaves a running count undisturbed.
  if (total == curNum_) return;
  // curNum_ still holds the previous total here, so the new count starts from that number.
  showNumber(curNum_);
  curNum_ = total;
  scheduleStep();
}

// Each step is a delay of its own, started by the one before: a delay started in a callback waits for the next tick,
// so every number of the count is drawn, where a repeating timer would take several steps in one tick.
void CurrencyCounter::scheduleStep() {
  myTimer = after(kCountPeriod, [this] { countStep(); });
}

void CurrencyCounter::showNumber(int number) {
  shown_ = number;
  myText_->setText(std::to_string(number));
}

void CurrencyCounter::countStep() {
  showNumber(shown_ + std::clamp(curNum_ - shown_, -kStepDown, kStepUp));
  // onSettled_ is held back until the last step, when the text has its final width, which the
  // layout measures.
  if (shown_ != curNum_) return scheduleStep();
  onSettled_();
}

PointsDisplay::PointsDisplay(Attach at, const Services& services, const PointsDef& def)
    : Group(at), leftmostShown_(def.noBubbles ? Currency::heart : Currency::e) {
  setPosition({def.x.value_or(services.screen.rightEdge - 100), def.y.value_or(services.screen.topEdge + 80)});
  if (def.background) {
    Image& balloon = addBalloon(*this);
    balloon.anchorX = 0.02;
    balloon.alpha = 0.85;
    balloon.fill = convertColorFrom255(77, 30, 115);
    balloon_ = &balloon;
  }
  for (const Currency kind : kCurrencies) {
    auto& counter = add<CurrencyCounter>(services, kind, [this, kind] { layOutLeftOf(kind, kLayoutTime); });
    // Relies on the enum's order: with `noBubbles` the last currency lies beyond `heart` and is
    // hidden. It still counts and takes its place in the row.
    counter.isVisible = kind <= leftmostShown_;
    counters_[static_cast<int>(kind)] = &counter;
  }
  // Lays out the whole row, as all the others stand left of the star. The star's own target stays
  // 0.
  layOutLeftOf(Currency::star, 1ms);
}

bool PointsDisplay::updatePoints(Currency kind, int num) {
  if (num < 0) return false;
  counters_[static_cast<int>(kind)]->countTo(num);
  return true;
}

void PointsDisplay::show() {
  // Shares its slot with hide, so the later of two calls replaces the fade of the earlier one.
  gradualAlpha({.obj = this, .v1 = 1, .dur = kFadeTime, .transIndex = alphaTransIndex});
}

void PointsDisplay::hide() {
  gradualAlpha({.obj = this, .v1 = 0, .dur = kFadeTime, .transIndex = alphaTransIndex});
}

void PointsDisplay::layOutLeftOf(Currency changed, Ms time) {
  // Goes from right to left, since each target is taken from the neighbour set just before. With a
  // star 200 wide the heart goes to -280; with a heart 150 wide the next goes to -510.
  for (int index = static_cast<int>(changed) + 1; index < std::ssize(counters_); ++index) {
    targetX_[index] = leftEdgeOf(kCurrencies[index - 1]) - kCounterGap;
    slideTo(*counters_[index], targetX_[index], time);
  }
  if (balloon_) slideTo(*balloon_, leftEdgeOf(leftmostShown_) - kBalloonGap, time);
}

double PointsDisplay::leftEdgeOf(Currency kind) const {
  // Uses the target and not the node's x, which is still changing during a slide.
  return targetX_[static_cast<int>(kind)] - counter(kind).width();
}

}  // namespace bw
