#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace bw {

// Every chapter has a design for each difficulty, and a player's progress is kept apart for each ("mode").
enum class Difficulty { easy, hard };

inline constexpr std::array kDifficulties{Difficulty::easy, Difficulty::hard};

constexpr std::string_view toString(Difficulty mode) {
  return mode == Difficulty::easy ? "easy" : "hard";
}

constexpr std::optional<Difficulty> parseDifficulty(std::string_view word) {
  for (const Difficulty mode : kDifficulties) {
    if (toString(mode) == word) return mode;
  }
  return std::nullopt;
}

// One value for each difficulty.
template <typename T>
struct PerMode {
  T easy{};
  T hard{};

  T& operator[](Difficulty mode) { return mode == Difficulty::easy ? easy : hard; }
  const T& operator[](Difficulty mode) const { return mode == Difficulty::easy ? easy : hard; }
  bool operator==(const PerMode&) const = default;
};

}  // namespace bw
