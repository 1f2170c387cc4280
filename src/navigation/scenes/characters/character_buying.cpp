/*
 * Holds the part of the characters scene that sells a character: offering it, refusing it, taking
 * the payment and hinting at better choices. A purchase checks the balance, unlocks, closes the
 * panel and celebrates, in that order. Input stays disabled from the moment a panel button closes
 * the panel until it has closed.
 */
#include <algorithm>
#include <iterator>

#include "foundation/common/geometry.h"
#include "foundation/common/toast_message.h"
#include "foundation/points.h"
#include "foundation/profiles/user_profiles.h"
#include "navigation/scenes/characters/buy_panel.h"
#include "navigation/scenes/characters/character_pager.h"
#include "navigation/scenes/characters/characters_scene.h"

namespace bw {
namespace {

constexpr int kRefusalsPerHint = 4;

// Those that the player owns, or could buy with something to spare.
std::vector<CharacterIcon*> worthAHint(const std::vector<CharacterIcon*>& icons, const BubblesWonNum& totals) {
  std::vector<CharacterIcon*> candidates;
  std::ranges::copy_if(icons, std::back_inserter(candidates), [&](const CharacterIcon* icon) {
    // The comparison is strict, unlike canAfford(): with 50 in hand a price of 50 can be bought
    // but is not hinted at.
    return icon->unlocked() || (icon->wFrame().isClosed() && icon->price() < totals[icon->currencyKind()]);
  });
  return candidates;
}

}  // namespace

bool CharactersScene::canAfford(const CharacterIcon& icon) const {
  return services().profiles.bubblesWonNum(icon.currencyKind()) >= icon.price();
}

void CharactersScene::offer(CharacterIcon& icon) {
  pager_->closePanelsOf(icon.pageNum());
  icon.openPanel();
  soundsTable_.playSound("whitePopup");
  toast_->hide();
}

void CharactersScene::refuse(CharacterIcon& icon) {
  soundsTable_.playSound("error");
  toast_->show();
  pager_->closePanelsOf(pager_->currentPage());
  icon.wobble();
  // Counts 1, 2, 3, 0, so the hint comes with every fourth refusal.
  failedTapCount_ = (failedTapCount_ + 1) % kRefusalsPerHint;
  if (failedTapCount_ == 0) showHint();
}

void CharactersScene::onBuyTapped(CharacterIcon& icon) {
  // A panel can be left open on another page while the money is spent.
  if (!canAfford(icon)) {
    soundsTable_.playSound("error");
    return closePanelAndWait(icon);
  }
  // Unlocking comes first because closePanel() removes the live character of an icon that is still
  // locked, and celebrate() needs that character.
  unlockCharacter(icon);
  closePanelAndWait(icon);
  icon.celebrate();
}

void CharactersScene::onCancelTapped(CharacterIcon& icon) {
  soundsTable_.playSound("close");
  closePanelAndWait(icon);
}

void CharactersScene::unlockCharacter(CharacterIcon& icon) {
  UserProfiles& profiles = services().profiles;
  const Currency kind = icon.currencyKind();
  // Cannot go below zero, because onBuyTapped() has just checked the balance.
  const int left = profiles.bubblesWonNum(kind) - icon.price();
  soundsTable_.playSound("get");
  profiles.setBubblesWonNum(kind, left);
  points_->updatePoints(kind, left);
  icon.markOwned();
  // Its save holds the price paid as well: a purchase cut short by a kill is whole or undone, never paid for nothing.
  profiles.addUnlockedCharacter(icon.myId());
}

// The panel must be up: closePanel() otherwise returns without calling back, and interaction would
// stay disabled. The panel's buttons ensure this by acting only in the open state.
void CharactersScene::closePanelAndWait(CharacterIcon& icon) {
  interactionEnabled_ = false;
  icon.closePanel([this] { interactionEnabled_ = true; });
}

void CharactersScene::showHint() {
  const BubblesWonNum totals = services().profiles.bubblesWonNum();
  // Searches from the current page back to the first and stops at the nearest page with a
  // candidate; later pages are not considered.
  for (int page = pager_->currentPage(); page >= 1; --page) {
    const std::vector<CharacterIcon*> candidates = worthAHint(pager_->charsInPage(page), totals);
    if (candidates.empty()) continue;

    // The list is copied because the pulse may run after the page has turned, when this loop's own
    // list is gone.
    const auto pulse = [candidates] {
      for (CharacterIcon* icon : candidates) icon->pulse();
    };
    const int pagesBack = pager_->currentPage() - page;
    if (pagesBack == 0) return pulse();
    return pager_->gotoPage(page, {.onComplete = pulse, .onCompleteRatio = twoDistMatch(pagesBack, 1, 5, 0.35, 0.9)});
  }
}

}  // namespace bw
