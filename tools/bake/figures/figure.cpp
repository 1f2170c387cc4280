/*
 * Splits a character's SVG drawing into layers by group id once, at construction, and composes the
 * pieces of the figure from them. Later calls look layers up and add what the drawing leaves out:
 * the turn of the wing, the eyes from Eyes and the mouth from drawMouth.
 */
#include "bake/figures/figure.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "bake/figures/mouth_poses.h"
#include "bake/figures/mouths.h"

namespace bw::bake::figures {
namespace {

constexpr double kFlapDegrees = -20;

std::string markupOf(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// Every group with an id, complete in itself and without the transforms of the groups around it.
std::map<std::string, Svg> readLayers(Catalogue& catalogue, CharacterId id) {
  const std::string path = "characters/_figures/char" + toString(id) + ".svg";
  pugi::xml_document document;
  if (!document.load_string(catalogue.read(path).c_str())) throw std::runtime_error("cannot parse " + path);
  // Each layer takes the drawing's defs and the stroke settings along, so that references to
  // gradients and the like still resolve when it is used alone.
  const std::string opening =
      markupOf(document.child("svg").child("defs")) + R"(<g stroke-linecap="round" stroke-linejoin="round">)";
  std::map<std::string, Svg> layers;
  for (const pugi::xpath_node& group : document.select_nodes("//g[@id]")) {
    layers[group.node().attribute("id").value()] = Svg(opening + markupOf(group.node()) + "</g>");
  }
  return layers;
}

}  // namespace

// The order of the members matters: eyes_ is built from style_, so style_ must stay declared
// before it.
Figure::Figure(Catalogue& catalogue, const CharacterConfig& config)
    : config_(config), style_(styleOf(config.id)), eyes_(config, style_), layers_(readLayers(catalogue, config.id)) {}

Svg Figure::layer(const std::string& id) const {
  const auto found = layers_.find(id);
  return found == layers_.end() ? Svg() : found->second;
}

Svg Figure::back(Moment now) const {
  const Point hinge(config_.layout.back.x, config_.layout.back.y);
  return layer("wing").rotated(kFlapDegrees * now.t, hinge).paired() + layer("back");
}

Svg Figure::roundFront() const {
  if (layers_.contains("front-round")) return layer("front-round");
  // Without its own group, the round front is the oval one shifted by the difference of their
  // places: from y 10 to y 14 it moves down 4.
  return ovalFront().moved(toPoint(config_.layout.front.round - config_.layout.front.oval));
}

Svg Figure::portrait() const {
  const CharacterLayout& layout = config_.layout;
  // Later pieces cover earlier ones. Below, an iris at x 20 is drawn at 17.5 and one at x 1 at 0,
  // so none crosses the middle.
  Svg drawn = leftLeg() + leftLeg().moved(toPoint(layout.rightLeg - layout.leftLeg)) + back({}) + ovalBody() +
              eyes(EyeExpression::neutral, {});
  // Slightly turned in, the eyes seem to look at the child.
  for (const Vec2 place : config_.irisPlaces())
    drawn += iris().moved(place.x - std::clamp(place.x, -2.5, 2.5), place.y);
  if (config_.eyelids.contains(EyeExpression::happy)) drawn += lids(EyeExpression::happy, {});

  // The last picture of the smile is the full pose. Scaling comes before moving, or the offset
  // would be scaled too.
  const Placement mouth = layout.mouth.during(MouthSequence::smile);
  const Svg smile = drawMouth(config_.mouth.index, MouthSequence::smile, pictureCount(MouthSequence::smile));
  return drawn + smile.scaled(mouth.xScale, mouth.yScale).moved(mouth.x, mouth.y) + ovalFront();
}

}  // namespace bw::bake::figures
