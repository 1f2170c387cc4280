#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace bw {

// The shortest usual form: 3, 0.25, 1e+20.
std::string numberText(double value);
// zeroPadded(7, 4) is "0007".
std::string zeroPadded(int value, int digits);

// Joins texts and numbers: concat("level ", 3).
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string text;
  const auto append = [&text]<class Piece>(const Piece& piece) {
    if constexpr (std::is_floating_point_v<Piece>) {
      text += numberText(piece);
    } else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
      text += std::to_string(piece);
    } else {
      text += piece;
    }
  };
  (append(pieces), ...);
  return text;
}

}  // namespace bw
