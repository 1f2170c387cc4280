/*
 * Builds one page of the level map and plays its entrance and its reset. Puzzle numbers start at 1
 * while the vectors start at 0, and the line that leads to a puzzle sits two places below its
 * number. Buttons and lines are created transparent; revealPage fades them in and lets each button
 * take touches when its pop ends, and resetPage puts all of that back so that the next reveal
 * starts afresh. The last played marker is passed in from outside and is touched only when it sits
 * in the matching button of this page.
 */
#include "navigation/scenes/levels/chapter_page.h"

#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "platform/display/screen.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr double kTitleY = -620;
constexpr double kSubtitleY = 135;
constexpr double kPopScale = 0.2;
constexpr Ms kPopTime = 900ms;
constexpr Ms kPopStagger = 60ms;

// Nudges the number sideways with the reduced image set only. There 10 moves by 5 in
// Quicksand-Bold and by 3 in another font, while 12 moves by 3 in both.
double numberShift(const Runtime& runtime, const Language& language, int num) {
  if (runtime.screen().imageSuffix() != Screen::kReducedSuffix) return 0;
  const bool wideDigits = num == 9 || num == 10 || num == 16 || num == 17;
  return wideDigits && language.fontsStyle1().bold == "Quicksand-Bold" ? 5 : 3;
}

}  // namespace

PuzzleButton::PuzzleButton(Attach at, const MapSheets& sheets, const Language& language, int chapter, int num,
                           double hitW)
    : Group(at), num(num), chapter(chapter) {
  // This rectangle is never drawn, but it takes touches over the full button area, which is wider
  // than the circle's own picture needs to be.
  Rect& area = add<Rect>(0, 0, hitW, map_layout::kButtonH);
  area.isVisible = false;
  area.isHitTestable = true;

  // Circle and number share a group so that one fade and one scale move both. It stays transparent
  // until revealPage.
  numCircle = &add();
  numCircle->alpha = 0;
  circle = &newSheetSprite(*numCircle, "empty_circle", sheets.one);
  numText = &numCircle->add<Text>(
      TextDef{.text = std::to_string(num), .font = language.fontsStyle1().bold, .fontSize = 60, .fill = kWhite});
  numText->x = numberShift(runtime(), language, num);

  selectCircle = &newSheetSprite(*this, "hallo_circle", sheets.one);
  selectCircle->alpha = 0;
}

void PuzzleButton::showSelectCircle() {
  // The ring closes in from 1.6 to 1, and hideSelectCircle lets it shrink on to 0.8. Both use the
  // same two transition slots.
  selectCircle->setScale(1.6);
  scaleObj({.obj = selectCircle, .sc = 1, .dur = 230ms, .ease = Ease::outQuad, .transIndex = kScTransIndex});
  gradualAlpha({.obj = selectCircle, .v1 = 1, .dur = 120ms, .transIndex = kAlphaTransIndex});
}

void PuzzleButton::hideSelectCircle() {
  scaleObj({.obj = selectCircle, .sc = 0.8, .dur = 180ms, .ease = Ease::outQuad, .transIndex = kScTransIndex});
  gradualAlpha({.obj = selectCircle, .v1 = 0, .dur = 150ms, .transIndex = kAlphaTransIndex});
}

void PuzzleButton::setNumberColour(bool black) {
  numText->fill = black ? kBlack : kWhite;
}

ChapterPage::ChapterPage(Attach at, const MapSheets& sheets, Language& language, int chapter, int totalPuzzles,
                         const ChapterLayout& layout, double columnStep, const std::string& subtitle)
    : Group(at), chapter(chapter) {
  planet = &add<MapPlanet>(sheets, chapter);
  levelsGr = &add();
  linesGr = &add();
  titleGr = &add();

  const Vec2 pageCentre{ScreenMetrics::halfW, ScreenMetrics::halfH};
  for (int num = 1; num <= totalPuzzles; ++num) {
    PuzzleButton& button = levelsGr->add<PuzzleButton>(sheets, language, chapter, num, 0.95 * columnStep);
    // Places are given from the page's corner, but the children of this group are placed from its
    // centre, hence the subtraction. With 3 places and 5 puzzles, puzzle 4 logs the error, puzzle
    // 5 adds no second one, and both keep the position they were created with.
    if (num <= static_cast<int>(layout.levelsPos.size())) {
      button.setPosition(layout.levelsPos[num - 1] - pageCentre);
    } else if (num == static_cast<int>(layout.levelsPos.size()) + 1) {
      runtime().log().console("ERROR: puzzles of chapter ", chapter,
                              " are more than the ones in levelsPos. Puzzles will be positioned on top of each other.");
    }
    // The resting x is kept because a refused tap shakes the button around it.
    button.initX = button.x;
    buttons.push_back(&button);
  }
  // Line number index joins puzzle index to the one after it, so there is at most one line fewer
  // than there are puzzles.
  for (int index = 1; index < totalPuzzles && index <= static_cast<int>(layout.linesPos.size()); ++index) {
    const PathLinePlace& place = layout.linesPos[index - 1];
    Sprite& line = newSheetSprite(*linesGr, "line_type_" + std::to_string(place.type), sheets.one);
    line.setAnchor(0, 1);
    line.setPosition(place.at - pageCentre);
    line.rotation = place.rotation;
    line.xScale = place.stretch;
    line.alpha = 0;
    lines.push_back(&line);
  }
  createTitle(sheets, language, subtitle);
}

void ChapterPage::createTitle(const MapSheets& sheets, Language& language, const std::string& subtitle) {
  titleGr->y = kTitleY;
  const std::string& id = language.getLanguage();
  const std::string bold = language.fontsStyle1().bold;
  // Only these two languages use the drawn word and numeral; the others get the same title as
  // text.
  if (id == "en_us" || id == "en_uk") {
    Sprite& word = newSheetSprite(*titleGr, "planet_text", sheets.one);
    word.x = -30;
    Sprite& number = newSheetSprite(*titleGr, "num_" + std::to_string(chapter), sheets.one);
    // The numeral follows the word's real width: a word 400 wide puts it at -30 + 200 + 50 = 220.
    number.x = -30 + word.width() / 2 + 50;
  } else {
    titleGr->add<Text>(TextDef{.text = language.getString("planet").text + " " + std::to_string(chapter),
                               .font = bold,
                               .fontSize = 148,
                               .fill = kWhite});
  }
  titleGr->add<Text>(TextDef{.text = subtitle, .y = kSubtitleY, .font = bold, .fontSize = 58, .fill = kWhite});
}

void ChapterPage::startAnims() {
  // Repeated calls are harmless to the planet, since only a change of animsActive_ reaches it.
  if (animsActive_) return;
  animsActive_ = true;
  planet->startAnims();
}

void ChapterPage::stopAnims() {
  if (!animsActive_) return;
  animsActive_ = false;
  planet->stopAnims();
}

void ChapterPage::revealPage(const LastPlayedMark& mark) {
  for (PuzzleButton* button : buttons) {
    // Puzzle 1 starts at once and puzzle 5 after 240 ms, so puzzle 5 can be touched at about 240 +
    // 900 = 1140 ms.
    const Ms delay = kPopStagger * (button->num - 1);
    // Puzzle 5 takes lines[3], the line from 4 to 5. Puzzle 1 has none, and neither has a puzzle
    // beyond the laid out lines.
    Sprite* line =
        button->num >= 2 && button->num - 2 < static_cast<int>(lines.size()) ? lines[button->num - 2] : nullptr;
    button->numCircle->setScale(kPopScale);
    gradualAlpha({.obj = button->numCircle, .v1 = 1, .dur = kPopTime, .del = delay, .transIndex = kAlphaTransIndex});
    scaleObj({.obj = button->numCircle,
              .sc = 1,
              .dur = kPopTime,
              .del = delay,
              .ease = Ease::outElastic,
              .transIndex = kScTransIndex,
              .start =
                  [line] {
                    if (line) {
                      gradualAlpha(
                          {.obj = line, .v1 = 1, .dur = kPopTime, .del = kPopStagger, .transIndex = kAlphaTransIndex});
                    }
                  },
              .func = [button] { button->touchEnabled = true; }});
    // Both tests are needed, because the marker may be parked in a button that is not the last
    // played puzzle. It then stays hidden and the number stays white.
    if (mark.puzzle == PuzzleId{chapter, button->num} && mark.marker.parent() == button) {
      button->setNumberColour(true);
      mark.marker.setScale(kPopScale);
      gradualAlpha({.obj = mark.marker, .v1 = 1, .dur = kPopTime, .del = delay, .transIndex = kAlphaTransIndex});
      scaleObj({.obj = mark.marker,
                .sc = 1,
                .dur = kPopTime,
                .del = delay,
                .ease = Ease::outElastic,
                .transIndex = kScTransIndex});
    }
  }
}

void ChapterPage::resetPage(const LastPlayedMark& mark) {
  for (PuzzleButton* button : buttons) {
    // Transitions are cancelled before the values are set, or a reveal still running would go on
    // changing them.
    cancelAllTrans(button->numCircle);
    button->numCircle->alpha = 0;
    button->numCircle->setScale(1);
    if (mark.puzzle == PuzzleId{chapter, button->num} && mark.marker.parent() == button) {
      cancelAllTrans(mark.marker);
      mark.marker.alpha = 0;
      mark.marker.setScale(1);
      button->setNumberColour(false);
    }
    if (button->num >= 2 && button->num - 2 < static_cast<int>(lines.size())) {
      Sprite* line = lines[button->num - 2];
      cancelAllTrans(line);
      line->alpha = 0;
    }
    button->touchEnabled = false;
  }
}

}  // namespace bw
