#pragma once

#include <string>

#include "platform/display/group.h"
#include "platform/display/text.h"
#include "platform/input/input.h"

namespace bw {

class Shape;

// `submitted` is the Enter key; `ended` is the loss of the keyboard focus.
enum class InputPhase { began, editing, ended, submitted };

struct TextFieldDef {
  Vec2 centre;
  Size size;
  std::string text;
  std::string font = kSystemFont;
  double fontSize = 48;
  TextAlign align = TextAlign::left;
  Color color{0, 0, 0};
  bool hasBackground = true;
};

// One line of editable text, above the display list. While it has the keyboard focus it takes every key but the
// device's back key, so Backspace never means "back" in the middle of a name.
class TextField : public Container, private KeyboardTarget {
 public:
  TextField(Attach at, const TextFieldDef& def);

  Listener<void(InputPhase)> userInput;

  // UTF-8, without what an input method is still composing.
  const std::string& text() const { return text_; }
  // Reports nothing. The caret keeps its distance from the end, so that a refused letter leaves it where it was.
  void setText(std::string text);
  void setFontSize(double fontSize);

  void takeKeyboardFocus();
  void giveUpKeyboardFocus();
  bool hasKeyboardFocus() const;

 private:
  bool onKey(const KeyEvent& event) override;
  void onText(const TextInputEvent& event) override;
  bool onTouch(const TouchEvent& event);

  size_t before(size_t place) const;
  size_t behind(size_t place) const;
  void replace(size_t from, size_t to, std::string_view with);
  void moveCaret(size_t place);
  double widthOf(const std::string& text) const;
  void layOut();

  TextAlign align_;
  std::string text_;
  std::string composing_;
  // In bytes, always between two characters.
  size_t caretPlace_;
  Text* label_ = nullptr;
  Shape* underline_ = nullptr;
  Shape* caret_ = nullptr;
};

}  // namespace bw
