#pragma once

#include <optional>
#include <vector>

#include "platform/display/node.h"
#include "platform/physics/body.h"

namespace bw {

inline constexpr CollisionFilter kFilterWithAll{1, 0xffff};
inline constexpr CollisionFilter kFilterCharacter{2, 0xffff};
inline constexpr CollisionFilter kFilterWithAllExceptCharAndGooMonster{4, 0xffff - 2 - 8};
inline constexpr CollisionFilter kFilterGooMonster{8, 0xffff - 4 - 8 - 128};
inline constexpr CollisionFilter kFilterCameraProp{16, 16};
inline constexpr CollisionFilter kFilterWithCharacter{32, 2};
inline constexpr CollisionFilter kFilterWithNone{64, 0};
inline constexpr CollisionFilter kFilterWithAllExceptGooMonster{128, 0xffff - 8};

// One polygon of a body. What it leaves out comes from the body.
struct BodyShape {
  Polygon shape;
  std::optional<double> friction;
  std::optional<CollisionFilter> filter;
};

// A body of several polygons. On a first build its material wins over that of the call; a rebuild does not read it.
struct BodyData {
  std::vector<BodyShape> shapes;
  std::optional<double> density, friction, bounce;
};

// The order is: what, outline, kind, material, motion. A rebuild keeps whatever is absent, except `isStatic`.
struct BodyParams {
  Ref<Node> obj;

  // At most one of these. With none, or with an empty `bodyShape`, the outline is the node's bounding rectangle.
  std::optional<BodyData> bodyData;
  std::optional<Polygon> bodyShape;
  std::optional<double> bodyRadius;
  // For the corners of `bodyData` only. `scale` stands for both.
  std::optional<double> scale, xScale, yScale;

  bool isStatic = false;
  std::optional<bool> isSensor;
  std::optional<CollisionFilter> filter;

  std::optional<double> density, friction, bounce;

  std::optional<double> linDamp, angDamp;
  // Whether its rotation is fixed while it is free, and while it is dragged.
  std::optional<bool> fixRot, fixRotTouched;
};

// What addPhBody keeps with a body for its rebuilds, and the defaults of a first build.
struct BodyDescription final : BodyOrigin {
  std::optional<BodyData> bodyData;
  std::optional<Polygon> bodyShape;
  std::optional<double> bodyRadius;
  double physicsScX = 1;
  double physicsScY = 1;
  bool sensor = false;
  CollisionFilter mfilter;
  double density = 0.9;
  double friction = 1;
  double bounce = 0.3;
  bool fixRot = true;
  bool fixRotTouched = true;
};

// Gives the node a body, or rebuilds the one it has. A rebuild keeps the velocities and the active state, but the old
// body's joints go with it.
void addPhBody(const BodyParams& params);

// Null for a node without a body from addPhBody.
const BodyDescription* bodyDescription(const Node& obj);

}  // namespace bw
