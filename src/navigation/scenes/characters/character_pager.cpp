/*
 * Lays out the character icons on pages side by side and moves the whole group along x to bring a
 * page into view. Turns by code and the end of a drag both go through gotoPage, which stops what
 * is running, clamps the page, moves the group and reports the page through onPage. A finger
 * passes through touchBegan, touchMoved and touchEnd, where the distance dragged picks the page.
 * onPage must be set before the first gotoPage, which calls it unchecked.
 */
#include "navigation/scenes/characters/character_pager.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/lists.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/settings.h"
#include "platform/display/shapes.h"

namespace bw {
namespace {

constexpr double kExtraWidthForFourColumns = 670;
constexpr double kRowOffset = 320;
constexpr double kGapPerMargin = 0.6;

constexpr Ms kScrollTime = 2000ms;
constexpr double kVisibleDrag = 30;
constexpr double kVisibleScroll = 20;
// A drag that ends with a step this long is a flick, and turns the page sooner.
constexpr double kFlickStep = 20;
constexpr double kFlickThreshold = 200;
constexpr double kDragThreshold = 300;

}  // namespace

CharacterPager::CharacterPager(Attach at, const IconContext& context)
    : Group(at), Draggable(static_cast<Node&>(*this)), screen_(context.services.screen) {
  scrollAxis = Axis::x;
  // It travels as a camera does, under the finger or gliding a page at a time.
  isDrawnBetweenTicks = true;
  Rect& touchArea = add<Rect>(0, 0, 0, 0);
  // The icons come before the sizing, because pageCount() counts the pages this call fills. The
  // touch area was added first so that it lies behind them.
  buildCharacterIcons(context, add());
  touchArea.setSize({pageCount() * screen_.screenW, screen_.screenH});
  touchArea.setAnchor(0, 0);
  touchArea.alpha = 0;
  touchArea.isHitTestable = true;
  touch.setHandler([this](const TouchEvent& event) { return onTouch(event); });
}

void CharacterPager::buildCharacterIcons(const IconContext& context, Group& charIcons) {
  const int columns = screen_.screenW - screen_.fullW > kExtraWidthForFourColumns ? 4 : 3;
  const std::vector<CharacterId> owned = context.services.profiles.charsUnlocked();
  for (const CharacterId id : context.services.settings.getCharIdsInOrder()) {
    // Read before the icon is added, so it counts from 0. With 3 columns the seventh icon gets 6 %
    // 6 = 0 and opens page 2.
    const int slot = charIcons.numChildren() % (2 * columns);
    if (slot == 0) charsInPage_.emplace_back();
    const IconDef def{
        .id = id, .unlocked = existsInTable(owned, id), .inTopRow = slot < columns, .pageNum = pageCount()};
    auto& icon = charIcons.add<CharacterIcon>(context, def);
    charsInPage_.back().push_back(&icon);

    const double side = icon.frameWidth();
    // Solves columns * side + 2 margins + (columns - 1) gaps = screenW, each gap being 0.6 of a
    // margin. With 3 icons of 250 on a width of 1024, the margin is 274 / 3.2 = 85.6 and the gap
    // 51.4.
    const double margin = (screen_.screenW - columns * side) / (kGapPerMargin * (columns - 1) + 2);
    const double firstX = (def.pageNum - 1) * screen_.screenW + margin + side / 2;
    icon.x = firstX + (slot % columns) * (side + kGapPerMargin * margin);
    icon.y = screen_.halfH + (def.inTopRow ? -kRowOffset : kRowOffset);
  }
}

// Higher pages need a smaller x: with leftEdge 0 and screenW 1024, page 3 rests at -2048.
double CharacterPager::xOfPage(int page) const {
  return screen_.leftEdge - (page - 1) * screen_.screenW;
}

void CharacterPager::gotoPage(int page, PagerTurn turn) {
  forceStopTouch();
  releaseIcons();
  cancelTrans(*this, kMoveXTransIndex);
  myTimer.cancel();

  page = std::clamp(page, 1, pageCount());
  if (page != currentPage_) closePanelsOf(currentPage_);
  currentPage_ = page;

  const double targetX = xOfPage(page);
  if (turn.instant) {
    x = targetX;
  } else {
    if (std::abs(x - targetX) > kVisibleScroll) onScroll();
    moveXY({.obj = *this, .x = targetX, .dur = kScrollTime, .ease = Ease::outExpo, .transIndex = kMoveXTransIndex});
  }
  // An instant turn waits as well; with the default ratio the callback is due after 2000 * 0.35 =
  // 700 ms.
  if (turn.onComplete) myTimer = after(kScrollTime * turn.onCompleteRatio, std::move(turn.onComplete));
  onPage(page);
}

void CharacterPager::closePanelsOf(int page) {
  for (CharacterIcon* icon : charsInPage(page)) icon->closePanel();
}

void CharacterPager::fadeOut(Ms delay, Ms dur) {
  // A hint's pulse must not replace the shrinking of an icon.
  myTimer.cancel();
  gradualAlpha({.obj = *this, .v1 = 0, .dur = dur, .del = delay, .transIndex = kAlphaTransIndex});
}

// The arrows and the dots lie behind the pager, so it lets every touch through.
bool CharacterPager::onTouch(const TouchEvent& event) {
  if (event.isRelease()) releaseIcons();
  if (pageCount() > 1) onTouchDragSimple(event, {.xMin = xOfPage(pageCount()), .xMax = xOfPage(1)});
  return false;
}

void CharacterPager::releaseIcons() {
  for (const auto& page : charsInPage_) {
    for (CharacterIcon* icon : page) icon->releasePress();
  }
}

void CharacterPager::touchBegan(Vec2 /*finger*/) {
  myTimer.cancel();
  dragStartX_ = x;
  scrollReported_ = false;
}

void CharacterPager::touchMoved(Vec2 /*finger*/) {
  if (scrollReported_ || std::abs(x - dragStartX_) <= kVisibleDrag) return;
  scrollReported_ = true;
  onScroll();
}

void CharacterPager::touchEnd(TouchEnd /*end*/) {
  // A drag of -250 that ends slowly stays within 300 and glides back, while a last step of 25
  // lowers the limit to 200 and turns to the next page.
  const double threshold = std::abs(dragMoveX()) < kFlickStep ? kDragThreshold : kFlickThreshold;
  const double dragged = x - dragStartX_;
  const int step = dragged < 0 ? 1 : -1;
  gotoPage(currentPage_ + (std::abs(dragged) > threshold ? step : 0));
}

}  // namespace bw
