/*
 * Gives physics tests ready-made body definitions, and helpers that put a node with a body on the
 * stage and listen for the start of a contact. The definitions nest, as in fixed(box(216, 216)),
 * each call changing one property of the one inside, and add turns the result into a node.
 */
#pragma once

#include "platform/physics/physics.h"
#include "support/runtime_fixture.h"

namespace bw::test {

class PhysicsTest : public RuntimeTest {
 protected:
  static constexpr double kGravity = 9.8 * kUnitsPerMetre;
  // Polygons rest this far apart: two skins, less the overlap that the engine allows.
  static constexpr double kSkin = 0.015 * kUnitsPerMetre;

  static BodyDef box(double width = 200, double height = 200) {
    return {.shapes = {{.outline = boxPolygon(width, height)}}, .fixedRotation = true};
  }
  static BodyDef floating(BodyDef def = box()) {
    def.gravityScale = 0;
    return def;
  }
  static BodyDef fixed(BodyDef def = box()) {
    def.type = BodyType::staticBody;
    return def;
  }

  Node& add(Vec2 at, BodyDef def) {
    // The body exists before the node gets its place, so setPosition has to carry the body along.
    Node& node = stage.add();
    physics.addBody(node, std::move(def));
    node.setPosition(at);
    return node;
  }
  // A floor whose surface is at `top`.
  Node& addFloor(double top) { return add({0, top + 100}, fixed(box(8000, 200))); }

  // Five polygons of both windings, two of them slivers.
  Node& addRoller(Vec2 at) {
    BodyDef def{.linearDamping = 1, .angularDamping = 0.1, .sleepingAllowed = false};
    for (Polygon polygon : std::vector<Polygon>{
             {{-39.5, 96.5},
              {-59.5, 76.5},
              {-73.5, 59.5},
              {-93.5, 9.5},
              {69.5, -56.5},
              {87.5, -5.5},
              {59.5, 71.5},
              {30.5, 96.5}},
             {{-94.5, -21.5}, {-93.5, 9.5}, {69.5, -56.5}, {51.5, -76.5}, {-60.5, -75.5}, {-80.5, -51.5}},
             {{59.5, 71.5}, {87.5, -5.5}, {81.5, 39.5}},
             {{87.5, -5.5}, {69.5, -56.5}, {83.5, -34.5}},
             {{-93.5, 9.5}, {-73.5, 59.5}, {-86.5, 35.5}}}) {
      // One factor for all five keeps the corners that neighbours share identical, so no gaps open
      // between them. The lowest corner ends up at 96.5 * 1.06, about 102.3 below the centre.
      for (Vec2& corner : polygon) corner = corner * 1.06;
      def.shapes.push_back({.outline = polygon, .bounce = 0.6});
    }
    return add(at, def);
  }

  template <class Handler>
  static void onBegan(Node& node, Handler handler) {
    // The listener keeps its own copy of the handler, but whatever that captured by reference must
    // live as long as events can come.
    node.collision.listen([handler](const CollisionEvent& event) {
      if (event.phase == ContactPhase::began) handler(event);
    });
  }

  Physics& physics = runtime.physics();
};

}  // namespace bw::test
