#pragma once

#include <string>

#include "platform/display/node.h"
#include "platform/display/text_layout.h"

namespace bw {

struct TextDef {
  std::string text;
  double x = 0;
  double y = 0;
  // See TextStyle for these four.
  std::string font = kSystemFont;
  double fontSize = 32;
  double width = 0;
  TextAlign align = TextAlign::left;
  Color fill;
};

// A text in any script, never read as markup. Its size is right as soon as it is made or changed.
class Text : public Drawable {
 public:
  Text(Attach at, TextDef def);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  double fontSize() const { return style_.fontSize; }
  void setFontSize(double fontSize);
  const std::string& font() const { return style_.font; }

  // A new one after every change.
  const std::shared_ptr<const TextLayout>& layout() const { return layout_; }
  void setSize(Size /*size*/) override {}
  void paint(Painter& painter) const override;

 private:
  void layOut();

  std::string text_;
  TextStyle style_;
  std::shared_ptr<const TextLayout> layout_;
};

}  // namespace bw
