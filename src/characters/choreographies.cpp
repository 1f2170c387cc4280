/*
 * Plays two longer reactions: searching for a way out of a trap, and looking round after a portal.
 * Each fills a Script with glances and hands it to a Choreography, which runs a face beside them.
 * A glance starts the next through its callback, and when face and glances are both done, the
 * script's finish sets the closing reaction.
 */
#include <memory>
#include <utility>
#include <vector>

#include "characters/character_builder.h"
#include "characters/character_reactions.h"
#include "level/model/block.h"
#include "platform/core/random.h"

namespace bw {
namespace {

using enum Reaction;

// A face and a row of glances that run side by side; `finish` follows the later of the two. It lives in their
// callbacks, so when another reaction or look overtakes either, it simply never finishes.
class Choreography : public std::enable_shared_from_this<Choreography> {
 public:
  // finish is called without a null check, so each script must set it.
  struct Script {
    std::vector<Vec2> glances;
    Ms glanceTime{};
    bool forceLook = false;
    bool playWhenBurned = false;
    void (*finish)(Figure&) = nullptr;
  };

  // glancesDone_ reads script_, not the moved-from parameter, so script_ must stay declared before
  // it. Without glances, the face alone decides the end.
  Choreography(Figure& figure, Script script)
      : figure_(figure), script_(std::move(script)), glancesDone_(script_.glances.empty()) {}

  // The object must be owned by a shared_ptr, or shared_from_this throws; both reactions below use
  // make_shared.
  void startFace(Reaction face) {
    figure_.setReaction(face, {.holdTime = Ms(figure_.random().between(1000, 1300)),
                               .onReactionComplete = [self = shared_from_this()] { self->onFaceDone(); },
                               .skipNeutral = true,
                               .playWhenBurned = script_.playWhenBurned});
  }

  void startGlancesAfter(Ms delay) {
    figure_.scheduleStep(delay, [self = shared_from_this()] { self->glance(0); });
  }

 private:
  // With four glances, the call with index 4 ends the row.
  void glance(size_t index) {
    if (index == script_.glances.size()) {
      glancesDone_ = true;
      if (faceDone_) finish();
      return;
    }
    figure_.look({.lookAt = script_.glances[index],
                  .totalTime = script_.glanceTime,
                  .forceLook = script_.forceLook,
                  .onComplete = [self = shared_from_this(), index] { self->glance(index + 1); }});
  }

  void onFaceDone() {
    faceDone_ = true;
    if (glancesDone_) return finish();
    figure_.setAnimating(true);
  }

  void finish() {
    figure_.setAnimating(false);
    script_.finish(figure_);
  }

  Figure& figure_;
  Script script_;
  bool glancesDone_;
  bool faceDone_ = false;
};

Vec2 randomPoint(Random& random, int reach) {
  return {static_cast<double>(random.between(-reach, reach)), static_cast<double>(random.between(-reach, reach))};
}

// One time in three it cries. Otherwise an unburned figure, or one without a block, turns neutral,
// and a burned one holds an unhappy face for 4 seconds.
void giveUp(Figure& figure) {
  if (figure.random().oneIn(3)) return figure.setReaction(doCry, {.playWhenBurned = true});
  if (!figure.block() || !figure.block()->burned) return figure.setReaction(doNeutral, {.playWhenBurned = true});
  figure.setReaction(pickFresh(figure, {doSad, doAngry, doAfraid, doEmbarrassed}),
                     {.holdTime = 4000ms, .playWhenBurned = true});
}

Ms delayBeforeSearching(std::optional<TrapOrigin> from) {
  if (!from) return 10ms;
  return *from == TrapOrigin::plasma ? 800ms : 1500ms;
}

}  // namespace

// It looks right, left, down and anywhere for a way out.
void reactToTrap(Figure& figure, std::optional<TrapOrigin> from) {
  Choreography::Script script{.glances = {{500, 0}, {-500, 0}, {0, 500}, randomPoint(figure.random(), 300)},
                              .glanceTime = 200ms,
                              .playWhenBurned = true,
                              .finish = giveUp};
  // The chance is drawn only for plasma. Clearing the glances leaves the crying face alone to run,
  // and giveUp still follows it.
  const bool onlyCries = from == TrapOrigin::plasma && figure.random().oneIn(3);
  if (onlyCries) script.glances.clear();
  const auto choreography = std::make_shared<Choreography>(figure, std::move(script));
  if (onlyCries) return figure.scheduleStep(150ms, [choreography] { choreography->startFace(doCry); });

  choreography->startFace(pickFresh(figure, {doCareful, doEmbarrassed, doSad, doAngry, doSad, doAngry, doDaa}));
  choreography->startGlancesAfter(delayBeforeSearching(from));
}

// It looks about to see where it has come out.
void reactOutOfPortal(Figure& figure) {
  // Unlike the trap reaction, this one forces its looks and leaves playWhenBurned off.
  Choreography::Script script{
      .glanceTime = 150ms, .forceLook = true, .finish = [](Figure& arrived) { arrived.setReaction(doNeutral); }};
  script.glances.resize(figure.random().between(3, 5));
  for (Vec2& glance : script.glances) glance = randomPoint(figure.random(), 500);
  const auto choreography = std::make_shared<Choreography>(figure, std::move(script));
  choreography->startFace(pickFresh(figure, {doSurprised, doExamine, doCareful, doHappy, doSilly}));
  choreography->startGlancesAfter(30ms);
}

}  // namespace bw
