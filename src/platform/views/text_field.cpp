/*
 * Edits one line of UTF-8 text through keys, typed input and touches. Changes to the text or the
 * caret end in layOut(), which rebuilds the label, the underline of the composing text and the
 * caret from text_, composing_ and caretPlace_. Composing text is only displayed; it enters text_
 * when the input method commits it. Edits by the user are reported through userInput, after the
 * field is up to date.
 */
#include "platform/views/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/display/shapes.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kLineWidth = 4;
constexpr double kPadding = 12;
constexpr double kCaretHeightInEms = 1.1;
constexpr Ms kBlink = 530ms;

// UTF-8 bytes after a character's first have the form 10xxxxxx: in "é", C3 A9, this is true for A9
// and false for C3.
bool continuesCharacter(char byte) {
  return (byte & 0xc0) == 0x80;
}

}  // namespace

TextField::TextField(Attach at, const TextFieldDef& def)
    : Container(at, def.size), align_(def.align), text_(def.text), caretPlace_(text_.size()) {
  setPosition(def.centre);
  drawsOnTop = true;
  Rect& background = add<Rect>(0, 0, def.size.width, def.size.height);
  background.isVisible = def.hasBackground;
  background.isHitTestable = true;

  label_ = &add<Text>(TextDef{.font = def.font, .fontSize = def.fontSize, .fill = def.color});
  underline_ = &add<Rect>(0, 0, 0, 0);
  caret_ = &add<Rect>(0, 0, 0, 0);
  label_->anchorX = underline_->anchorX = 0;
  underline_->fill = caret_->fill = def.color;
  layOut();

  touch.listen([this](const TouchEvent& event) { return onTouch(event); });
  tap.listen([](const TapEvent&) { return true; });
}

void TextField::setText(std::string text) {
  // With "ab1c" and the caret behind the 1, one byte follows it; setting "abc" puts the caret at
  // 2, again before the c. The minimum covers a new text shorter than that distance.
  const size_t fromEnd = std::min(text_.size() - caretPlace_, text.size());
  text_ = std::move(text);
  const size_t place = text_.size() - fromEnd;
  // The kept distance may land inside a character of the new text, so the caret backs up to its
  // start. At the very end text_[place] is the terminating null, which is no continuation byte.
  moveCaret(continuesCharacter(text_[place]) ? before(place) : place);
}

void TextField::setFontSize(double fontSize) {
  label_->setFontSize(fontSize);
  layOut();
}

bool TextField::hasKeyboardFocus() const {
  return runtime().input().keyboardFocus() == this;
}

void TextField::takeKeyboardFocus() {
  if (hasKeyboardFocus()) return;
  runtime().input().setKeyboardFocus({*this, *this});
  // Laid out after the focus has changed, because layOut() shows the caret only while the field
  // has it.
  layOut();
  userInput.dispatch(InputPhase::began);
}

void TextField::giveUpKeyboardFocus() {
  if (!hasKeyboardFocus()) return;
  runtime().input().setKeyboardFocus(nullptr);
  // Text still being composed is dropped, not committed.
  composing_.clear();
  layOut();
  userInput.dispatch(InputPhase::ended);
}

bool TextField::onKey(const KeyEvent& event) {
  if (event.key == KeyName::back) return false;
  // While it composes, the keys are the input method's.
  if (event.phase != KeyPhase::down || !composing_.empty()) return true;
  switch (event.key) {
    // At the start before() returns the same place, so replace() gets an empty range and reports
    // nothing. Delete at the end works alike.
    case KeyName::deleteBack: replace(before(caretPlace_), caretPlace_, ""); break;
    case KeyName::deleteForward: replace(caretPlace_, behind(caretPlace_), ""); break;
    case KeyName::left: moveCaret(before(caretPlace_)); break;
    case KeyName::right: moveCaret(behind(caretPlace_)); break;
    case KeyName::home: moveCaret(0); break;
    case KeyName::end: moveCaret(text_.size()); break;
    case KeyName::enter: userInput.dispatch(InputPhase::submitted); break;
    case KeyName::escape: giveUpKeyboardFocus(); break;
    case KeyName::back: break;
  }
  return true;
}

void TextField::onText(const TextInputEvent& event) {
  std::string typed = event.text;
  // Drops control characters such as line breaks. The byte is unsigned so that UTF-8 bytes from
  // 0x80 up do not compare as negative and vanish.
  std::erase_if(typed, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
  composing_ = event.isComposing ? typed : "";
  if (event.isComposing || typed.empty()) return layOut();
  replace(caretPlace_, caretPlace_, typed);
}

bool TextField::onTouch(const TouchEvent& event) {
  // The rest of a touch that began elsewhere is none of the field's business.
  if (event.phase != TouchPhase::began) return false;
  const double wanted = contentToLocal({event.x, event.y}).x - label_->x;
  const auto missAt = [&](size_t place) { return std::abs(widthOf(text_.substr(0, place)) - wanted); };
  // Walks right while the next boundary is at least as near. With boundaries at 0, 20 and 40 and a
  // touch at 27, the misses are 27, 7 and 13, so it stops at the second.
  size_t place = 0;
  while (place < text_.size() && missAt(behind(place)) <= missAt(place)) place = behind(place);
  moveCaret(place);
  takeKeyboardFocus();
  return true;
}

size_t TextField::before(size_t place) const {
  // Steps back at least one byte unless at 0, then on to a first byte: in "aé", from 3 past 2 to
  // 1.
  while (place > 0 && continuesCharacter(text_[--place])) {
  }
  return place;
}

size_t TextField::behind(size_t place) const {
  while (place < text_.size() && continuesCharacter(text_[++place])) {
  }
  return place;
}

void TextField::replace(size_t from, size_t to, std::string_view with) {
  if (from == to && with.empty()) return;
  text_.replace(from, to - from, with);
  // The caret moves before the report, so a listener sees the finished edit and may call setText()
  // to correct it.
  moveCaret(from + with.size());
  userInput.dispatch(InputPhase::editing);
}

void TextField::moveCaret(size_t place) {
  caretPlace_ = place;
  layOut();
}

double TextField::widthOf(const std::string& text) const {
  return TextLayout(text, {.font = label_->font(), .fontSize = label_->fontSize()}).size().width;
}

void TextField::layOut() {
  const std::string head = text_.substr(0, caretPlace_);
  label_->setText(head + composing_ + text_.substr(caretPlace_));
  const double composingFrom = widthOf(head);
  const double caretAt = widthOf(head + composing_);

  const double room = size().width - 2 * kPadding;
  // Spare room is shared out by alignment: 100 units put centred text 50 in. Without any, in a
  // room of 400 with the caret at 500, the text shifts left by 100 and the caret sits at the right
  // edge.
  const double spare = room - label_->width();
  const double share = align_ == TextAlign::left ? 0 : align_ == TextAlign::center ? 0.5 : 1;
  // A text that is too long slides, to keep the caret in sight.
  label_->x = -room / 2 + (spare >= 0 ? spare * share : std::min(0.0, room - caretAt));

  const double height = label_->fontSize() * kCaretHeightInEms;
  underline_->setPosition({label_->x + composingFrom, height / 2});
  underline_->setSize({caretAt - composingFrom, kLineWidth});
  caret_->x = label_->x + caretAt;
  caret_->setSize({kLineWidth, height});
  caret_->isVisible = hasKeyboardFocus();
  // Each layout shows the caret of a focused field at once, so it stays visible while typing;
  // without focus the timer leaves it hidden.
  myTimer = every(kBlink, [this] { caret_->isVisible = !caret_->isVisible && hasKeyboardFocus(); });
}

}  // namespace bw
