#include <algorithm>
#include <map>
#include <vector>

#include <gmock/gmock.h>

#include "characters/character_setup.h"
#include "content/level_tables.h"
#include "foundation/settings.h"

namespace bw {
namespace {

constexpr int kChapters = 7;

using Purse = std::map<Currency, int>;

// What every bubble of one difficulty's chapters is worth, by currency.
Purse bubblesOf(Difficulty mode) {
  Purse purse;
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    for (const BubbleEntry& bubble : buildTable({.chapterNum = chapter, .difficultyMode = mode}).possibleSweets) {
      purse[getIdForPoints(*bubble.bubbleType)] += getBubblePoints(*bubble.bubbleType);
    }
  }
  return purse;
}

// How many of the characters that must be bought a purse gets, buying the cheapest first, and what is left.
std::pair<int, Purse> buyCheapestFirst(Purse purse) {
  const Settings settings;
  std::vector<const CharacterSetup*> forSale;
  for (const auto& [id, setup] : characterSetup()) {
    if (!settings.getCharIdIsUnlockedDefault(id)) forSale.push_back(&setup);
  }
  std::ranges::sort(forSale, {}, &CharacterSetup::price);
  int bought = 0;
  for (const CharacterSetup* setup : forSale) {
    if (purse[setup->kind] < setup->price) continue;
    purse[setup->kind] -= setup->price;
    ++bought;
  }
  return {bought, purse};
}

int forSaleCount() {
  const Settings settings;
  return static_cast<int>(std::ranges::count_if(
      characterSetup(), [&](const auto& entry) { return !settings.getCharIdIsUnlockedDefault(entry.first); }));
}

// The bubbles of one difficulty buy most of the characters, and those of both buy every one with some to spare.
TEST(Economy, BubblesBuyTheCharacters) {
  const int forSale = forSaleCount();
  for (const Difficulty mode : {Difficulty::easy, Difficulty::hard}) {
    EXPECT_GT(buyCheapestFirst(bubblesOf(mode)).first * 2, forSale) << toString(mode);
  }

  Purse both = bubblesOf(Difficulty::easy);
  for (const auto& [currency, points] : bubblesOf(Difficulty::hard)) both[currency] += points;
  const auto [bought, left] = buyCheapestFirst(both);
  EXPECT_EQ(bought, forSale);
  for (const Currency currency : {Currency::star, Currency::heart}) {
    EXPECT_GE(left.at(currency), 20) << toString(currency);
  }
}

}  // namespace
}  // namespace bw
