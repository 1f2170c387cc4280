#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/common/gaze.h"
#include "level/model/reaction_names.h"
#include "platform/motion/timers.h"

namespace bw {

// The kinds of reaction from which one is drawn at random.
enum class Mood { neutral, positive, negative, negativeSurprise, positiveSurprise, scare };

enum class MouthType { small, big };
enum class TrapOrigin { checkObviousTrap, plasma };

struct ReactionParams {
  bool startNow = false;  // cuts the face being shown
  bool mute = false;
  std::optional<Ms> holdTime;
  bool jump = true;  // false keeps a scared character from hopping or shivering
  bool veryPositive = false;
  std::vector<Reaction> extraReactions;  // added to a mood's list
  Callback onReactionComplete;           // only if no later reaction has overtaken this one

  // The rest serves reactions that are made of other reactions.
  bool skipReverse = false;
  bool skipNeutral = false;
  bool keepTimer = false;
  bool playWhenBurned = false;
  bool isNeutral = false;
  bool ignorePhysics = false;
  bool ignoreObjectAbove = false;
  bool bodyStill = false;
  std::optional<MouthType> mouthType;
  std::optional<TrapOrigin> from;
  Callback onFaceStart;
  Callback onFaceComplete;
};

// A character's face, voice, gaze and shape, as the world around it may move them.
class Expressive {
 public:
  virtual void setReaction(Reaction reaction, ReactionParams params = {}) = 0;
  virtual void doRandom(Mood mood, ReactionParams params = {}) = 0;
  // Whether a reaction other than a resting one runs.
  virtual bool isAnimating() = 0;
  virtual Ms getTimeSinceLastReaction() const = 0;
  virtual Ms getTimeSinceLastReactionId(Reaction reaction) const = 0;
  // Those of the list not started within `minTime`; one of them at random when that leaves none.
  virtual std::vector<Reaction> fixReactionsBasedOnTime(const std::vector<Reaction>& list, Ms minTime = 4000ms) = 0;
  virtual std::optional<Voice> voice() const = 0;

  virtual void look(LookRequest request = {}) = 0;
  virtual void stopLooking() = 0;

  // Both tell whether the shape changed. Only `force` rolls the character up while a UFO has it.
  virtual bool setRound(bool force = false) = 0;
  virtual bool setOval() = 0;

  virtual bool getTrapped() const = 0;
  virtual void setTrapped(bool trapped, TrapOrigin from = TrapOrigin::checkObviousTrap) = 0;

  // While it is set, only a look with `forceLook` has an effect and the idle loop rests.
  virtual void setSkipRandomReactions(bool skip) = 0;
  virtual void setPermanentNeutralReaction(Reaction reaction) = 0;
  // Draws a new resting reaction, which is no longer permanent.
  virtual void resetInCharacterBuilder() = 0;

 protected:
  ~Expressive() = default;
};

}  // namespace bw
