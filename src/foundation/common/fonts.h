#pragma once

#include <string>
#include <string_view>

namespace bw {

// The font names of one language, by weight.
struct FontsStyle {
  std::string light;
  std::string regular;
  std::string medium;
  std::string semibold;
  std::string bold;
  // The system's fonts are used instead of Quicksand.
  bool isNative = false;

  void setFonts(std::string_view languageId);
};

}  // namespace bw
