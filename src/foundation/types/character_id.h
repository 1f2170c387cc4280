#pragma once

#include <string>

namespace bw {

// Names one of the characters by its number, as in CharacterId{22}. Files and asset paths hold it as a text.
enum class CharacterId : int {};

constexpr int toNumber(CharacterId id) {
  return static_cast<int>(id);
}

inline std::string toString(CharacterId id) {
  return std::to_string(toNumber(id));
}

}  // namespace bw
