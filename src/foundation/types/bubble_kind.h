#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bw {

// What a bubble holds. `e` is the empty bubble: one already collected, or one placed with nothing left to buy.
enum class BubbleKind { star, heart, bigStar, bigHeart, e };

// What a player has totals of. Stars and hearts buy characters; `e` counts the empty bubbles popped.
enum class Currency { star, heart, e };

inline constexpr std::array kCurrencies{Currency::star, Currency::heart, Currency::e};

// What a kind of bubble is called in files, and what it is worth.
struct BubbleType {
  BubbleKind kind;
  std::string_view id;
  Currency idForPoints;
  int points;
};

// In the order of BubbleKind.
inline constexpr std::array<BubbleType, 5> kBubbleTypes{{
    {BubbleKind::star, "star", Currency::star, 1},
    {BubbleKind::heart, "heart", Currency::heart, 1},
    {BubbleKind::bigStar, "bigStar", Currency::star, 10},
    {BubbleKind::bigHeart, "bigHeart", Currency::heart, 10},
    {BubbleKind::e, "e", Currency::e, 1},
}};

constexpr int getBubblePoints(BubbleKind kind) {
  return kBubbleTypes[static_cast<std::size_t>(kind)].points;
}

constexpr Currency getIdForPoints(BubbleKind kind) {
  return kBubbleTypes[static_cast<std::size_t>(kind)].idForPoints;
}

constexpr std::string_view toString(BubbleKind kind) {
  return kBubbleTypes[static_cast<std::size_t>(kind)].id;
}

constexpr std::string_view toString(Currency currency) {
  return currency == Currency::star ? "star" : currency == Currency::heart ? "heart" : "e";
}

// The kind that a word names, if it names one.
constexpr std::optional<BubbleKind> validateBubbleKind(std::string_view word) {
  for (const BubbleType& type : kBubbleTypes) {
    if (type.id == word) return type.kind;
  }
  return std::nullopt;
}

// A player's total of each currency, never negative.
struct BubblesWonNum {
  int star = 0;
  int heart = 0;
  int e = 0;

  int& operator[](Currency currency) {
    return currency == Currency::star ? star : currency == Currency::heart ? heart : e;
  }
  int operator[](Currency currency) const {
    return currency == Currency::star ? star : currency == Currency::heart ? heart : e;
  }
  bool operator==(const BubblesWonNum&) const = default;
};

}  // namespace bw
