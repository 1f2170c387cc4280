/*
 * Builds and rebuilds the physics body of a display node and keeps its settings as a
 * BodyDescription in the `origin` of the body's definition. addPhBody copies the earlier
 * description if there is one, lays the call's options over it, derives the shapes and hands
 * everything to the physics. The next call finds the description again through bodyDescription,
 * which is how options left out survive a rebuild. Velocities, damping and the active state are
 * not part of it and are read from the old body.
 */
#include "foundation/common/bodies.h"

#include "platform/physics/physics.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr double kDefaultLinDamp = 1;
constexpr double kDefaultAngDamp = 0.1;

template <class T>
void overwrite(T& stored, const std::optional<T>& given) {
  if (given) stored = *given;
}

void takeOptions(BodyDescription& stored, const BodyParams& params) {
  if (params.bodyData) stored.bodyData = params.bodyData;
  if (params.bodyShape) stored.bodyShape = params.bodyShape;
  if (params.bodyRadius) stored.bodyRadius = params.bodyRadius;
  // `scale` outranks the single axes: `scale` 2 with `xScale` 3 stores 2 for both. With neither
  // given, the stored factor stays.
  overwrite(stored.physicsScX, params.scale ? params.scale : params.xScale);
  overwrite(stored.physicsScY, params.scale ? params.scale : params.yScale);
  overwrite(stored.sensor, params.isSensor);
  overwrite(stored.mfilter, params.filter);
  overwrite(stored.density, params.density);
  overwrite(stored.friction, params.friction);
  overwrite(stored.bounce, params.bounce);
  overwrite(stored.fixRot, params.fixRot);
  overwrite(stored.fixRotTouched, params.fixRotTouched);
}

// Has to run after takeOptions, since the last write stays: density 0.5 in the call and 0.8 in the
// data end as 0.8.
void takeMaterial(BodyDescription& stored, const BodyData& data) {
  overwrite(stored.density, data.density);
  overwrite(stored.friction, data.friction);
  overwrite(stored.bounce, data.bounce);
}

Polygon boundingRectangle(const Node& obj) {
  const Bounds bounds = obj.localBounds();
  return boxPolygon(bounds.width(), bounds.height(), bounds.centre() + obj.anchorOffset());
}

std::vector<ShapeDef> polygonsOf(const BodyData& data, const BodyDescription& stored) {
  std::vector<ShapeDef> shapes;
  for (const BodyShape& entry : data.shapes) {
    // Scales a copy, so the stored corners stay as given and a rebuild starts from them again.
    // With factors 2 and 3 the corner (10, 5) becomes (20, 15), however often the body is rebuilt.
    Polygon corners = entry.shape;
    for (Vec2& corner : corners) corner = {corner.x * stored.physicsScX, corner.y * stored.physicsScY};
    shapes.push_back({.outline = std::move(corners),
                      .density = stored.density,
                      .friction = entry.friction.value_or(stored.friction),
                      .bounce = stored.bounce,
                      .filter = entry.filter.value_or(stored.mfilter)});
  }
  return shapes;
}

// The outline of this call, else the stored one: several polygons before one, and one polygon before a circle.
std::vector<ShapeDef> shapesOf(const BodyDescription& stored, const BodyParams& params) {
  // All three outlines come from the same source. Mixing them would let a polygon stored earlier
  // outrank a radius given now.
  const bool isGiven = params.bodyData || params.bodyShape || params.bodyRadius;
  const auto& data = isGiven ? params.bodyData : stored.bodyData;
  const auto& polygon = isGiven ? params.bodyShape : stored.bodyShape;
  const auto& radius = isGiven ? params.bodyRadius : stored.bodyRadius;
  if (data) return polygonsOf(*data, stored);

  ShapeDef shape{
      .density = stored.density, .friction = stored.friction, .bounce = stored.bounce, .filter = stored.mfilter};
  if (radius && !polygon) {
    shape.outline = Disc{*radius};
  } else {
    // An empty polygon still counts as given, so it also outranks a radius and leads to the
    // bounding rectangle.
    shape.outline = polygon && !polygon->empty() ? *polygon : boundingRectangle(*params.obj);
  }
  return {shape};
}

}  // namespace

void addPhBody(const BodyParams& params) {
  if (!params.obj) return;
  Node& obj = *params.obj;
  const Body* old = obj.body();

  const auto stored = std::make_shared<BodyDescription>();
  if (const BodyDescription* earlier = bodyDescription(obj)) *stored = *earlier;
  takeOptions(*stored, params);
  if (!old && params.bodyData) takeMaterial(*stored, *params.bodyData);

  // Read before addBody replaces the old body, and set on the new one afterwards. A first build
  // starts at rest.
  const Vec2 velocity = old ? old->linearVelocity() : Vec2{};
  const double spin = old ? old->angularVelocity() : 0;
  Body& body = obj.runtime().physics().addBody(
      obj, {.type = params.isStatic ? BodyType::staticBody : BodyType::dynamicBody,
            .shapes = shapesOf(*stored, params),
            .linearDamping = params.linDamp.value_or(old ? old->linearDamping() : kDefaultLinDamp),
            .angularDamping = params.angDamp.value_or(old ? old->angularDamping() : kDefaultAngDamp),
            .fixedRotation = stored->fixRot,
            .sensor = stored->sensor,
            .active = !old || old->isActive(),
            .origin = stored});
  body.setLinearVelocity(velocity);
  body.setAngularVelocity(spin);
}

// The cast also gives null when the body's origin is of another type or absent.
const BodyDescription* bodyDescription(const Node& obj) {
  return obj.body() ? dynamic_cast<const BodyDescription*>(obj.body()->definition().origin.get()) : nullptr;
}

}  // namespace bw
