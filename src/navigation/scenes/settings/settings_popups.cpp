/*
 * Builds two popups and the button that one of them uses. Each popup is a group with a veil over
 * the screen and a card in the middle, which fade and grow in when constructed. Closing runs the
 * same way back, and the popup removes itself when its fade ends. Flags make sure that a button
 * acts once and that a popup closes once, even if further touches arrive during the animation.
 */
#include "navigation/scenes/settings/settings_popups.h"

#include <algorithm>
#include <utility>

#include "foundation/common/folders.h"
#include "foundation/common/listeners.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/touch_feedback.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace bw {
namespace {

const std::string kSettingsImgDir = kNavImgDir + "navSettings/";

constexpr Color kDarkGrey{0.1, 0.1, 0.1};
constexpr Color kTeal{0.368, 0.772, 0.776};

// Covers the visible area, with some to spare.
Rect& addVeil(Group& parent, const ScreenMetrics& screen, double spare) {
  return parent.add<Rect>(ScreenMetrics::halfW, ScreenMetrics::halfH, screen.screenW + spare, screen.screenH + spare);
}

}  // namespace

PopupButton::PopupButton(Attach at, const Services& services, PopupButtonDef def) : Group(at), def_(std::move(def)) {
  Text& label = add<Text>(TextDef{.text = def_.text,
                                  .y = -3,
                                  .font = services.language.fontsStyle1().bold,
                                  .fontSize = 54 + def_.buttonFontOffset,
                                  .fill = {1, 1, 1}});
  // Long titles are shrunk to the limit, and the back follows the shrunken width: a label of 500
  // with a limit of 400 gets a scale of 0.8 and a back of 530.
  if (label.width() > def_.maxTitleW) label.setScale(def_.maxTitleW / label.width());
  back_ = &add<RoundedRect>(0, 0, label.width() * label.xScale + 130, 140, 65);
  back_->fill = {0, 0, 0};
  // The back is made after the label, whose width it needs, and so has to be moved behind it.
  back_->toBack();

  // isInteractive is called without a test for an empty function, so the definition must supply
  // one.
  addTouchFeedback({.obj = *this, .sc = 1.14, .disableTouchesBelow = true, .beganCondition = [this] {
                      return enabled_ && def_.isInteractive();
                    }});
  tap.listen([this](const TapEvent&) {
    if (enabled_ && def_.isInteractive()) onTapped();
    return true;
  });
}

void PopupButton::onTapped() {
  // Switched off before the actions run, so a second tap does nothing. Nothing here switches the
  // button on again.
  enabled_ = false;
  back_->fill = kTeal;
  scaleObj({.obj = *this, .sc = 1, .dur = 150ms, .transIndex = kScTransIndex});
  // The action runs while the popup is still open, and closing follows it.
  if (def_.tapAction) def_.tapAction();
  if (def_.closeFunc) def_.closeFunc();
}

ConfirmPopup::ConfirmPopup(Attach at, const Services& services, ConfirmPopupDef def) : Group(at), def_(std::move(def)) {
  Rect& veil = addVeil(*this, services.screen, 20);
  veil.fill = {0, 0, 0};
  veil.alpha = 0.6;
  veil.tap.listen([](const TapEvent&) { return true; });
  // A touch beside the card closes the popup at its start, without waiting for a tap, and goes no
  // further.
  veil.touch.listen([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) close();
    return true;
  });

  card_ = &add();
  card_->setPosition({ScreenMetrics::halfW, ScreenMetrics::halfH});
  Image& panel = card_->add<Image>(kSettingsImgDir + "pop-up-empty.png", 1230, 1230);
  panel.xScale = def_.backScaleX;
  panel.yScale = def_.backScaleY;
  // Without this a touch on the card would reach the veil and close the popup.
  addDummyTouchTap(panel);
  const double panelW = 1230 * def_.backScaleX;
  const double panelH = 1230 * def_.backScaleY;

  const FontsStyle& fonts = services.language.fontsStyle1();
  Text& title = card_->add<Text>(TextDef{.text = def_.title,
                                         .font = fonts.bold,
                                         .fontSize = 70,
                                         .width = panelW - 180,
                                         .align = TextAlign::center,
                                         .fill = kDarkGrey});
  title.anchorY = 0;
  // Both texts are anchored at the top, so y is their upper edge. At a scale of 1 the title starts
  // at -615 + 130 = -485.
  title.y = -panelH / 2 + 130;
  Text& text = card_->add<Text>(TextDef{.text = def_.text,
                                        .font = fonts.regular,
                                        .fontSize = 52 + def_.textFontOffset,
                                        .width = panelW - 200,
                                        .align = TextAlign::center,
                                        .fill = kDarkGrey});
  text.anchorY = 0;
  text.y = title.y + title.height() + 80;
  // Short contents move down a little to sit less high on the card. If the text starts at -325 and
  // is 300 high, it ends at -25, and both move down by 50.
  if (text.y + text.height() < 65) {
    title.y += 50;
    text.y += 50;
  }

  // 70 is half the height of a button, so the lower edge of the buttons stays 100 above that of
  // the panel: 445 at a scale of 1.
  const double buttonY = panelH / 2 - 100 - 70;
  const auto closeMe = [this] { close(); };
  const auto interactive = def_.isInteractive;
  PopupButton& yes = card_->add<PopupButton>(services, PopupButtonDef{.text = def_.yesText,
                                                                      .buttonFontOffset = def_.yesFontOffset,
                                                                      .tapAction = def_.yesAction,
                                                                      .closeFunc = closeMe,
                                                                      .isInteractive = interactive});
  // Leaves 70 units between the panel's side and the button, whatever the width of its title. The
  // other button mirrors this on the right.
  yes.setPosition({-panelW / 2 + 70 + yes.width() / 2, buttonY});
  // Has no action of its own and only closes.
  PopupButton& cancel = card_->add<PopupButton>(services, PopupButtonDef{.text = def_.cancelText,
                                                                         .buttonFontOffset = def_.cancelFontOffset,
                                                                         .closeFunc = closeMe,
                                                                         .isInteractive = interactive});
  cancel.setPosition({panelW / 2 - 70 - cancel.width() / 2, buttonY});

  alpha = 0;
  gradualAlpha({.obj = *this, .v1 = 1, .dur = 200ms, .transIndex = kAlphaTransIndex});
  card_->setScale(0.92);
  scaleObj({.obj = card_, .sc = 1, .dur = 250ms, .ease = Ease::outQuad, .transIndex = kScTransIndex});
}

void ConfirmPopup::close() {
  if (!onScreen_) return;
  onScreen_ = false;
  // Reported at once, before the fade, and for either button as well as for a touch on the veil.
  // After the first button it follows yesAction.
  if (def_.onClose) def_.onClose(def_.id);
  // The group is removed after 150 ms, so the card's longer shrinking is not seen to its end.
  gradualAlpha({.obj = *this, .v1 = 0, .dur = 150ms, .transIndex = kAlphaTransIndex, .func = [this] { remove(); }});
  scaleObj({.obj = card_, .sc = 0.92, .dur = 250ms, .ease = Ease::outQuad, .transIndex = kScTransIndex});
}

SoundProblemsPopup::SoundProblemsPopup(Attach at, const Services& services, std::function<void()> onClosed)
    : Group(at), onClosed_(std::move(onClosed)) {
  Rect& veil = addVeil(*this, services.screen, 0);
  veil.fill = {1, 1, 1};
  veil.alpha = 0.85;
  veil.tap.listen([](const TapEvent&) { return true; });
  // The touch goes on to what lies below.
  veil.touch.listen([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) close();
    return false;
  });

  card_ = &add();
  card_->setPosition({ScreenMetrics::halfW, ScreenMetrics::halfH + 30});
  Image& panel = card_->add<Image>(kSettingsImgDir + "sound-problems-popup-blank.png", 1480, 1100);
  addDummyTouchTap(panel);

  const TextEntry entry = services.language.getString("sound popup");
  Text& text = card_->add<Text>(TextDef{.text = entry.text,
                                        .x = -10,
                                        .font = services.language.fontsStyle1().regular,
                                        .fontSize = 42 + entry.custom1.value_or(0),
                                        .width = 1220,
                                        .fill = {0.3, 0.3, 0.3}});
  text.anchorY = 0;
  text.y = -200 + entry.custom2.value_or(0);

  // An unseen area for taps, from 465 to 733 across and so just inside the card's right edge at
  // 740. It is added after the panel, which would otherwise take the taps.
  Rect& mark = card_->add<Rect>(465 + 268 / 2.0, -310, 268, 244);
  mark.isVisible = false;
  mark.isHitTestable = true;
  mark.tap.listen([this](const TapEvent&) {
    close();
    return true;
  });

  alpha = 0;
  gradualAlpha({.obj = *this, .v1 = 1, .dur = 200ms, .transIndex = kAlphaTransIndex});
  card_->setScale(0.9);
  scaleObj({.obj = card_, .sc = 1, .dur = 350ms, .ease = Ease::outQuad, .transIndex = kScTransIndex});
}

void SoundProblemsPopup::close() {
  if (closing_) return;
  closing_ = true;
  const auto release = [this] {
    // Unlike the other popup, this one reports its closing only after the fade. The callback is
    // moved out of the member before the call, so it cannot run twice, and the popup is removed
    // after it.
    if (const auto onClosed = std::exchange(onClosed_, nullptr)) onClosed();
    remove();
  };
  gradualAlpha({.obj = *this, .v1 = 0, .dur = 200ms, .transIndex = kAlphaTransIndex, .func = release});
  scaleObj({.obj = card_, .sc = 0.9, .dur = 200ms, .ease = Ease::inQuad, .transIndex = kScTransIndex});
}

}  // namespace bw
