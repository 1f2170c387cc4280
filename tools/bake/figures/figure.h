#pragma once

#include <map>
#include <string>

#include "bake/figures/eyes.h"

namespace bw::bake::figures {

// The pieces of one character, each drawn where it belongs in the character's coordinates.
class Figure {
 public:
  // Reads its drawing through the catalogue.
  Figure(Catalogue& catalogue, const CharacterConfig& config);

  const CharacterConfig& config() const { return config_; }
  const FigureStyle& style() const { return style_; }

  Svg leftLeg() const { return layer("leg"); }
  Svg back(Moment now) const;
  Svg ovalBody() const { return layer("oval"); }
  Svg roundBody() const { return layer("round"); }
  Svg eyes(EyeExpression expression, Moment now) const { return layer("eyes") + eyes_.eyes(expression, now); }
  Svg lids(EyeExpression expression, Moment now) const { return eyes_.lids(expression, now); }
  Svg iris() const { return eyes_.iris(); }  // About the origin.
  Svg ovalFront() const { return layer("front"); }
  Svg roundFront() const;

  // Standing and smiling.
  Svg portrait() const;

 private:
  // Empty where the drawing has no such group.
  Svg layer(const std::string& id) const;

  CharacterConfig config_;
  FigureStyle style_;
  Eyes eyes_;
  std::map<std::string, Svg> layers_;
};

constexpr Point toPoint(Vec2 place) {
  return {place.x, place.y};
}

}  // namespace bw::bake::figures
