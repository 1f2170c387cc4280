/*
 * Keeps a text's layout and size in step with its string and font size. The constructor and both
 * setters end in layOut(), which the setters skip when the value is unchanged.
 */
#include "platform/display/text.h"

#include "platform/display/painter.h"
#include "platform/runtime.h"

namespace bw {

Text::Text(Attach at, TextDef def)
    : Drawable(at, {}),
      text_(std::move(def.text)),
      style_{.font = std::move(def.font),
             .fontSize = def.fontSize,
             .width = def.width,
             .align = def.align,
             .locale = runtime().textLocale()} {
  setPosition({def.x, def.y});
  fill = def.fill;
  layOut();
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Text::setFontSize(double fontSize) {
  if (fontSize == style_.fontSize) return;
  style_.fontSize = fontSize;
  layOut();
}

void Text::paint(Painter& painter) const {
  painter.text(*this);
}

void Text::layOut() {
  layout_ = std::make_shared<TextLayout>(text_, style_);
  // The qualified call is needed because Text overrides setSize() to do nothing.
  Drawable::setSize(layout_->size());
}

}  // namespace bw
