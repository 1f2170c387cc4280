/*
 * Decides whether a chapter's bubbles are due for a refill and, if so, stores the offered set in
 * the profile. The checks run in order: no bubbles yet, the rule for the second round, nothing
 * left to buy, and last the player's progress.
 */
#include "level/play/bubble_refill.h"

#include <algorithm>

#include "foundation/profiles/user_profiles.h"
#include "foundation/settings.h"

namespace bw {
namespace {

bool isRefillDue(const UserProfiles& profiles, const RefillRule& secondRound, int chapterNum) {
  const BubbleList bubbles = profiles.bubbles(chapterNum);
  if (bubbles.empty()) return true;

  const auto left = std::ranges::count_if(bubbles, getBubbleIsCurrency);
  // The list is not empty here, so this never divides by zero. With 2 of 8 left, the share is
  // 0.75.
  const double collectedShare = static_cast<double>(std::ssize(bubbles) - left) / std::ssize(bubbles);
  if (profiles.getAllLevelsUnlocked() && (secondRound.always || collectedShare >= secondRound.collectedShare))
    return true;

  // With nothing left to buy, the refill turns the remaining currency into empty bubbles.
  if (profiles.getLockedCharactersNum() == 0) return left > 0;
  return left == 0 && progressAllowsGifts(profiles, chapterNum);
}

}  // namespace

bool progressAllowsGifts(const UserProfiles& profiles, int chapterNum) {
  // With progress in chapter 4, chapter 4 and later ones qualify; chapter 3 does so only when all
  // levels are unlocked.
  return profiles.getAllLevelsUnlocked() || profiles.puzzleProgress().chapter <= chapterNum;
}

void setBubblesTable(UserProfiles& profiles, const Settings& settings, int chapterNum, BubbleList possible) {
  if (possible.empty() || !isRefillDue(profiles, settings.refillCurrenciesOnSecondRound, chapterNum)) return;
  if (profiles.getLockedCharactersNum() == 0) {
    for (BubbleEntry& entry : possible) entry.bubbleType = settings.getEmptyBubbleType();
  }
  profiles.setBubbles(chapterNum, possible);
}

}  // namespace bw
