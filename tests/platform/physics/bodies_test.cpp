/*
 * Drops, pushes and reshapes bodies and checks what the simulation writes back to their nodes.
 * Lengths are in units of 380 to the metre with y pointing down, while masses, forces and impulses
 * are in SI units. Time passes only through the fixture's waits and ticks, and a node's position
 * and its body affect each other in both directions.
 */
#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace bw::test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, TheRollerHasItsWeightAndRestsJustBelowItsCellsCentre) {
  addFloor(112);
  Node& roller = addRoller({0, -300});
  wait(6s);
  EXPECT_NEAR(roller.body()->mass(), 0.204, 0.001);
  EXPECT_NEAR(roller.y, 4, 0.5);
  EXPECT_NEAR(roller.rotation, 0, 0.5);
}

// The pushed box is one metre square and weighs 1 kg. A force of 30 N over one step of 1/30 s
// gives 1 m/s, or 380 units, and the impulse of 2 N s gives 2 m/s upwards, or -760.
TEST_F(Bodies, GravityForcesAndImpulsesAreInSiUnits) {
  Body& falling = *add({0, 0}, box()).body();
  Body& pushed = *add({1000, 0}, floating(box(380, 380))).body();
  pushed.applyForce({30, 0});
  pushed.applyLinearImpulse({0, -2});
  wait(1s);
  EXPECT_NEAR(falling.linearVelocity().y, kGravity, 0.1);
  EXPECT_NEAR(pushed.linearVelocity().x, 380, 0.1) << "a force acts for one step";
  EXPECT_NEAR(pushed.linearVelocity().y, -760, 0.1);
}

TEST_F(Bodies, SpinIsClockwiseAndComesOnlyFromAPushOffCentre) {
  Node& node = add({500, 500}, floating());
  node.body()->setFixedRotation(false);
  // The push to the right acts 100 above the centre, which turns the body clockwise. The later
  // push has no point, acts through the centre and leaves the spin alone, so after one second the
  // rotation equals the spin in degrees.
  node.body()->applyLinearImpulse({0.1, 0}, Vec2{500, 400});
  const double spin = node.body()->angularVelocity();
  EXPECT_GT(spin, 0);
  node.body()->applyLinearImpulse({0.1, 0});
  wait(1s);
  EXPECT_NEAR(node.rotation, spin, 0.01);
}

TEST_F(Bodies, AnyOutlineGivesTheAreaOfItsHull) {
  Polygon manySided;
  for (int degrees = 0; degrees < 360; degrees += 18)
    manySided.push_back(Affine::of({}, degrees, 1, 1).apply(Vec2{380, 0}));
  // With the default density a square metre weighs 1 kg. Twenty triangles of sin(18°) / 2 make 10
  // sin(18°), the dent is filled up to the full square, and the third outline comes down to a
  // triangle of half a square.
  const struct {
    const char* name;
    Polygon outline;
    double kilograms;
  } cases[] = {
      {"twenty corners", manySided, 10 * std::sin(18 * kRadiansPerDegree)},
      {"a dent", {{0, 0}, {190, 20}, {380, 0}, {380, 380}, {0, 380}}, 1},
      {"repeated and straight corners", {{0, 0}, {0.1, 0}, {190, 0}, {380, 0}, {380, 380}, {0, 0}}, 0.5},
      {"no area, so the stand-in mass", {{0, 0}, {5, 5}, {10, 10}}, 1},
      {"no corners", {}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(add({}, {.shapes = {{.outline = c.outline}}}).body()->mass(), c.kilograms, 1e-3) << c.name;
  }
}

// An impulse of 1 N s must give 1 m/s, so the body counts as 1 kg even after the switch.
TEST_F(Bodies, OneWithoutDensityCanBePushedAlsoAfterItsRotationIsSwitched) {
  BodyDef def = floating();
  def.shapes[0].density = 0;
  Body& body = *add({}, def).body();
  body.setFixedRotation(false);
  body.applyLinearImpulse({1, 0});
  EXPECT_NEAR(body.linearVelocity().x, 380, 0.01);
}

// The floor at 500 still stops the box at 400 although its parent stands at 9000, and half its
// height stays 100 despite the scale of 3.
TEST_F(Bodies, StandAtTheLocalPositionWhateverTheAncestorsAndTheScale) {
  addFloor(500);
  Node& node = add({0.1, 0}, box());
  Group& parent = stage.add();
  parent.setPosition({9000, 9000});
  parent.insert(node);
  node.setScale(3);
  tick();
  EXPECT_EQ(node.x, 0.1) << "an axis that did not move is not rounded";
  wait(3s);
  EXPECT_NEAR(node.y, 400 - kSkin, 1);
}

// The twin falls untouched, so equal y values show that the tween did not disturb the fall.
TEST_F(Bodies, WritingOneAxisLeavesTheOthersToTheSimulation) {
  Node& node = add({}, box());
  Node& twin = add({-1000, 0}, box());
  node.tweenTo({.x = 600, .rotation = 90, .time = 500ms});
  wait(1s);
  EXPECT_EQ(node.x, 600);
  EXPECT_EQ(node.rotation, 90);
  EXPECT_NEAR(node.y, twin.y, 0.01);
}

TEST_F(Bodies, ASleeperFallsWhenItsFloorGoes) {
  const std::function<void(Node&)> ways[] = {
      [](Node& floor) { floor.x += 20000; },
      [](Node& floor) { floor.body()->setSensor(true); },
      [](Node& floor) { floor.body()->setActive(false); },
      [](Node& floor) { floor.remove(); },
  };
  for (const auto& takeAway : ways) {
    // The gap is added to the floor so that the box rests at 0, where it starts, and can fall
    // asleep.
    Node& floor = addFloor(100 + kSkin);
    Node& sleeper = add({}, box());
    wait(3s);
    takeAway(floor);
    wait(1s);
    EXPECT_GT(sleeper.y, 1000) << "way " << &takeAway - ways;
    stage.removeChildren();
  }
  EXPECT_EQ(physics.bodyCount(), 0);
}

// The speed of 300 outlasts the inactive second, and the y written meanwhile is where the body
// goes on from.
TEST_F(Bodies, AnInactiveOneLeavesItsNodeAloneAndResumesFromThere) {
  Node& node = add({}, floating());
  node.body()->setLinearVelocity({300, 0});
  node.body()->setActive(false);
  node.y = 70;
  wait(1s);
  EXPECT_EQ(node.position(), (Vec2{0, 70}));
  node.body()->setActive(true);
  wait(1s);
  EXPECT_NEAR(node.x, 300, 0.01);
  EXPECT_EQ(node.y, 70);
}

}  // namespace
}  // namespace bw::test
