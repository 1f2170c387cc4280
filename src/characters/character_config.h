#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/character_setup.h"

namespace bw {

class Log;

// The names of the two body pictures.
struct BodyPictures {
  std::string oval;
  std::string round;
};

// A character's completed setup, and the names by which its sheets hold its pictures.
struct CharacterConfig : CharacterSetup {
  CharacterConfig(CharacterId characterId, CharacterSetup setup);

  CharacterId id;
  BodyPictures body;

  // The descriptor module of its own sheet, such as "characters.char7.char7".
  std::string sheetModule() const;

  std::string legPicture() const;
  std::string irisPicture() const;
  // The still picture, or the pictures of the animation in the order shown; none without a back piece.
  std::vector<std::string> backPictures() const;
  // Of a still front piece.
  BodyPictures frontPictures() const;
  // Of an animated front piece, in the order shown; otherwise none.
  std::vector<std::string> frontAnimationPictures() const;
  // None for a sequence that the character lacks.
  std::vector<std::string> eyePictures(EyeExpression sequence) const;
  std::vector<std::string> lidPictures(EyeExpression sequence) const;

  // The resting places of its irises, in the order centre, left, right; none without eyes.
  std::vector<Vec2> irisPlaces() const;
};

// The descriptor module of a mouth sheet, such as "characters.all_mouths.mouth3".
std::string mouthSheetModule(int index);
// Picture `number`, from 1, of an expression in a mouth sheet.
std::string mouthPicture(int index, MouthSequence expression, int number);

// Never fails: another character stands in for an id that the table lacks, so go on with the result's `id`.
CharacterConfig getConfigFor(std::optional<CharacterId> id, Log& log);

// Those of `ids` that the table holds, each once and in order; a default list where they are fewer than `minimum`.
std::vector<CharacterId> validateCharacters(const std::vector<CharacterId>& ids, int minimum, Log& log);

}  // namespace bw
