/*
 * Stacks whites, irises and lids on a body and turns an expression into a Pose, which says what
 * sequence the whites and lids take, what shows and what plays. Blinking is a loop through the
 * same path: a timer saves the current expression and sets blink, then the end of that sequence
 * restores the saved one and arms the timer again. The gaze goes through an EyeLook if there are
 * irises, else through a HeadLook that tilts the head.
 */
#include "characters/eyes.h"

#include <utility>

#include "characters/sheet_frames.h"
#include "foundation/common/lists.h"
#include "foundation/common/tweens.h"
#include "platform/display/group.h"
#include "platform/runtime.h"

namespace bw {
namespace {

using E = EyeExpression;

constexpr double kMinDistForEdge = 250;
constexpr double kMaxLookRot = 8;

// The characters whose sheets draw the eyes in a way of their own.
constexpr CharacterId kSpeaksWithLids{10};
constexpr CharacterId kSpeaksWithoutLids{11};
constexpr std::initializer_list<CharacterId> kIrisAlwaysShows{CharacterId{13}, CharacterId{23}};

// Tilts the head as if one iris moved on a circle around its centre.
class HeadLook final : public Gaze {
 public:
  explicit HeadLook(const TiltingHead& head) : Gaze(*head.node, kMinDistForEdge, head), tilting_(*head.node) {}

 private:
  static constexpr double kRadius = 60;

  const Node* frame() const override { return &tilting_; }
  void aim(Bearing target) override { tiltHead(lookPoint(target, {}, kRadius), kRadius); }

  const Node& tilting_;
};

void place(Node& piece, const Placement& placement) {
  piece.setPosition({placement.x, placement.y});
  piece.xScale = placement.xScale;
  piece.yScale = placement.yScale;
}

}  // namespace

// What one expression does to the three pieces.
struct Eyes::Pose {
  EyeExpression eyeSequence;
  EyeExpression lidSequence;
  bool lidsShow = true;
  bool irisesShow = true;
  bool eyesPlay = false;
  bool lidsPlay = false;
};

Eyes::Eyes(Group& body, Node& head, const SheetPtr& sheet, const CharacterConfig& config)
    : body_(body), config_(config) {
  // Gives null when the config lists no sequences, so whites_ and lids_ have to be tested before
  // use. The member pointer picks the list of pictures, which lets both pieces share one builder.
  const auto addPiece = [&](const EyeSequences& setups, auto picturesOf, int defaultLoops) -> Sprite* {
    std::vector<Sequence> sequences;
    for (const auto& [name, setup] : setups) {
      const std::vector<int> frames = framesNamed(*sheet, (config.*picturesOf)(name), body.runtime().log());
      sequences.push_back(timedSequence(toString(name), frames, setup, defaultLoops));
    }
    return sequences.empty() ? nullptr : &body.add<Sprite>(sheet, std::move(sequences));
  };

  // The order of adding is the order of drawing: irises over the whites, lids over both.
  whites_ = addPiece(config.eyes, &CharacterConfig::eyePictures, 1);
  for (const Vec2 restingPlace : config.irisPlaces()) {
    irises_.push_back(&body.add<Sprite>(sheet, config.irisPicture()));
    irises_.back()->setPosition(restingPlace);
  }
  lids_ = addPiece(config.eyelids, &CharacterConfig::lidPictures, 0);

  if (!config.noBlink) listenForBlinkEnd();
  installLook(head);
}

// One piece reports the end of a blink: the lids if they have that sequence, else the whites. The
// chosen pointer is set, since a table that holds a sequence made addPiece return a sprite.
void Eyes::listenForBlinkEnd() {
  const bool lidsBlink = config_.eyelids.contains(E::blink);
  if (!lidsBlink && !config_.eyes.contains(E::blink)) return;
  (lidsBlink ? lids_ : whites_)->spriteListener.listen([this](const SpriteEvent& event) {
    if (event.phase != SpritePhase::ended) return;
    if (eyeExpressionBeforeBlink_) setEyeExpression(*eyeExpressionBeforeBlink_);
    // Restoring an expression arms a blink only if its whites are neutral. This call keeps the
    // loop going after the others, such as happy, and does nothing while a blink is pending.
    blink();
  });
}

void Eyes::installLook(Node& head) {
  const TiltingHead tilting{.node = head, .rotTransIndex = kRotTransIndex, .maxLookRot = kMaxLookRot};
  // EyeLook is built on the whites, so a character with irises needs whites too.
  if (irises_.empty()) {
    headLook_ = std::make_unique<HeadLook>(tilting);
    return;
  }
  EyesDef def{.minDistForEdge = kMinDistForEdge, .headToRotate = tilting};
  for (Sprite* iris : irises_) def.irises.push_back({iris, config_.layout.iris.during(E::neutral).radius});
  eyeLook_ = std::make_unique<EyeLook>(*whites_, def);
}

// Angry gives neutral whites under angry lids; cry gives its own whites, hides the lids and, save
// for the ids in kIrisAlwaysShows, the irises. The cases by character come last because they
// overwrite the general choice: sadder takes the sad whites, but neutral ones for kSpeaksWithLids
// and its own for kSpeaksWithoutLids.
Eyes::Pose Eyes::poseFor(EyeExpression expression, CharacterId id) {
  const bool hidesIrises = expression == E::cry || expression == E::dizzy;
  const bool isLidsAlone = existsInTable({E::blink, E::angry, E::effort}, expression);
  Pose pose{.eyeSequence = isLidsAlone ? E::neutral : expression,
            .lidSequence = expression,
            .lidsShow = !hidesIrises && !existsInTable({E::neutral, E::happy, E::wideopen}, expression),
            .irisesShow = !hidesIrises || existsInTable(kIrisAlwaysShows, id),
            .eyesPlay = expression == E::dizzy,
            .lidsPlay = expression == E::blink};
  if (expression == E::sadder) pose.eyeSequence = E::sad;

  if (id == kSpeaksWithLids) {
    if (!hidesIrises) pose.eyeSequence = E::neutral;
    if (expression == E::neutral) pose.lidSequence = E::happy;
    pose.lidsShow = true;
  } else if (id == kSpeaksWithoutLids) {
    pose.eyeSequence = expression;
    // Hands the play flag over from the lids, so a blink runs on the whites; dizzy keeps the flag
    // it already had.
    pose.eyesPlay |= std::exchange(pose.lidsPlay, false);
  }
  return pose;
}

void Eyes::setEyeExpression(EyeExpression expression) {
  if (!whites_ && !lids_) return;
  // A new expression drops the pending blink, so the wait for the next one starts afresh.
  if (expression != E::blink) {
    eyeExpression_ = expression;
    blink_.cancel();
  }
  const Pose pose = poseFor(expression, config_.id);
  for (Sprite* iris : irises_) iris->isVisible = pose.irisesShow || config_.irisNeverHides;
  if (lids_) showLids(pose);
  if (!whites_) return;
  showWhites(pose);
  // A blink mostly has neutral whites as well, so without the first test the next one would be
  // armed while this one still runs.
  if (expression != E::blink && pose.eyeSequence == E::neutral) blink();
}

void Eyes::showLids(const Pose& pose) {
  lids_->isVisible = pose.lidsShow;
  // A blink that ran on unseen would end by putting the old expression back over the new one.
  if (!pose.lidsShow) return lids_->pause();
  place(*lids_, config_.layout.eyelids.during(pose.lidSequence));
  lids_->setSequence(toString(pose.lidSequence));
  if (pose.lidsPlay) lids_->play();
}

void Eyes::showWhites(const Pose& pose) {
  place(*whites_, config_.layout.eyes.during(pose.eyeSequence));
  if (eyeLook_) {
    // The limits go by the lids, not the whites: angry shows neutral whites but keeps the irises
    // within the angry limits.
    const IrisLimits limits = config_.layout.iris.during(pose.lidSequence);
    eyeLook_->updateIrisProperties({.radius = limits.radius,
                                    .minY = limits.minY,
                                    .maxY = limits.maxY,
                                    .minYApplyNil = true,
                                    .maxYApplyNil = true});
  }
  whites_->setSequence(toString(pose.eyeSequence));
  if (pose.eyesPlay) whites_->play();
}

void Eyes::blink() {
  if (config_.noBlink || blink_.isPending()) return;
  blink_ = body_.after(Ms(body_.runtime().random().between(3000, 6000)), [this] {
    // Read when the timer fires, not when it was armed. Crying is not resumed: a blink during it
    // ends in neutral eyes.
    eyeExpressionBeforeBlink_ = eyeExpression_ == E::cry ? E::neutral : eyeExpression_;
    setEyeExpression(E::blink);
  });
}

}  // namespace bw
