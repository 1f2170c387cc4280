#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"

namespace bw {

// Two shapes meet when the category of each is in the mask of the other.
struct CollisionFilter {
  std::uint16_t categoryBits = 1;
  std::uint16_t maskBits = 0xffff;

  bool operator==(const CollisionFilter&) const = default;
};

// Corners around the node's origin, in any order and number. The shape is their convex hull, so an outline with a
// hollow has to be given as several polygons.
using Polygon = std::vector<Vec2>;

// A circle around the node's origin.
struct Disc {
  double radius = 0;
};

inline Polygon boxPolygon(double width, double height, Vec2 centre = {}) {
  const double left = centre.x - width / 2;
  const double top = centre.y - height / 2;
  return {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
}

struct ShapeDef {
  std::variant<Polygon, Disc> outline;
  double density = 1;  // kg/m²
  double friction = 0.3;
  double bounce = 0;
  CollisionFilter filter;
};

enum class BodyType { staticBody, dynamicBody };

// The base of what the maker of a body keeps with it. The simulation never looks inside.
struct BodyOrigin {
  virtual ~BodyOrigin() = default;
};

struct BodyDef {
  BodyType type = BodyType::dynamicBody;
  std::vector<ShapeDef> shapes;
  double linearDamping = 0;
  double angularDamping = 0;
  double gravityScale = 1;
  bool fixedRotation = false;
  bool sensor = false;
  bool active = true;
  bool bullet = false;
  bool sleepingAllowed = true;
  std::shared_ptr<const BodyOrigin> origin;
};

}  // namespace bw
