#pragma once

#include <map>
#include <optional>

#include "characters/expressions.h"
#include "platform/core/geometry.h"

namespace bw {

// Where a piece stands, and how large, while it shows one sequence.
struct Placement {
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;

  bool operator==(const Placement&) const = default;
};

// What one sequence changes of a piece's resting placement. Of the three scales only the first one given counts.
struct PlacementChange {
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> scale{};
  std::optional<double> xScale{};
  std::optional<double> yScale{};

  Placement appliedTo(Placement resting) const;
};

// The resting place and size of a piece that plays sequences, and the sequences that move it elsewhere.
template <typename Sequence>
struct PieceLayout {
  double x = 0;
  double y = 0;
  double scale = 1;
  std::map<Sequence, PlacementChange> sequences{};

  Placement resting() const { return {x, y, scale, scale}; }

  Placement during(Sequence sequence) const {
    const auto change = sequences.find(sequence);
    return change == sequences.end() ? resting() : change->second.appliedTo(resting());
  }
};

// The back piece hangs from its anchor, and shrinks towards it when the character rolls up.
struct BackLayout {
  double x = 0;
  double y = 0;
  double anchorX = 0.5;
  double anchorY = 0.5;
};

// The place of the front piece in each body state.
struct FrontLayout {
  Vec2 round{};
  Vec2 oval{};
};

// How far the irises may travel under one lid sequence.
struct IrisLimits {
  double radius = 0;  // Of the eye white; an iris's centre travels this less half the iris's width.
  std::optional<double> minY{};
  std::optional<double> maxY{};
};

// The resting places of the irises, and their limits by lid sequence.
struct IrisLayout {
  static constexpr double kDefaultRadius = 16;

  Vec2 center{};
  Vec2 left{};
  Vec2 right{};
  std::map<EyeExpression, double> radius{};
  std::map<EyeExpression, double> irisMinY{};
  std::map<EyeExpression, double> irisMaxY{};

  // A sequence without a radius takes the neutral one, and that is kDefaultRadius unless given.
  IrisLimits during(EyeExpression lidSequence) const;
};

// Where the pieces of a character sit. The origin is the centre of its body picture.
struct CharacterLayout {
  Vec2 leftLeg{};
  Vec2 rightLeg{};
  BackLayout back{};
  FrontLayout front{};
  PieceLayout<MouthSequence> mouth{};  // A reverse sequence plays at the resting placement.
  PieceLayout<EyeExpression> eyes{};
  IrisLayout iris{};
  PieceLayout<EyeExpression> eyelids{};  // Its resting placement is the neutral one.
};

}  // namespace bw
