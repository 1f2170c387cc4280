/*
 * Draws a character's card and animates it through pressing, buying and leaving. The portrait and
 * price are shared with the buy panel: openPanel() moves them into it and closePanel() takes them
 * back, while a live character replaces the portrait. Taps are passed to the host, which decides
 * whether to open the panel. Ownership affects what is built, which frame shows and whether the
 * live character survives closing, so markOwned() has to run before the panel of a bought
 * character is closed.
 */
#include "navigation/scenes/characters/character_icon.h"

#include <array>

#include "characters/character_builder.h"
#include "foundation/common/folders.h"
#include "foundation/common/lists.h"
#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "navigation/scenes/characters/buy_panel.h"
#include "platform/display/emitter.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kPhotoY = 85;
constexpr double kPriceY = 180;
constexpr double kSymbolX = 20;
constexpr double kPhotoYInPanel = 10;
constexpr double kPriceYInPanel = 100;
// From a character's feet to its centre.
constexpr double kLiveCharacterY = -98;

constexpr double kGoneScale = 0.2;
constexpr Ms kLeaveTime = 440ms;

// These are too pale to stand on the white panel without a shadow behind them.
constexpr std::array kNeedBackShadow{3, 7, 11, 16, 10, 17, 18};
constexpr std::array kGreetings{Reaction::doSuperHappy, Reaction::doHappy, Reaction::doSilly, Reaction::doTasty};

}  // namespace

CharacterIcon::CharacterIcon(Attach at, const IconContext& context, const IconDef& def)
    : Group(at), context_(context), def_(def) {
  createFrames();
  createPhoto();
  // An icon that starts out owned has no price parts, and its price() stays 0. It must not be
  // given to openPanel(), which moves those parts without checking for null.
  if (!unlocked()) createPrice();
  // Comes after createFrames(), because the closed panel takes its size from the locked frame.
  wFrame_ = &add<BuyPanel>(context_, *this, Size{frameLocked_->width(), frameLocked_->height()});

  touch.listen([this](const TouchEvent& event) { return onTouch(event); });
  tap.listen([this](const TapEvent&) {
    if (context_.host.acceptsIcons() && wFrame_->isClosed()) context_.host.onTapCharacter(*this);
    return true;
  });
}

void CharacterIcon::createFrames() {
  const std::string row = def_.inTopRow ? "top" : "bot";
  frameUnlocked_ = &add<Sprite>(context_.sheet, "rectwire_unlocked_" + row);
  frameLocked_ = &add<Sprite>(context_.sheet, "rectsolid_locked_" + row);
  frameUnlocked_->isVisible = unlocked();
  frameLocked_->isVisible = !unlocked();
}

void CharacterIcon::createPhoto() {
  photoGr_ = &add();
  photoGr_->y = kPhotoY;
  if (existsInTable(kNeedBackShadow, toNumber(myId()))) {
    // Added before the other pictures so that it lies behind them; it stays hidden until the panel
    // opens.
    backShadow_ = &photoGr_->add<Sprite>(context_.sheet, "back_shadow");
    backShadow_->xScale = 1.2;
    backShadow_->anchorY = 1;
    backShadow_->y = 60;
    backShadow_->isVisible = false;
  }
  photoGr_->add<Sprite>(context_.sheet, "char_shadow");
  photo_ = &photoGr_->add<Sprite>(context_.sheet, "char" + toString(myId()));
  photo_->anchorY = 1;
}

void CharacterIcon::createPrice() {
  const CharacterConfig config = getConfigFor(myId(), runtime().log());
  price_ = config.price;
  currencyKind_ = config.kind;

  const std::string& font = context_.services.language.fontsStyle1().bold;
  priceText_ = &add<Text>(TextDef{.text = std::to_string(price_), .y = kPriceY, .font = font, .fontSize = 60});
  // The number ends at x = 0 and the symbol starts at 20, so the gap stays the same for a price of
  // 7 or 1500.
  priceText_->anchorX = 1;
  kindSymbol_ = currencyKind_ == Currency::heart ? &add<Image>(kCImgDir + "heart_small.png", 77, 77)
                                                 : &add<Image>(kCImgDir + "star_small.png", 86, 86);
  kindSymbol_->anchorX = 0;
  kindSymbol_->setPosition({kSymbolX, kPriceY});
}

bool CharacterIcon::onTouch(const TouchEvent& event) {
  // Until the panel is fully closed the icon claims the touch, so no new press begins during the
  // closing animation either.
  if (!wFrame_->isClosed()) return true;
  if (event.phase == TouchPhase::began && context_.host.acceptsIcons()) {
    pressed_ = true;
    scaleTo(1.08, 1000ms, Ease::outElastic);
  }
  return false;
}

void CharacterIcon::releasePress() {
  // Clearing the flag makes repeated calls harmless, and an icon that was not pressed keeps its
  // scale.
  if (std::exchange(pressed_, false)) scaleTo(1, 1000ms, Ease::outElastic);
}

void CharacterIcon::openPanel() {
  showLiveCharacter();
  // The open card is larger than the icon, so it has to lie above the neighbouring icons.
  toFront();
  if (backShadow_) backShadow_->isVisible = true;
  moveContentsInto(*wFrame_, kPhotoYInPanel, kPriceYInPanel, {0, 0, 0});
  wFrame_->open();
}

void CharacterIcon::closePanel(Callback onDone) {
  // Without a panel that is opening or open nothing happens, and onDone is not called.
  if (!wFrame_->isUp()) return;
  if (!unlocked()) removeLiveCharacter();
  if (backShadow_) backShadow_->isVisible = false;
  // The parts leave the panel before it closes, so they do not fade out with it.
  moveContentsInto(*this, kPhotoY, kPriceY, {1, 1, 1});
  wFrame_->close(std::move(onDone));
}

void CharacterIcon::moveContentsInto(Group& group, double photoY, double priceY, Color priceColor) {
  const auto move = [&](Node* part, Vec2 to) {
    // The part changes its parent first, so the target below is in the new group's coordinates:
    // the portrait goes from y = 85 in the icon to y = 10 in the panel, in the same 180 ms the
    // panel takes to open.
    reorderGroup({.group = group, .objToInsert = part});
    moveXY({.obj = part,
            .x = to.x,
            .y = to.y,
            .dur = BuyPanel::kToggleTime,
            .ease = Ease::outQuad,
            .transIndex = kMoveTransIndex});
  };
  move(photoGr_, {0, photoY});
  move(priceText_, {0, priceY});
  move(kindSymbol_, {kSymbolX, priceY});
  priceText_->fill = priceColor;
}

void CharacterIcon::showLiveCharacter() {
  photo_->isVisible = false;
  // Lives in the portrait's group, so it travels with it between icon and panel.
  dynamicChar_ = &newCharacter(*photoGr_, context_.services, {.id = myId(), .mute = true});
  dynamicChar_->y = kLiveCharacterY;
  dynamicChar_->look();
  dynamicChar_->setReaction(runtime().random().pick(kGreetings));
}

void CharacterIcon::removeLiveCharacter() {
  // Needs a live character. closePanel() calls this only for a panel that is up, and openPanel()
  // has created the character by then.
  std::exchange(dynamicChar_, nullptr)->remove();
  photo_->isVisible = true;
}

void CharacterIcon::markOwned() {
  def_.unlocked = true;
  // The price parts are hidden, not removed, because closePanel() still moves them back into the
  // icon.
  priceText_->isVisible = false;
  kindSymbol_->isVisible = false;
  frameLocked_->isVisible = false;
  frameUnlocked_->isVisible = true;
}

void CharacterIcon::celebrate() {
  // Needs the live character, so the panel must have been opened, and the icon marked as owned
  // before it was closed.
  dynamicChar_->setReaction(Reaction::doSuperHappy);
  dynamicChar_->look({.lookAt = Vec2{0, 0}, .totalTime = 2000ms});
  add<Emitter>(kNavImgDir + "navCharacters/stars.json").y = 100;
}

void CharacterIcon::wobble() {
  rotateLoop({.obj = *this, .v1 = 5, .v2 = -5, .dur = 60ms, .transIndex = kRotTransIndex, .decr = 1.5});
}

void CharacterIcon::pulse() {
  // The random delay keeps several hinted icons from pulsing in step.
  scaleTo(1.1, 160ms, Ease::outQuad, randomDelay(), [this] { scaleTo(1, 1200ms, Ease::outElastic); });
}

void CharacterIcon::shrinkAway() {
  scaleObj({.obj = *this,
            .sc = kGoneScale,
            .dur = kLeaveTime,
            .del = randomDelay(),
            .ease = Ease::outQuad,
            .transIndex = kScTransIndex,
            .start = [this] { gradualAlpha({.obj = *this, .v1 = 0, .dur = kLeaveTime}); }});
}

void CharacterIcon::takeABow(Callback onDone) {
  // Swells for 200 ms, holds for 150 and shrinks for 440, so onDone comes after about 790 ms.
  // Unlike shrinkAway(), it does not fade the icon.
  scaleTo(1.2, 200ms, Ease::outQuad, {},
          [this, onDone = std::move(onDone)] { scaleTo(kGoneScale, kLeaveTime, Ease::outQuad, 150ms, onDone); });
}

void CharacterIcon::scaleTo(double scale, Ms dur, Ease ease, Ms delay, Callback then) {
  scaleObj({.obj = *this,
            .sc = scale,
            .dur = dur,
            .del = delay,
            .ease = ease,
            .transIndex = kScTransIndex,
            .func = std::move(then)});
}

Ms CharacterIcon::randomDelay() const {
  return Ms(runtime().random().between(1, 300));
}

}  // namespace bw
