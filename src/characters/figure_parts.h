#pragma once

#include <array>

#include "characters/eyes.h"
#include "characters/mouth.h"
#include "platform/display/group.h"

namespace bw {

// The pieces of a character's picture, declared in the order in which they are drawn, and how they change between
// standing and being rolled up.
class FigureParts {
 public:
  // The config must outlive it.
  FigureParts(Group& figure, const CharacterConfig& config);

  const SheetPtr sheet;
  Group& inside;  // everything; it carries the roll while the character is dragged
  const std::array<Sprite*, 2> legs;
  Group& bodyOut;  // the head, which tilts with the gaze
  Group& body;     // inside the head; reactions wobble it
  Sprite* const back;
  Sprite& roundBody;
  Sprite& ovalBody;
  Eyes eyes;
  Mouth& mouth;
  Sprite* const front;
  Group& effects;  // above the head, for what follows the character

  void rollUp();
  void standUp();
  void moveInsideToRoundY();
  void moveInsideToOvalY();
  void replayFrontAnimation();

 private:
  void showFront(std::string_view sequence, Vec2 place);

  const CharacterConfig& config_;
};

}  // namespace bw
