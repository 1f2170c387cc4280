#pragma once

namespace bw {

// What the character can do in answer to something: a face, usually a voice, at times a move of the body.
enum class Reaction {
  doAfraid,
  doAngry,
  doAngrySmall,
  doAngryBig,
  doCareful,
  doCarefulFall,
  doConfident,
  doCry,
  doDaa,
  doDizzy,
  doDufus,
  doEffort,
  doEmbarrassed,
  doExamine,
  doHappy,
  doNeutral,
  doReactToTrap,
  doRelieved,
  doSad,
  doSadSmall,
  doSadBig,
  doScared,
  doSilly,
  doSimple,
  doSmallHappy,
  doSuperHappy,
  doSurprised,
  doTasty,
  doOutOfPortal,
};

enum class Voice { neutral, male, robot };

}  // namespace bw
