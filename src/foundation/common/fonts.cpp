/*
 * Picks a language's font names: system fonts for the listed ids, Quicksand for all others,
 * unknown ids included.
 */
#include "foundation/common/fonts.h"

#include <array>

#include "foundation/common/lists.h"
#include "platform/display/text_layout.h"

namespace bw {

void FontsStyle::setFonts(std::string_view languageId) {
  constexpr std::array kWithSystemFonts{"ch_si", "ch_tr", "ja", "ko", "ru", "hi", "in", "th"};
  // Compares whole ids, so "ja" matches but "ja-JP" would get Quicksand.
  if (existsInTable(kWithSystemFonts, languageId)) {
    *this = {kSystemFont, kSystemFont, kSystemFont, kSystemFontBold, kSystemFontBold, true};
  } else {
    *this = {"Quicksand-Light", "Quicksand-Regular", "Quicksand-Medium", "Quicksand-Bold", "Quicksand-Bold", false};
  }
}

}  // namespace bw
