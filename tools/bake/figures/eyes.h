#pragma once

#include <vector>

#include "bake/core/catalogue.h"
#include "bake/figures/figure_style.h"
#include "bake/kit/svg.h"
#include "characters/character_config.h"

namespace bw::bake::figures {

// Draws the eyes and lids of one character, in the character's coordinates.
class Eyes {
 public:
  Eyes(const CharacterConfig& config, const FigureStyle& style);

  Svg eyes(EyeExpression expression, Moment now) const;
  Svg lids(EyeExpression expression, Moment now) const;
  // About the origin.
  Svg iris() const;

 private:
  // One eye. `side` is -1 for a left one, 1 for a right one and 0 for an only one.
  struct Socket {
    Point centre;
    int side = 0;
  };

  Svg eye(EyeExpression expression, int side, Moment now) const;
  Svg paintedEye(EyeExpression expression, int side, Moment now) const;
  Svg openEye(double radius, int side) const;
  Svg smilingEye(int side) const;
  Svg cryingEye(int side) const;
  Svg dizzyEye(int side, Moment now) const;
  Svg lid(EyeExpression expression, int side, Moment now) const;
  Svg brow(EyeExpression expression, int side) const;

  FigureStyle style_;
  Point place_;
  std::vector<Socket> sockets_;
  double radius_ = 0;
  double wideRadius_ = 0;
  double cheekY_ = 0;  // How far below an eye's centre the cheek of a smile may rise without meeting the iris.
};

}  // namespace bw::bake::figures
