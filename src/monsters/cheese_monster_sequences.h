#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/sprite.h"

// What the cheese monster's face can show.

namespace bw::cheese_monster {

enum class Facing { front, left, right };

enum class Face {
  hitOnHead,
  fall,
  annoyed,
  slurp,
  smile,
  smileSmall,
  smileTongue,
  chew,
  simple,
  simpleWithLittleSmile,
  turnLeftToFrontAfterEat,
  turnRightToFrontAfterEat,
  turnLeftToFront,
  turnRightToFront,
  turnLeftToRight,
  turnRightToLeft,
  turnFrontToLeft,
  turnFrontToRight,
  simpleLeft,
  simpleRight,
  chewLeft,
  chewRight,
  lickLeft,
  lickRight,
  walkLeft,
  walkRight,
};

enum class SeqType { none, hitOnHead, annoyed, smileSmall, eat, simple, turn, lick, walk };

// A list of one family's pictures: from `first` to `last`, held there, and then on to `thenTo` if that is given.
struct FrameRun {
  std::string_view family;
  int first = 1;
  int last = first;
  int stay = 0;
  std::optional<int> thenTo;
};

// The pictures differ in size, so the face is moved to keep the body in place, from this entry on.
struct FrameOffset {
  int entry = 0;
  Vec2 offset;
};

struct FaceSequence {
  std::string_view name;
  FrameRun frames;
  Facing dir = Facing::front;  // during and after it
  SeqType seqType = SeqType::none;
  int loopCount = 1;
  bool mirrored = false;  // the side pictures look left
  int flipFrame = 0;      // the entry at which it is mirrored over
  std::span<const FrameOffset> offsets;
};

const FaceSequence& sequenceOf(Face face);
std::vector<Sequence> buildFaceSequences(const ImageSheet& sheet);

}  // namespace bw::cheese_monster
