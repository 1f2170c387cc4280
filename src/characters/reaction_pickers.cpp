/*
 * Chooses what a figure does next by weighted chance. A mood and the trapped state lead to a list
 * of reactions, those started too recently are dropped from it, and one of the rest goes to
 * setReaction. Touched blocks come in through doRandomTouchObject, which picks the mood itself.
 * Idling runs on a timer that idlePass sets anew after each pass, so one call of
 * initiateRandomReaction keeps it going.
 */
#include <array>
#include <utility>

#include "characters/character_builder.h"
#include "characters/character_reactions.h"
#include "level/model/common_level.h"
#include "platform/core/random.h"

namespace bw {
namespace {

using enum Reaction;

constexpr std::array kMenuReactions{doSuperHappy, doHappy, doSmallHappy, doSilly, doDufus, doSimple, doSimple};
constexpr Ms kTastyInterval = 7000ms;

// A reaction that stands twice is twice as likely.
struct MoodList {
  std::vector<Reaction> reactions;
  // Those started within this time are left out.
  Ms minTime{};
};

MoodList listFor(Mood mood, bool trapped, const ReactionParams& params) {
  // Appends the caller's extras, each counting as one more entry in the draw. The lists for
  // negative, positiveSurprise and scare go without them.
  const auto withExtras = [&params](std::vector<Reaction> reactions) {
    reactions.insert(reactions.end(), params.extraReactions.begin(), params.extraReactions.end());
    return reactions;
  };
  // Neutral and positive share this one list while trapped, so veryPositive has no effect here.
  // The other moods ignore the trapped state.
  if (trapped && (mood == Mood::neutral || mood == Mood::positive)) {
    return {withExtras({doExamine, doDaa, doSad, doSimple, doDufus}), 4000ms};
  }
  switch (mood) {
    case Mood::neutral: return {withExtras({doExamine, doSmallHappy, doSimple, doDufus}), 4000ms};
    case Mood::positive: {
      std::vector reactions{doHappy, doSmallHappy, doSuperHappy, doSurprised};
      // Raises doSuperHappy to three of six entries, half the draw before extras and recent
      // reactions are counted.
      if (params.veryPositive) reactions.insert(reactions.end(), 2, doSuperHappy);
      return {withExtras(std::move(reactions)), 3000ms};
    }
    case Mood::negative: return {{doSad, doAngry, doCareful, doDaa, doDufus}};
    case Mood::negativeSurprise:
      return {withExtras({doSad, doAngry, doAfraid, doScared, doEmbarrassed, doCareful}), 5000ms};
    case Mood::positiveSurprise: return {{doSurprised, doSurprised, doExamine, doSilly, doSilly}, 5000ms};
    case Mood::scare: break;
  }
  return {{doScared, doScared, doScared, doSurprised, doAfraid}, 5000ms};
}

Mood trappedMood(Random& random) {
  return random.oneIn(3) ? Mood::neutral : Mood::negative;
}

}  // namespace

Reaction pickFresh(Figure& figure, const std::vector<Reaction>& list, Ms minTime) {
  return figure.random().pick(figure.fixReactionsBasedOnTime(list, minTime));
}

bool drawRobotMute(Figure& figure) {
  return figure.voice() == Voice::robot && figure.random().oneIn(2);
}

void Figure::doRandom(Mood mood, ReactionParams params) {
  const MoodList list = listFor(mood, trapped_, params);
  setReaction(pickFresh(*this, list.reactions, list.minTime), std::move(params));
}

void doRandomTouchObject(Figure& figure, const Block& obj) {
  if (figure.isAnimating()) return;
  Random& random = figure.random();
  // A cake gets doTasty for certain once the last one is over seven seconds back, else one time in
  // three. Failing that, it is treated like other blocks.
  if (obj.is(BlockName::cake) && (random.oneIn(3) || figure.getTimeSinceLastReactionId(doTasty) > kTastyInterval)) {
    return figure.setReaction(doTasty, {.mute = drawRobotMute(figure)});
  }
  if (random.oneIn(3)) return;

  const bool trapped = figure.getTrapped();
  const bool mute = random.oneIn(figure.voice() == Voice::robot ? 2 : 3);
  const ReactionParams params{.mute = mute, .holdTime = 1500ms, .jump = !trapped};
  if (trapped) return figure.doRandom(trappedMood(random), params);
  figure.doRandom(random.oneIn(6) ? Mood::positive : Mood::neutral, params);
}

void Figure::initiateRandomReaction(std::optional<Ms> delay) {
  // The first pass asks for a second one 1 ms later. That one gets nullopt, and from then on
  // idleDelay sets the pace.
  randomAnim_ = after(delay ? *delay : Ms(random().between(1000, 3500)), [this] { idlePass(1ms); });
}

void Figure::idlePass(std::optional<Ms> nextDelay) {
  if (block_) {
    idleInLevel();
  } else if (!isAnimating()) {
    setReaction(random().pick(kMenuReactions));
  }
  randomAnim_ = after(nextDelay ? *nextDelay : idleDelay(), [this] { idlePass(std::nullopt); });
}

// Only a trapped character speaks up by itself; a free one leaves the child to think.
void Figure::idleInLevel() {
  if (block_->level().gameStatus == GameStatus::waitForReset || isBurned() || skipRandomReactions_) return;
  // A trapped figure at rest acts in half the passes: a quarter go to doReactToTrap, a sixth to a
  // negative mood and a twelfth to a neutral one.
  if (isAnimating() || !random().oneIn(2) || !trapped_) return;
  if (random().oneIn(2)) return setReaction(doReactToTrap);
  doRandom(trappedMood(random()));
}

Ms Figure::idleDelay() const {
  if (!block_) return Ms(random().between(4000, 7000));
  if (block_->gravityScale() < 0) return Ms(random().between(800, 1500));
  return Ms(trapped_ ? random().between(1000, 3500) : random().between(4000, 8000));
}

}  // namespace bw
