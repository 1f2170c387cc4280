/*
 * Builds the character selection screen and decides which input counts. The pager drives the rest:
 * each turn reports its page, which sets the arrows and dots, and a runtime listener reads its x
 * to shift the stars. create leaves the pager and the arrows suspended until didShow, and willHide
 * suspends them again. Arrows and dots turn pages through the pager's gotoPage, while a tap on an
 * icon goes to onTapCharacter, which offers or refuses a locked character and hands an owned one
 * to chooseCharacter for the closing animation.
 */
#include "navigation/scenes/characters/characters_scene.h"

#include <algorithm>

#include "foundation/common/folders.h"
#include "foundation/common/page_scroll_dots.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/scroll_arrow.h"
#include "foundation/common/toast_message.h"
#include "foundation/language.h"
#include "foundation/points.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/settings.h"
#include "navigation/controller/navigation.h"
#include "navigation/scenes/characters/character_pager.h"
#include "navigation/scenes/menu_backdrop.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kStarParallax = 0.3;
constexpr Ms kIconPauseAfterArrow = 1100ms;
// Just over 100 ms, so that the clock's rounding does not decide a gap of exactly three ticks.
constexpr Ms kArrowTapGap = 100.5ms;

// From the content centre, over the width of three screens.
std::vector<Vec2> starPlaces() {
  return {{-940, -690}, {-900, 250},  {-830, -260}, {-760, 670},  {-520, -10},  {-310, -660},
          {-270, 380},  {-60, 20},    {150, -710},  {290, -330},  {380, 640},   {560, 10},
          {840, -420},  {910, 330},   {1010, -130}, {1130, 690},  {1240, -640}, {1380, 30},
          {1520, 420},  {1660, -690}, {1790, -240}, {1900, 650},  {2060, -20},  {2200, -560},
          {2350, 310},  {2520, -700}, {2680, 660},  {2860, -150}, {3080, 240},  {3330, -610},
          {3600, 560},  {3870, -60},  {4160, -680}, {4450, 350},  {4740, -330}, {5020, 640}};
}

}  // namespace

// The ratio makes the stars travel 0.3 * fullW for a page, however wide the screen is. With fullW
// 1024 and screenW 1280 it is 0.24, and a page of 1280 moves them 307.2.
CharactersScene::CharactersScene(Attach at, Navigation& navigation)
    : NavScene(at, navigation),
      parallaxRatio_(kStarParallax * ScreenMetrics::fullW / services().screen.screenW),
      soundsTable_(services().sounds, this) {}

void CharactersScene::create() {
  const SheetPtr sheet = runtime().pictures().sheet("navigation.myImages.navCharacters.char_selection");
  // The pager must exist before createDots asks for its page count.
  pager_ = &add<CharacterPager>(IconContext{.services = services(), .host = *this, .sheet = sheet});
  loadSounds();
  createSky(sheet);
  points_ = &createPoints(*this, services(), {.noBubbles = !services().settings.displayEmptyBubblesInMenu});
  createDots();
  arrowR_ = &createPageArrow(ArrowType::next);
  arrowL_ = &createPageArrow(ArrowType::prev);
  // Brings the pager, which was added first, back over the arrows and dots. Its onTouch returns
  // false, so they still get their touches.
  pager_->toFront();
  createToast();

  pager_->onPage = [this](int page) { showPageNumber(page); };
  pager_->onScroll = [this] { toast_->hide(); };
  // Both handlers must be in place by now: this first turn calls onPage, which gives the arrows
  // and dots their starting state. Being instant, it reports no scroll.
  pager_->gotoPage(1, {.instant = true});
  moveStars();
  addRuntimeListener([this] { moveStars(); });
  listenToPages(false);
}

void CharactersScene::loadSounds() {
  soundsTable_.loadSounds({.dir = kSoundsCommonDir,
                           .soundsInit = {{"tick", "level_tick.mp3"},
                                          {"whitePopup", "white_popup.mp3"},
                                          {"close", "close.mp3"},
                                          {"arrowTap", "next_prev.mp3"},
                                          {"error", "error.mp3"},
                                          {"get", "pop3.mp3", kSoundsCommonDir + "blockCommonSounds/"}}});
}

void CharactersScene::createSky(const SheetPtr& sheet) {
  coverScreen(add<Sprite>(sheet, "selection_screen_back"), services().screen);
  const MenuBackdrop backdrop(services());
  stars_ = &backdrop.createStarField(*this, starPlaces(), parallaxRatio_);
  backdrop.createClouds(*this);
}

void CharactersScene::createDots() {
  dots_ = &createPageScrollDots(*this, {.total = pager_->pageCount(),
                                        .x = ScreenMetrics::halfW,
                                        .y = services().screen.botEdge - 105,
                                        .typeX = RowAlign::center,
                                        .dist = 80,
                                        .customGraphic = PictureDots{.imgEmpty = kNavImgDir + "ui_emptycircle.png",
                                                                     .imgActive = kNavImgDir + "ui_filledcircle.png",
                                                                     .imgEmptySize = {46, 46},
                                                                     .imgActiveSize = {47, 47}},
                                        .tapCondition = [] { return true; },
                                        .tapAction = [this](int page) { pager_->gotoPage(page); }});
}

ScrollArrow& CharactersScene::createPageArrow(ArrowType type) {
  const ScreenMetrics& screen = services().screen;
  const double inset = screen.notchW > 0 ? 230 : 80;
  const bool isLeft = type == ArrowType::prev;
  // The pager has stopped for this finger too, but will not see it lift: the arrow takes the focus.
  const auto letPagerGo = [this] { pager_->forceStopTouch(true); };
  ScrollArrow& arrow = createScrollArrow(*this, {.type = type,
                                                 .x = isLeft ? screen.leftEdge + inset : screen.rightEdge - inset,
                                                 .y = screen.halfH,
                                                 .rot = isLeft ? 0.0 : 180.0,
                                                 .hideAlpha = 0.2,
                                                 .tapCondition = [this] { return interactionEnabled_; },
                                                 .touchSide = 300,
                                                 .onPress = letPagerGo});
  arrow.alpha = 0;
  arrow.tap.setHandler([this, &arrow](const TapEvent&) { return onArrowTapped(arrow); });
  return arrow;
}

void CharactersScene::createToast() {
  Language& language = services().language;
  const TextEntry entry = language.getString("not enough credits");
  // A translation may stretch the toast by 0.8 to 1.3, and one without the value counts as 1. The
  // height follows only beyond 1.15: at 1.3, taller is 1.15 and the final scales are 1.56 and
  // 1.3225.
  const double wider = std::clamp(entry.custom2.value_or(1), 0.8, 1.3);
  const double taller = 1 + std::max(0.0, wider - 1.15);
  toast_ = &createToastMessage(*this, services(),
                               {.text = entry.text,
                                .sizeOffset = entry.custom1.value_or(0),
                                .font = language.fontsStyle1().bold,
                                .showY = services().screen.topEdge + 45,
                                .xScale = 1.2 * wider,
                                .yScale = 1.15 * taller});
}

void CharactersScene::didShow() {
  NavScene::didShow();
  interactionEnabled_ = true;
  listenToPages(true);
}

void CharactersScene::willHide() {
  NavScene::willHide();
  interactionEnabled_ = false;
  // From here on the stars no longer follow the pager.
  removeRuntimeListener();
  // Ends a drag still under way before the pager's touch is suspended.
  pager_->forceStopTouch(true);
  listenToPages(false);
}

void CharactersScene::listenToPages(bool listen) {
  listen ? pager_->touch.add() : pager_->touch.suspend();
  for (ScrollArrow* arrow : {arrowL_, arrowR_}) {
    listen ? arrow->touch.add() : arrow->touch.suspend();
    listen ? arrow->tap.add() : arrow->tap.suspend();
  }
}

void CharactersScene::moveStars() {
  stars_->x = parallaxRatio_ * pager_->x;
}

void CharactersScene::showPageNumber(int page) {
  // With a single page both conditions are false, so neither arrow shows.
  arrowL_->showHide({.mode = page != 1});
  arrowR_->showHide({.mode = page != pager_->pageCount()});
  dots_->goTo(page);
}

bool CharactersScene::onArrowTapped(ScrollArrow& arrow) {
  if (!arrow.enabled() || !interactionEnabled_) return false;
  soundsTable_.playSound("arrowTap");
  arrow.reset();
  // A tap that comes too soon still sounds and resets the arrow but turns no page, and it does not
  // restart the gap. After a tap at 1000 ms, one at 1090 is dropped and one at 1110 turns, being
  // 110 ms after the first.
  if (runtime().now() - lastArrowTapTime_ > kArrowTapGap) {
    lastArrowTapTime_ = runtime().now();
    arrow.dip();
    // currentPage() changes as soon as a turn starts, so quick taps count on from the page aimed
    // at, not from the one in view.
    pager_->gotoPage(pager_->currentPage() + (arrow.type() == ArrowType::next ? 1 : -1));
  }
  return true;
}

// Icons are refused for 1100 ms after an arrow tap that turned the page, while they may still be
// gliding under the finger. The start value of -5000 ms lets the first tap through even when now()
// is 0.
bool CharactersScene::acceptsIcons() const {
  return interactionEnabled_ && runtime().now() - lastArrowTapTime_ > kIconPauseAfterArrow;
}

void CharactersScene::onTapCharacter(CharacterIcon& icon) {
  if (!icon.unlocked()) return canAfford(icon) ? offer(icon) : refuse(icon);

  toast_->hide();
  pager_->closePanelsOf(pager_->currentPage());
  soundsTable_.playSound("tick");
  navigation().enableBackButton(false);
  // Set before the bow, whose callback leads on through onChooseCharacter.
  services().profiles.setPlayChar(icon.myId());
  chooseCharacter(icon);
}

void CharactersScene::chooseCharacter(CharacterIcon& icon) {
  // The end of a press would replace the tween that leads on, so no finger may still be at work.
  pager_->forceStopTouch(true);
  listenToPages(false);
  interactionEnabled_ = false;

  // Only the icons on the chosen one's page shrink; the other pages just go with the pager's fade
  // below.
  for (CharacterIcon* other : pager_->charsInPage(icon.pageNum())) {
    if (other != &icon) other->shrinkAway();
  }
  icon.takeABow([this] { navigation().onChooseCharacter(); });

  // The slot is a parameter because the arrows and the points display name their own alpha slots,
  // where this fade replaces one still running.
  const auto fadeOut = [](Node* control, TransIndex slot) {
    gradualAlpha({.obj = control, .v1 = 0, .dur = 440ms, .ease = Ease::outQuad, .transIndex = slot});
  };
  fadeOut(arrowL_, ScrollArrow::alphaTransIndex);
  fadeOut(arrowR_, ScrollArrow::alphaTransIndex);
  fadeOut(points_, PointsDisplay::alphaTransIndex);
  fadeOut(dots_, kAlphaTransIndex);
  // The pager fades later than the controls: they are gone at 440 ms, it starts at 490 and ends at
  // 790.
  pager_->fadeOut(490ms, 300ms);
}

}  // namespace bw
