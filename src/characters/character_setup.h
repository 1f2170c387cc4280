#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_layout.h"
#include "characters/expressions.h"
#include "foundation/types/bubble_kind.h"
#include "foundation/types/character_id.h"
#include "level/model/reaction_names.h"
#include "platform/core/time.h"

namespace bw {

constexpr std::string_view toString(Voice voice) {
  return voice == Voice::male ? "male" : voice == Voice::robot ? "robot" : "neutral";
}

// One sequence of the eyes or the lids.
struct SequenceSetup {
  int frames = 1;
  std::optional<Ms> time{};        // Of one run; without it, one picture a tick.
  std::optional<int> loopCount{};  // Without it the eyes run once and the lids without end.
  bool bounce = false;             // Forward, then backward.
};
using EyeSequences = std::map<EyeExpression, SequenceSetup>;

// Makes the back or the front piece an animation.
struct PartAnimation {
  std::optional<int> frames{};
  std::vector<int> frameIds{};  // The picture numbers in the order shown, where `frames` is absent.
  std::string baseId{};         // What the pictures' names begin with; "back" or "front" and the id unless given.
  std::optional<Ms> time{};
  std::optional<int> loopCount{};  // Without it, no end.
  bool bounce = false;
};

// The piece behind the body: one still picture, or an animation.
struct BackPiece {
  std::string frameName{};  // Of the still picture; "back" and the id unless given.
  std::optional<PartAnimation> animation{};
};

// The piece in front of all others: a picture for each body state, or an animation.
struct FrontPiece {
  std::optional<PartAnimation> animation{};
};

// One expression of the mouth sheet. With neither `frames` nor `frameIds` it is one picture.
struct MouthExpression {
  std::optional<int> frames{};
  std::vector<int> frameIds{};         // The picture numbers in the order shown, where `frames` is absent.
  std::vector<int> reverseFrameIds{};  // Where the reverse does not simply count down.
  std::optional<Ms> time{};
  int loopCount = 1;
  bool skipReverse = false;
};
using MouthExpressions = std::map<MouthSequence, MouthExpression>;

MouthExpressions defaultMouthExpressions();
EyeSequences defaultEyeSequences();
EyeSequences defaultLidSequences();

inline constexpr int kMouthSheetCount = 10;

// Which of the shared mouth sheets a character speaks with.
struct MouthSetup {
  int index = 1;
  MouthExpressions expressions = defaultMouthExpressions();
  bool invisible = false;  // A hidden mouth still runs: faces take their timing from it.
};

// Which irises a character has. They are drawn only if it has eyes.
struct IrisSetup {
  bool center = false;
  bool left = false;
  bool right = false;
};

// What one character costs, sounds like and is made of.
struct CharacterSetup {
  int price = 120;
  Currency kind = Currency::star;
  Voice voice = Voice::neutral;
  std::optional<BackPiece> back{};
  std::optional<FrontPiece> front{};
  MouthSetup mouth{.invisible = true};
  EyeSequences eyes{};  // Empty: no eyes.
  IrisSetup iris{};
  EyeSequences eyelids{};  // Empty: no lids.
  CharacterLayout layout{};
  // Drawn from uniformly, so a repeated entry is the likelier one.
  std::vector<Reaction> neutralReactionsPool{Reaction::doSmallHappy, Reaction::doSimple, Reaction::doSmallHappy,
                                             Reaction::doSimple, Reaction::doDufus};
  bool noBlink = false;
  bool irisNeverHides = false;
  double scaleInUfo = 1;
  std::optional<double> yInUfo{};
};

// Every character a child can choose. The baker draws the pieces at this table's coordinates.
const std::map<CharacterId, CharacterSetup>& characterSetup();

}  // namespace bw
