/*
 * Builds the card with its two buttons and label, and runs it through closed, opening, open and
 * closing. The buttons report to the host, which decides what happens and closes the card through
 * the icon. The state changes to open or closed when the alpha transition finishes, and both
 * presses and taps on the buttons depend on it.
 */
#include "navigation/scenes/characters/buy_panel.h"

#include "foundation/common/touch_feedback.h"
#include "foundation/language.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"

namespace bw {

BuyPanel::BuyPanel(Attach at, const IconContext& context, CharacterIcon& icon, Size closedSize) : Group(at) {
  const Size size = add<Sprite>(context.sheet, "rectwhite_locked_bot").size();
  IconHost& host = context.host;
  // The actions refer to the host and the icon themselves, not to the context, so both must
  // outlive the panel.
  okButGr_ = &addButton(context, "ui_tick", {120, 270}, [&] { host.onBuyTapped(icon); });
  cancelButGr_ = &addButton(context, "ui_close", {-120, 270}, [&] { host.onCancelTapped(icon); });
  addLabel(context, 90 - size.height / 2);
  // A press on the card is the card's, not the icon's beneath it, so it ends with the card and taps nothing.
  touch.listen([](const TouchEvent&) { return true; });

  // The card is built at full size and shrunk per axis to cover the icon's frame: a 200x300 frame
  // under a 400x500 card gives 0.5 and 0.6.
  closedScale_ = {closedSize.width / size.width, closedSize.height / size.height};
  xScale = closedScale_.x;
  yScale = closedScale_.y;
  alpha = 0;
}

Group& BuyPanel::addButton(const IconContext& context, std::string_view symbol, Vec2 place, Callback action) {
  Group& button = add();
  button.setPosition(place);
  Sprite& disc = button.add<Sprite>(context.sheet, "ui_black_circle");
  button.add<Sprite>(context.sheet, symbol);
  Circle& hitArea = button.add<Circle>(0, 0, 105);
  hitArea.alpha = 0;
  hitArea.isHitTestable = true;

  const auto isPressable = [this, &host = context.host] { return host.interactionEnabled() && state_ == State::open; };
  addTouchFeedback(
      {.obj = hitArea, .animObj = disc, .sc = 1.3, .disableTouchesBelow = true, .beganCondition = isPressable});
  hitArea.tap.listen([this, action = std::move(action)](const TapEvent&) {
    // Checked again at the tap, since the panel may have begun to close after the press; this also
    // stops a second tap from buying twice.
    if (state_ == State::open) action();
    return true;
  });
  return button;
}

void BuyPanel::addLabel(const IconContext& context, double labelY) {
  Language& language = context.services.language;
  if (language.getLanguage() == "en_us" || language.getLanguage() == "en_uk") {
    add<Sprite>(context.sheet, "ui_get").y = labelY;
    return;
  }
  const TextEntry entry = language.getString("get");
  add<Text>(TextDef{.text = entry.text,
                    .y = labelY,
                    .font = language.fontsStyle1().bold,
                    .fontSize = 78 + entry.custom1.value_or(0),
                    .fill = {0, 0, 0}});
}

void BuyPanel::open() {
  state_ = State::opening;
  const auto spring = [this] {
    scaleObj({.obj = *this, .sc = 1, .dur = 1000ms, .ease = Ease::outElastic, .transIndex = kScTransIndex});
  };
  // Grows to just under full size, then springs to 1. The buttons work after the first 180 ms,
  // while the spring is still moving.
  scaleObj({.obj = *this, .sc = 0.95, .dur = kToggleTime, .transIndex = kScTransIndex, .func = spring});
  const auto opened = [this] { state_ = State::open; };
  gradualAlpha({.obj = *this, .v1 = 1, .dur = kToggleTime, .transIndex = kAlphaTransIndex, .func = opened});
  for (Group* button : {okButGr_, cancelButGr_}) {
    // close() may have left a fade running on the button; it has to be cancelled before alpha is
    // set, or it would go on dimming the button.
    cancelTrans(button, kAlphaTransIndex);
    button->alpha = 1;
  }
}

void BuyPanel::close(Callback onDone) {
  state_ = State::closing;
  scaleObj({.obj = *this,
            .xSc = closedScale_.x,
            .ySc = closedScale_.y,
            .dur = kToggleTime,
            .ease = Ease::outQuad,
            .transIndex = kScTransIndex});
  const auto closed = [this, onDone = std::move(onDone)] {
    state_ = State::closed;
    if (onDone) onDone();
  };
  gradualAlpha({.obj = *this, .v1 = 0, .dur = kToggleTime, .transIndex = kAlphaTransIndex, .func = closed});
  for (Group* button : {okButGr_, cancelButGr_}) {
    gradualAlpha({.obj = button, .v1 = 0, .dur = 100ms, .transIndex = kAlphaTransIndex});
  }
}

}  // namespace bw
