#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/concat.h"

namespace bw::playtest {

// The whole word as a finite number. Throws std::runtime_error.
template <class Number>
Number parseNumber(std::string_view word) {
  Number number{};
  const char* end = word.data() + word.size();
  const std::from_chars_result result = std::from_chars(word.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
    throw std::runtime_error(concat("\"", word, "\" is not a suitable number"));
  }
  return number;
}

// Reads a line from left to right. Throws std::runtime_error for what is absent or left over.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of("\r\n") + 1)) { skipBlanks(); }

  bool atEnd() const { return rest_.empty(); }
  std::string_view word() { return take(rest_.find_first_of(kBlanks)); }
  // All that is left, blanks included.
  std::string_view rest() { return take(rest_.size()); }
  template <class Number>
  Number number() {
    return parseNumber<Number>(word());
  }
  void expectEnd() const {
    if (!atEnd()) throw std::runtime_error(concat("\"", rest_, "\" is too much"));
  }

 private:
  static constexpr std::string_view kBlanks = " \t";

  std::string_view take(std::size_t length) {
    if (atEnd()) throw std::runtime_error("an argument is missing");
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    skipBlanks();
    return taken;
  }
  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

  std::string_view rest_;
};

}  // namespace bw::playtest
