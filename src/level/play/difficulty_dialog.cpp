/*
 * Builds a dimmed backdrop and a panel with a picture, texts and two buttons, then fades and
 * scales it in. The panel's origin is its centre, so its contents are placed by their distance
 * from the middle. Both buttons end in close(), which plays the opening backwards and hands over
 * the choice. The stored answer doubles as the state: once it is empty, the dialog is settled.
 */
#include "level/play/difficulty_dialog.h"

#include <utility>

#include "foundation/common/folders.h"
#include "foundation/common/listeners.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/touch_feedback.h"
#include "foundation/language.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace bw {
namespace {

constexpr Folder kDir{"chapters/final_chamber/"};
constexpr double kPictureSide = 784;
constexpr double kPictureScale = 1.3;
// 784 * 1.3 = 1019.2, so the panel's edges lie 509.6 from its centre.
constexpr double kPanelSide = kPictureSide * kPictureScale;
constexpr double kClosedScale = 0.92;
constexpr Ms kScaleTime = 250ms;
constexpr Color kBlack{0, 0, 0};

}  // namespace

DifficultyDialog::DifficultyDialog(Attach at, Services& services, std::function<void(bool accepted)> answer)
    : Group(at), answer_(std::move(answer)) {
  const ScreenMetrics& screen = services.screen;
  auto& dimmer = add<Rect>(ScreenMetrics::halfW, screen.topEdge, screen.screenW + 20, screen.screenH + 20);
  dimmer.anchorY = 0;
  dimmer.fill = kBlack;
  dimmer.alpha = 0.6;
  dimmer.isHitTestable = true;
  addDummyTouchTap(dimmer);

  panel_ = add();
  panel_->setPosition({ScreenMetrics::halfW, ScreenMetrics::halfH});
  auto& picture = panel_->add<Image>(kDir + "pop-up-empty.png", kPictureSide, kPictureSide);
  // The picture alone is enlarged. The panel's own scale is left to the opening and closing, which
  // move it between 0.92 and 1.
  picture.setScale(kPictureScale);
  addDummyTouchTap(picture);
  addTexts(services.language);
  addButton(true);
  addButton(false);

  alpha = 0;
  panel_->setScale(kClosedScale);
  gradualAlpha({.obj = this, .v1 = 1, .dur = 200ms, .transIndex = kAlphaTransIndex});
  scaleObj({.obj = panel_, .sc = 1, .dur = kScaleTime, .ease = Ease::outQuad, .transIndex = kScTransIndex});
}

// Each translation brings its own offsets, to make its text fit.
void DifficultyDialog::addTexts(Language& language) {
  constexpr double kSideMargin = 200;
  // Places a text by its top edge and returns its bottom edge, from which the next one can be
  // placed.
  const auto addText = [this](const TextEntry& entry, double top, const std::string& font, double size, double margin) {
    auto& text = panel_->add<Text>(TextDef{.text = entry.text,
                                           .y = top,
                                           .font = font,
                                           .fontSize = size + entry.custom1.value_or(0),
                                           .width = kPanelSide - margin,
                                           .align = TextAlign::center,
                                           .fill = {0.1, 0.1, 0.1}});
    text.anchorY = 0;
    return top + text.height();
  };
  // custom1 adds to the font size of either text, but custom2 differs: it shifts the title down,
  // and for the body it replaces the side margin.
  const TextEntry title = language.getString("switch difficulty title");
  const TextEntry body = language.getString("switch difficulty text");
  const FontsStyle& fonts = language.fontsStyle1();

  double bodyTop = 180;
  if (!title.text.empty()) {
    // Without an offset the title's top is at -509.6 + 120 = -389.6. If the title is 100 high, the
    // body starts at -389.6 + 100 + 80 = -209.6.
    bodyTop = addText(title, -kPanelSide / 2 + 120 + title.custom2.value_or(0), fonts.bold, 70, kSideMargin) + 80;
  }
  addText(body, bodyTop, fonts.regular, 56, body.custom2.value_or(kSideMargin));
}

void DifficultyDialog::addButton(bool accepts) {
  constexpr double kScale = 1.1;
  constexpr double kTouchRadius = 135;
  // The touch circle has a radius of 135 * 1.1 = 148.5 on the panel, so at 509.6 - 148.5 = 361.1
  // it would just meet the edge. The buttons sit further in, at 241.1 to either side and 311.1
  // down, which leaves 185.2 between their circles.
  constexpr double kFromCentre = kPanelSide / 2 - kTouchRadius * kScale;
  auto& button = panel_->add();
  button.setScale(kScale);
  button.setPosition({(accepts ? -1 : 1) * (kFromCentre - 120), kFromCentre - 50});

  auto& disc = button.add<Image>(kDir + "black_circle.png", 160, 160);
  disc.fill = kBlack;
  if (accepts) {
    button.add<Image>(kDir + "tick_white.png", 80, 90);
  } else {
    button.add<Image>(kDir + "x_white.png", 78, 85);
  }

  // An unseen circle 270 across takes the touches for a disc of 160, so a near miss still counts.
  // It must be made hit-testable because it is invisible; the feedback moves the disc in its
  // place.
  auto& target = button.add<Circle>(0, 0, kTouchRadius);
  target.isVisible = false;
  target.isHitTestable = true;
  addTouchFeedback({.obj = target, .animObj = disc, .sc = 1.3, .disableTouchesBelow = true});
  target.tap.listen([this, accepts](const TapEvent&) {
    close(accepts);
    return true;
  });
}

void DifficultyDialog::close(bool accepted) {
  // The buttons are still there during the fade, and a second tap then ends here.
  if (!answer_) return;
  gradualAlpha({.obj = this, .v1 = 0, .dur = 150ms, .transIndex = kAlphaTransIndex});
  scaleObj({.obj = panel_, .sc = kClosedScale, .dur = kScaleTime, .ease = Ease::outQuad, .transIndex = kScTransIndex});
  // The answer is emptied before it is called, so a call that leads back into close() does
  // nothing. It comes last because nothing here touches the dialog afterwards, whatever the answer
  // does to it.
  std::exchange(answer_, nullptr)(accepted);
}

}  // namespace bw
