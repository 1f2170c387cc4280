/*
 * Carries out a reaction on a figure as a face and, for a few reactions, a movement of the body.
 * `runReaction` first hands off the trap, portal and neutral reactions, then maps the rest to a
 * face with a hold time and lets `moveBody` add a wobble, a lean or a hop. Wobble and lean are
 * tweens on the `body` node that go on after the call, and `resetBody` brings that node back to
 * rest.
 */
#include "characters/character_reactions.h"

#include <utility>

#include "characters/character_builder.h"
#include "characters/figure_parts.h"
#include "foundation/common/tweens.h"
#include "level/model/cell_tests.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"

namespace bw {
namespace {

constexpr Vec2 kHopForce{0, -12};

// A swing of the body to either side. It ends after `times` swings, or once `narrowing` has used the angle up.
struct Wobble {
  double degrees = 0;
  Ms swing{};
  double narrowing = 0;
  std::optional<int> times{};
};

constexpr Wobble kDizzyWobble{.degrees = 11, .swing = 100ms, .narrowing = 2};
// Has no narrowing, so `times` is what ends it; the other wobbles end by narrowing.
constexpr Wobble kJoyWobble{.degrees = 8, .swing = 120ms, .times = 3};
constexpr Wobble kSurpriseWobble{.degrees = 5, .swing = 60ms, .narrowing = 1.5};
constexpr Wobble kShiver{.degrees = 6, .swing = 60ms, .narrowing = 1.5};

void wobble(Figure& figure, const Wobble& how) {
  rotateLoop({.obj = figure.parts().body,
              .v1 = how.degrees,
              .v2 = -how.degrees,
              .dur = how.swing,
              .transIndex = kRotTransIndex,
              .times = how.times,
              .decr = how.narrowing});
}

// Leans against the tilt of the head and comes back.
void savour(Figure& figure) {
  constexpr double kLeanDegrees = 9;
  constexpr Ms kLeanTime = 120ms;
  Node& body = figure.parts().body;
  // The lean takes 120 ms, the pause 100 ms and the way back 120 ms, 340 ms in all. The callback
  // runs when this function has long returned, so it refers to the node itself, which must still
  // exist then.
  rotateObj({.obj = body,
             .v1 = figure.parts().bodyOut.rotation > 0 ? -kLeanDegrees : kLeanDegrees,
             .dur = kLeanTime,
             .transIndex = kRotTransIndex,
             .func = [&body, kLeanTime] {
               rotateObj({.obj = body, .v1 = 0, .dur = kLeanTime, .del = 100ms, .transIndex = kRotTransIndex});
             }});
}

bool canJump(const Block* block, const ReactionParams& params) {
  // The tests for a missing block and a missing body come first because the later ones use them.
  if (!block || !block->body() || block->isFocus() || block->burned || block->inPortal) return false;
  // `ignorePhysics` waives only this test; a body must still be there for the hop's force.
  if (!params.ignorePhysics && !block->body()->isDynamic()) return false;
  // What is neither solid nor passable is a block that rests on the character.
  return params.ignoreObjectAbove || isStillSolidNow(*block, Side::top) || canGoThrough(*block, Side::top);
}

void startle(Figure& figure, const ReactionParams& params) {
  const bool isFree = canJump(figure.block(), params);
  // A free figure hops half the time and shivers otherwise. One that is not free always shivers,
  // and no random number is drawn for it.
  if (isFree && figure.random().oneIn(2)) {
    figure.block()->body()->applyForce(kHopForce);
  } else {
    wobble(figure, kShiver);
  }
  // Follows `isFree` and not the draw, so a figure that could hop but shivers becomes round too.
  if (isFree) figure.setRound();
}

void moveBody(Figure& figure, Reaction reaction, const ReactionParams& params) {
  Random& random = figure.random();
  if (reaction == Reaction::doDizzy && !params.bodyStill) wobble(figure, kDizzyWobble);
  if (reaction == Reaction::doScared && params.jump) startle(figure, params);
  // For joy, surprise and taste the body joins in half the time, whereas dizziness wobbles
  // whenever `bodyStill` is off.
  if (reaction == Reaction::doSuperHappy && random.oneIn(2)) wobble(figure, kJoyWobble);
  if (reaction == Reaction::doSurprised && random.oneIn(2)) wobble(figure, kSurpriseWobble);
  if (reaction == Reaction::doTasty && random.oneIn(2)) savour(figure);
}

Face faceOf(Reaction reaction) {
  switch (reaction) {
    case Reaction::doAfraid: return Face::afraid;
    case Reaction::doAngry: return Face::angry;
    case Reaction::doAngrySmall: return Face::angrySmall;
    case Reaction::doAngryBig: return Face::angryBig;
    case Reaction::doCareful: return Face::careful;
    case Reaction::doCarefulFall: return Face::carefulFall;
    case Reaction::doConfident: return Face::confident;
    case Reaction::doCry: return Face::cry;
    case Reaction::doDaa: return Face::daa;
    case Reaction::doDizzy: return Face::dizzy;
    case Reaction::doDufus: return Face::dufus;
    case Reaction::doEffort: return Face::effort;
    case Reaction::doEmbarrassed: return Face::embarrassed;
    case Reaction::doExamine: return Face::examine;
    case Reaction::doHappy: return Face::happy;
    case Reaction::doRelieved: return Face::relieved;
    case Reaction::doSad: return Face::sad;
    case Reaction::doSadSmall: return Face::sadSmall;
    case Reaction::doSadBig: return Face::sadBig;
    case Reaction::doScared: return Face::scared;
    case Reaction::doSilly: return Face::silly;
    case Reaction::doSmallHappy: return Face::smallHappy;
    case Reaction::doSuperHappy: return Face::superHappy;
    case Reaction::doSurprised: return Face::surprised;
    case Reaction::doTasty: return Face::tasty;
    // A new reaction compiles without a case above and then shows the simple face.
    default: return Face::simple;
  }
}

Ms holdTimeOf(Reaction reaction, std::optional<Ms> asked) {
  switch (reaction) {
    // This reaction and the next keep their own time whatever the caller asks; the two cases after
    // them use their times only if nothing was asked.
    case Reaction::doDaa: return 500ms;
    case Reaction::doExamine: return 1000ms;
    case Reaction::doSurprised: return asked.value_or(500ms);
    default: return asked.value_or(kDefaultFaceHold);
  }
}

}  // namespace

void runReaction(Figure& figure, Reaction reaction, ReactionParams params, Callback complete) {
  if (reaction == Reaction::doReactToTrap) return reactToTrap(figure, params.from);
  if (reaction == Reaction::doOutOfPortal) return reactOutOfPortal(figure);
  if (reaction == Reaction::doNeutral) {
    params.isNeutral = params.mute = true;
    // Starts again with the reaction that the figure itself names as neutral. `complete` is not
    // passed on along this path.
    return figure.setReaction(figure.neutralReaction(), std::move(params));
  }
  // The face gets one completion callback at most: the one in `params` if it is set, otherwise
  // `complete`.
  figure.setFace({.faceId = faceOf(reaction),
                  .startNow = params.startNow,
                  .holdTime = holdTimeOf(reaction, params.holdTime),
                  .skipReverse = params.skipReverse,
                  .mute = params.mute,
                  .mouthType = params.mouthType,
                  .onFaceStart = params.onFaceStart,
                  .onFaceComplete = params.onFaceComplete ? params.onFaceComplete : std::move(complete)});
  moveBody(figure, reaction, params);
}

void resetBody(Figure& figure) {
  Node& body = figure.parts().body;
  // Turns under the same transition index as the wobbles and the lean.
  rotateObj({.obj = body, .v1 = 0, .dur = 200ms, .transIndex = kRotTransIndex});
  moveXY({.obj = body, .y = 0, .dur = 100ms, .transIndex = kMoveTransIndex});
}

}  // namespace bw
