/*
 * Drives a figure's reactions and the faces they are made of. setReaction records a start and
 * hands the reaction a callback; when that comes back, completeReaction lets the figure settle
 * into its neutral reaction. Faces go from setFace through the sequencer to startFace, which shows
 * them with their voice. The record of the last start ties a completion to its reaction, so one
 * that was overtaken changes nothing.
 */
#include "characters/character_builder.h"

#include <utility>

#include "characters/character_reactions.h"
#include "characters/face_sequencer.h"
#include "characters/figure_parts.h"
#include "characters/voice_player.h"
#include "level/model/common_level.h"
#include "level/model/play_hooks.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Ms kLongestReaction = 6000ms;
// Stands for the time since something that never happened.
constexpr Ms kNever = 50000ms;
// In effect, until the next face.
constexpr Ms kRestingHold = 500000ms;

}  // namespace

// Members are built in the order in which the header declares them. The voice reads config_ and
// the sequencer takes the mouth from parts_, so those declarations must stay in front.
Figure::Figure(Attach at, Services& services, const FigureDef& def)
    : Group(at),
      config_(getConfigFor(def.id, services.runtime.log())),
      block_(def.block),
      voicePlayer_(
          std::make_unique<VoicePlayer>(services, *this, def.mute ? std::nullopt : std::optional(config_.voice))),
      parts_(std::make_unique<FigureParts>(*this, config_)),
      sequencer_(std::make_unique<FaceSequencer>(parts_->mouth, [this](const FaceRequest& face) { startFace(face); })) {
  resetInCharacterBuilder();
  // Called directly, because setOval would return at once: the state is oval from the beginning.
  parts_->standUp();
  setReaction(Reaction::doNeutral);
  parts_->eyes.blink();
  look();
  initiateRandomReaction(Ms(random().between(1300, 3500)));
}

// Defined here, where the classes held by unique_ptr are complete; the header only declares them.
Figure::~Figure() = default;

Random& Figure::random() const {
  return runtime().random();
}

std::optional<Voice> Figure::voice() const {
  return voicePlayer_->voice();
}

bool Figure::isBurned() const {
  return block_ && block_->burned;
}

bool Figure::setRound(bool force) {
  if (bodyState_ == BodyState::round) return false;
  // During the UFO sequence only a forced call rolls the figure up. A figure without a block is
  // not held back.
  if (!force && block_ && block_->level().isInUfoSequence()) return false;
  bodyState_ = BodyState::round;
  parts_->rollUp();
  return true;
}

bool Figure::setOval() {
  if (bodyState_ == BodyState::oval) return false;
  bodyState_ = BodyState::oval;
  parts_->standUp();
  return true;
}

void Figure::look(LookRequest request) {
  if (!skipRandomReactions_ || request.forceLook) parts_->eyes.gaze().look(std::move(request));
}

void Figure::stopLooking() {
  parts_->eyes.gaze().cancelLookTimers();
}

void Figure::setFace(FaceRequest request) {
  sequencer_->setFace(std::move(request));
}

void Figure::startFace(const FaceRequest& request) {
  // The old sample is stopped first, since showFace gets the voice player as well and a later stop
  // could cut off the new sound.
  voicePlayer_->stopLastSample();
  parts_->replayFrontAnimation();
  if (request.onFaceStart) request.onFaceStart();
  // Set after the callback, which therefore still finds the previous face here.
  faceId_ = request.faceId;
  showFace(request, *parts_, *voicePlayer_, random());
}

void Figure::setReaction(Reaction reaction, ReactionParams params) {
  // This comes before the burned check, so even a refused reaction ends the steps of the one
  // before it, unless keepTimer is set.
  if (!params.keepTimer) react_.cancel();
  if (isBurned() && !params.playWhenBurned) return;

  reaction_ = reaction;
  // Each real reaction also draws the resting one that will follow it. The neutral ones do
  // neither, so a resting figure does not count as animating.
  if (!params.isNeutral && reaction != Reaction::doNeutral) {
    animating_ = true;
    if (!neutralReactionIsPermanent_) neutralReaction_ = random().pick(config_.neutralReactionsPool);
  }
  const long serial = ++reactionsStarted_;
  // Recorded before the reaction runs, so that one which completes at once finds its own number.
  lastStart_ = {serial, runtime().now()};
  reactionTimes_[reaction] = runtime().now();
  runReaction(*this, reaction, params,
              [this, reaction, serial, params] { completeReaction(reaction, serial, params); });
}

void Figure::completeReaction(Reaction reaction, long serial, const ReactionParams& params) {
  // If reaction 7 is followed by 8 in the same tick, the completion of 7 finds 8 here and is
  // dropped along with its onReactionComplete. A second completion of the same start finds no
  // record and is dropped too.
  const bool isSuperseded = !lastStart_ || lastStart_->serial != serial;
  if (isSuperseded) return;
  animating_ = false;
  // Must be cleared before the neutral reaction starts, because that writes its own record here.
  lastStart_.reset();
  resetBody(*this);
  // The neutral reaction does not start itself again when it completes, or it would repeat without
  // end.
  if (!params.skipNeutral && reaction != neutralReaction_) {
    setReaction(neutralReaction_, {.mute = true, .holdTime = kRestingHold, .isNeutral = true});
  }
  if (params.onReactionComplete) params.onReactionComplete();
}

bool Figure::isAnimating() {
  // A reaction that has not completed after 6 seconds is given up. With its record gone, a late
  // completion is ignored.
  if (animating_ && lastStart_ && getTimeSinceLastReaction() > kLongestReaction) {
    animating_ = false;
    lastStart_.reset();
  }
  return animating_;
}

Ms Figure::getTimeSinceLastReaction() const {
  // Completion clears the record, so with nothing started since, this gives 50 seconds.
  return lastStart_ ? runtime().now() - lastStart_->time : kNever;
}

Ms Figure::getTimeSinceLastReactionId(Reaction reaction) const {
  const auto started = reactionTimes_.find(reaction);
  // A reaction that never ran counts as started 50 seconds before time zero: at 10 seconds the
  // answer is 60, well past the default limit of 4.
  return runtime().now() - (started == reactionTimes_.end() ? -kNever : started->second);
}

std::vector<Reaction> Figure::fixReactionsBasedOnTime(const std::vector<Reaction>& list, Ms minTime) {
  std::vector<Reaction> fresh = list;
  std::erase_if(fresh, [&](Reaction reaction) { return getTimeSinceLastReactionId(reaction) < minTime; });
  // When all of them ran too recently, one is taken from the full list, so a list with entries
  // never gives an empty result.
  if (fresh.empty()) fresh.push_back(random().pick(list));
  return fresh;
}

void Figure::setPermanentNeutralReaction(Reaction reaction) {
  neutralReaction_ = reaction;
  neutralReactionIsPermanent_ = true;
}

void Figure::resetInCharacterBuilder() {
  neutralReaction_ = random().pick(config_.neutralReactionsPool);
  neutralReactionIsPermanent_ = false;
}

void Figure::setTrapped(bool trapped, TrapOrigin from) {
  // The new value is stored in any case, but only the change from free to trapped goes on from
  // here.
  if (std::exchange(trapped_, trapped) == trapped || !trapped) return;
  // Made permanent first, or setReaction would draw another resting reaction and the figure would
  // settle into that one.
  setPermanentNeutralReaction(Reaction::doSimple);
  setReaction(Reaction::doReactToTrap, {.playWhenBurned = true, .from = from});
  if (block_) block_->level().play().animateResetBut();
}

Figure& newCharacter(Group& parent, Services& services, const FigureDef& def) {
  return parent.add<Figure>(services, def);
}

}  // namespace bw
