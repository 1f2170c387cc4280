#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace bw {

struct Bitmap;

inline constexpr const char* kSystemFont = "System";
inline constexpr const char* kSystemFontBold = "System-Bold";

enum class TextAlign { left, center, right };

struct TextStyle {
  // A family, with "-Light", "-Regular", "-Medium" or "-Bold" for its weight: "Quicksand-Bold". The system's fonts
  // stand in for a family that is not installed and for the characters that it lacks.
  std::string font = kSystemFont;
  // The em, in content units.
  double fontSize = 32;
  // Lines wrap at this width; 0 means only at line breaks.
  double width = 0;
  TextAlign align = TextAlign::left;
  // A locale such as "ja_JP". It picks the regional forms of Chinese characters.
  std::string locale = "en_US";
};

// Plain UTF-8 text, shaped and broken into lines. It measures the same at every scale at which it is drawn.
class TextLayout {
 public:
  TextLayout(const std::string& text, const TextStyle& style);
  ~TextLayout();

  // The box of the lines; its width is the style's when that has one.
  Size size() const { return size_; }
  // Around the glyphs, from the top left of the box. They may reach out of it.
  Bounds ink() const { return ink_; }
  // Characters that no installed font can draw, which show as boxes.
  int unknownGlyphs() const;
  // Where each line begins, as a byte offset into the text.
  std::vector<int> lineStarts() const;
  // The families of the fonts that draw it, each once, in the order they first appear.
  std::vector<std::string> families() const;
  // Some of its glyphs are pictures in colours of their own, as emoji are, which no tint may darken.
  bool hasColourGlyphs() const { return hasColourGlyphs_; }
  // Draws the glyphs in `ink` and the colour glyphs as they are, the top left of the box at `origin`, which is in
  // pixels.
  Bitmap render(double pixelsPerUnit, Vec2 origin, int width, int height, Color ink = {1, 1, 1}) const;

 private:
  struct Shaped;

  std::unique_ptr<Shaped> shaped_;
  Size size_;
  Bounds ink_;
  bool hasColourGlyphs_ = false;
};

}  // namespace bw
