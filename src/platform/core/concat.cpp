/*
 * Writes numbers as text in the same way under every locale.
 */
#include "platform/core/concat.h"

#include <array>
#include <charconv>

namespace bw {

std::string numberText(double value) {
  // Few enough digits to hide binary rounding: 0.1 + 0.2 gives 0.3.
  constexpr int kDigits = 14;
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.begin(), text.end(), value, std::chars_format::general, kDigits);
  return {text.begin(), result.ptr};
}

std::string zeroPadded(int value, int digits) {
  std::string text = std::to_string(value);
  // 7 with 3 digits gives 007; longer numbers stay whole.
  if (std::ssize(text) < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

}  // namespace bw
