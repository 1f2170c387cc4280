/*
 * Completes a character's setup and derives the names under which its sheets hold its pictures.
 * The constructor moves the setup into the base part, adjusts a few values there and builds the
 * body names. The const methods then join a piece name with `id` at each call, so of the picture
 * names built here only `body` is stored. Frame names go through `numbered`, whose padding has to
 * match the names in the sheets.
 */
#include "characters/character_config.h"

#include <algorithm>
#include <utility>

namespace bw {
namespace {

// The zeros fill the number up to four digits: 7 gives "0007" and 123 gives "0123". Taking the
// smaller of the two lengths keeps the unsigned subtraction from wrapping, so 12345 is added
// unpadded.
std::string numbered(const std::string& base, int number) {
  constexpr std::size_t kDigits = 4;
  const std::string digits = std::to_string(number);
  return base + std::string(kDigits - std::min(kDigits, digits.size()), '0') + digits;
}

std::vector<std::string> countedPictures(const std::string& base, int count) {
  std::vector<std::string> names;
  for (int number = 1; number <= count; ++number) names.push_back(numbered(base, number));
  return names;
}

std::vector<std::string> animationPictures(const PartAnimation& animation, const std::string& defaultBase) {
  const std::string& base = animation.baseId.empty() ? defaultBase : animation.baseId;
  // `frames` wins over `frameIds`. With neither given the count falls back to 1, and the result is
  // the single name ending in "0001".
  if (animation.frames || animation.frameIds.empty()) return countedPictures(base, animation.frames.value_or(1));
  std::vector<std::string> names;
  for (const int number : animation.frameIds) names.push_back(numbered(base, number));
  return names;
}

std::vector<std::string> sequencePictures(const std::string& piece, const EyeSequences& sequences,
                                          EyeExpression sequence) {
  const auto found = sequences.find(sequence);
  if (found == sequences.end()) return {};
  const std::string base = piece + "_" + std::string(toString(sequence));
  // A sequence of one frame has the bare name; with 3 frames the names end in "0001" to "0003",
  // with no separator before the digits.
  return found->second.frames > 1 ? countedPictures(base, found->second.frames) : std::vector{base};
}

BodyPictures picturesByBodyState(const std::string& piece) {
  return {.oval = piece + "_oval", .round = piece + "_round"};
}

// Sheet 1 draws two of its expressions for a mouth at the height of the body's centre.
void addMouthLayoutDefaults(int index, PieceLayout<MouthSequence>& layout) {
  if (index != 1) return;
  // `try_emplace` leaves an entry from the character's own setup as it is, even one that sets no
  // `y`.
  layout.sequences.try_emplace(MouthSequence::scared, PlacementChange{.y = 0});
  layout.sequences.try_emplace(MouthSequence::relieved, PlacementChange{.y = 0});
}

}  // namespace

CharacterConfig::CharacterConfig(CharacterId characterId, CharacterSetup setup)
    : CharacterSetup(std::move(setup)), id(characterId), body(picturesByBodyState("body" + toString(id))) {
  // From here on the names mean the members inherited from the setup; the parameter has already
  // been moved from.
  price = std::max(price, 1);
  if (kind != Currency::heart) kind = Currency::star;
  // An animated back gets its names in `backPictures`, so only a still one needs this default.
  if (back && !back->animation && back->frameName.empty()) back->frameName = "back" + toString(id);
  addMouthLayoutDefaults(mouth.index, layout.mouth);
}

std::string CharacterConfig::sheetModule() const {
  return "characters.char" + toString(id) + ".char" + toString(id);
}

std::string CharacterConfig::legPicture() const {
  return "leg" + toString(id);
}

std::string CharacterConfig::irisPicture() const {
  return "iris" + toString(id);
}

std::vector<std::string> CharacterConfig::backPictures() const {
  if (!back) return {};
  return back->animation ? animationPictures(*back->animation, "back" + toString(id)) : std::vector{back->frameName};
}

BodyPictures CharacterConfig::frontPictures() const {
  return picturesByBodyState("front" + toString(id));
}

std::vector<std::string> CharacterConfig::frontAnimationPictures() const {
  if (!front || !front->animation) return {};
  return animationPictures(*front->animation, "front" + toString(id));
}

std::vector<std::string> CharacterConfig::eyePictures(EyeExpression sequence) const {
  return sequencePictures("eye" + toString(id), eyes, sequence);
}

std::vector<std::string> CharacterConfig::lidPictures(EyeExpression sequence) const {
  return sequencePictures("lid" + toString(id), eyelids, sequence);
}

std::vector<Vec2> CharacterConfig::irisPlaces() const {
  std::vector<Vec2> places;
  // Tested before the iris flags, so flags set on a character without eyes yield no places.
  if (eyes.empty()) return places;
  if (iris.center) places.push_back(layout.iris.center);
  if (iris.left) places.push_back(layout.iris.left);
  if (iris.right) places.push_back(layout.iris.right);
  return places;
}

std::string mouthSheetModule(int index) {
  return "characters.all_mouths.mouth" + std::to_string(index);
}

std::string mouthPicture(int index, MouthSequence expression, int number) {
  return numbered("mouth" + std::to_string(index) + "_" + std::string(toString(expression)), number);
}

}  // namespace bw
