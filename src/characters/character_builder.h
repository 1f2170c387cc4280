#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "characters/character_config.h"
#include "characters/faces.h"
#include "foundation/services.h"
#include "level/model/reaction.h"
#include "platform/display/group.h"

namespace bw {

class Block;
class FaceSequencer;
class FigureParts;
class VoicePlayer;

enum class BodyState { oval, round };

struct FigureDef {
  // Another character stands in for one that the table lacks.
  std::optional<CharacterId> id;
  // It has no voice, and none is loaded.
  bool mute = false;
  // The block that it is the picture of, in a level. Without one it is a menu's figure, which amuses itself.
  Block* block = nullptr;
};

// One of the characters, alive: it makes faces, speaks, blinks, looks about and rolls up. Its origin is the centre of
// its body. Removing it ends all of that.
class Figure final : public Group, public Expressive {
 public:
  Figure(Attach at, Services& services, const FigureDef& def);
  ~Figure() override;

  const CharacterConfig& config() const { return config_; }
  FigureParts& parts() const { return *parts_; }
  Block* block() const { return block_; }
  Random& random() const;
  std::optional<Voice> voice() const override;

  // Shape. Only the picture changes, never a body.
  BodyState bodyState() const { return bodyState_; }
  bool setRound(bool force = false) override;
  bool setOval() override;

  void look(LookRequest request = {}) override;
  void stopLooking() override;
  void setSkipRandomReactions(bool skip) override { skipRandomReactions_ = skip; }

  // Reactions.
  void setReaction(Reaction reaction, ReactionParams params = {}) override;
  void doRandom(Mood mood, ReactionParams params = {}) override;
  // The last one started.
  Reaction reaction() const { return reaction_; }
  bool isAnimating() override;
  void setAnimating(bool animating) { animating_ = animating; }
  Ms getTimeSinceLastReaction() const override;
  Ms getTimeSinceLastReactionId(Reaction reaction) const override;
  std::vector<Reaction> fixReactionsBasedOnTime(const std::vector<Reaction>& list, Ms minTime = 4000ms) override;
  // Restarts the idle loop.
  void initiateRandomReaction(std::optional<Ms> delay = {});

  // What it rests in between reactions.
  Reaction neutralReaction() const { return neutralReaction_; }
  void setPermanentNeutralReaction(Reaction reaction) override;
  void resetInCharacterBuilder() override;

  bool getTrapped() const override { return trapped_; }
  void setTrapped(bool trapped, TrapOrigin from = TrapOrigin::checkObviousTrap) override;

  // For the reactions themselves.
  void setFace(FaceRequest request);
  // The last one started.
  Face faceId() const { return faceId_; }
  // The next step of a choreography. The next reaction cancels it.
  void scheduleStep(Ms delay, Callback step) { react_ = after(delay, std::move(step)); }

 private:
  // Several reactions can start in one tick, so the time alone does not tell them apart.
  struct Start {
    long serial = 0;
    Ms time{};
  };

  bool isBurned() const;
  void startFace(const FaceRequest& request);
  void completeReaction(Reaction reaction, long serial, const ReactionParams& params);
  void idlePass(std::optional<Ms> nextDelay);
  void idleInLevel();
  Ms idleDelay() const;

  const CharacterConfig config_;
  Block* const block_;
  std::unique_ptr<VoicePlayer> voicePlayer_;
  std::unique_ptr<FigureParts> parts_;
  std::unique_ptr<FaceSequencer> sequencer_;

  BodyState bodyState_ = BodyState::oval;
  Face faceId_ = Face::simple;
  Reaction reaction_ = Reaction::doNeutral;
  Reaction neutralReaction_ = Reaction::doSimple;
  bool neutralReactionIsPermanent_ = false;
  bool animating_ = false;
  bool trapped_ = false;
  bool skipRandomReactions_ = false;
  long reactionsStarted_ = 0;
  std::optional<Start> lastStart_;
  std::map<Reaction, Ms> reactionTimes_;
  TimerSlot react_;
  TimerSlot randomAnim_;
};

// Adds a figure at the origin of `parent`. It stands, shows its resting face and looks about.
Figure& newCharacter(Group& parent, Services& services, const FigureDef& def);

}  // namespace bw
