#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "characters/character_config.h"
#include "foundation/common/eye_look.h"
#include "platform/display/sprite.h"

namespace bw {

// The eyes, irises and lids of a character, as far as it has any: what they express, when they blink and where they
// look. Without irises the whole head tilts towards what it looks at.
class Eyes {
 public:
  // Adds its pieces on top of `body`, which lies inside `head`. The config must outlive it.
  Eyes(Group& body, Node& head, const SheetPtr& sheet, const CharacterConfig& config);
  Eyes(const Eyes&) = delete;
  Eyes& operator=(const Eyes&) = delete;
  ~Eyes() = default;

  void setEyeExpression(EyeExpression expression);
  // Arms the next blink, unless one is pending.
  void blink();
  Gaze& gaze() { return eyeLook_ ? *eyeLook_ : *headLook_; }

  // Null for a character without them.
  const Sprite* whites() const { return whites_; }
  const Sprite* lids() const { return lids_; }
  const std::vector<Sprite*>& irises() const { return irises_; }

 private:
  struct Pose;

  static Pose poseFor(EyeExpression expression, CharacterId id);
  void listenForBlinkEnd();
  void installLook(Node& head);
  void showLids(const Pose& pose);
  void showWhites(const Pose& pose);

  Group& body_;
  const CharacterConfig& config_;
  Sprite* whites_ = nullptr;
  std::vector<Sprite*> irises_;
  Sprite* lids_ = nullptr;
  // One of the two.
  std::unique_ptr<EyeLook> eyeLook_;
  std::unique_ptr<Gaze> headLook_;

  // The last one set; a blink does not change it.
  EyeExpression eyeExpression_ = EyeExpression::neutral;
  std::optional<EyeExpression> eyeExpressionBeforeBlink_;
  TimerSlot blink_;
};

}  // namespace bw
