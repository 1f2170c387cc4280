/*
 * Checks touch, distance, piston and weld joints by letting bodies settle and comparing where they
 * rest with values worked out from gravity, spring frequency and limits. The plain tests build
 * their own bodies, while the lift tests share a base, a neck and a crate, moved by dragging the
 * finger joint a little before each tick. Anchors are given in stage coordinates, and y grows
 * downwards.
 */
#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace bw::test {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, AFingerDragsTheRollerOverTheSeamsOfAFloor) {
  for (int column = -1; column < 10; ++column) add({column * 220.0, 220}, fixed(box(216, 216)));
  Node& roller = addRoller({0, 4});
  const Ref<TouchJoint> finger =
      physics.addTouchJoint(*roller.body(), {.anchor = {0, 4}, .maxForce = 12, .dampingRatio = 2});
  // The target moves 25 units a tick, 750 a second, so the roller trails behind and gets a second
  // to catch up before its x is checked.
  for (int x = 0; x <= 1500; x += 25) {
    finger->setTarget({static_cast<double>(x), 4});
    tick();
    EXPECT_NEAR(roller.y, 4, 25);
  }
  wait(1s);
  EXPECT_NEAR(roller.x, 1500, 15);
}

TEST_F(Joints, ATouchJointHoldsItsAnchorWithNoMoreThanItsForce) {
  Node& held = add({}, box(380, 380));
  Node& slipping = add({1000, 0}, box(380, 380));
  physics.addTouchJoint(*held.body(), {.anchor = {50, 0}})->setTarget({-450, 0});
  physics.addTouchJoint(*slipping.body(), {.anchor = {1000, 0}, .maxForce = 4.9});
  wait(1s);
  // The anchor was taken 50 right of the centre and keeps that offset, so a target of -450 puts
  // the centre at -500.
  EXPECT_NEAR(held.x, -500, 0.5);
  // A spring sags by gravity over the square of its angular frequency, here 2 pi times 5 Hz, which
  // comes to about 3.8 units.
  EXPECT_NEAR(held.y, kGravity / std::pow(5 * 360 * kRadiansPerDegree, 2), 0.2) << "it sags as a 5 Hz spring does";
  // The box weighs 9.8 newtons. A joint limited to 4.9 carries half of that, so the box falls at
  // half of gravity.
  EXPECT_NEAR(slipping.body()->linearVelocity().y, kGravity / 2, 20);
}

TEST_F(Joints, ADistanceJointIsASpringOrARod) {
  Node& hook = add({}, fixed());
  Node& onSpring = add({0, 300}, box(380, 380));
  Node& onRod = add({1000, 300}, box(380, 380));
  const auto spring = physics.addDistanceJoint(*hook.body(), *onSpring.body(),
                                               {.anchorB = {0, 300}, .dampingRatio = 1, .frequency = 1});
  const auto rod =
      physics.addDistanceJoint(*hook.body(), *onRod.body(), {.anchorA = {1000, 0}, .anchorB = {1000, 300}});
  EXPECT_EQ(spring->length(), 300);
  EXPECT_EQ(spring->reactionForce(), Vec2{});
  // At 1 Hz the sag is about 94 units, much more than at 5 Hz.
  const double sag = kGravity / std::pow(360 * kRadiansPerDegree, 2);
  wait(4s);
  EXPECT_NEAR(onSpring.y, 300 + sag, 1);
  EXPECT_NEAR(spring->reactionForce().y, -9.8, 0.1);
  EXPECT_NEAR(onRod.y, 300, 1);

  // The box comes to rest near y = 104, where it overlaps the hook, so this also needs the two
  // jointed bodies not to collide.
  spring->setLength(10);
  rod->setLength(500);
  wait(4s);
  EXPECT_NEAR(onSpring.y, 10 + sag, 1);
  EXPECT_NEAR(onRod.y, 500, 2);
}

// A base on the floor with a tall, weightless neck that reaches through both, and a crate on top.
class Lift : public PhysicsTest {
 protected:
  static BodyDef neckDef() {
    // The outline is centred 330 below the node, so it reaches from 106 above the node to 766
    // below it.
    return {.shapes = {{.outline = boxPolygon(202, 872, {0, 330}), .density = 0.1, .friction = 0.1}},
            .linearDamping = 0.1,
            .gravityScale = 0,
            .fixedRotation = true};
  }

  Lift() {
    addFloor(105 + kSkin);
    // Without this the base and the floor, which the neck passes through, would push it out.
    neck.preCollision.listen([this](PreCollisionEvent& event) { event.enabled = &event.other == &crate; });
    piston = physics.addPistonJoint(*base.body(), *neck.body(),
                                    {.axis = {0, 1}, .limits = {{.lower = -887, .upper = 15.5}}});
    finger = physics.addTouchJoint(*neck.body(), {.anchor = neck.position(), .maxForce = 20, .dampingRatio = 0.01});
  }

  void moveFingerTo(double y) {
    // Steps of 20 a tick make 600 units a second. The loop ends within 20 of y, not on it: from
    // -8, a call for -600 stops at -588.
    while (std::abs(finger->target().y - y) > 20) {
      finger->setTarget({0, finger->target().y + (y < finger->target().y ? -20 : 20)});
      tick();
    }
  }

  Node& base = add({}, box(202, 210));
  Node& neck = add({0, -8}, neckDef());
  Node& crate = add({0, -220}, box());
  Ref<PistonJoint> piston;
  Ref<TouchJoint> finger;
};

TEST_F(Lift, ThePistonCarriesALoadBetweenItsLimits) {
  moveFingerTo(-600);
  EXPECT_NEAR(piston->jointSpeed(), -600, 60);
  moveFingerTo(-915);
  wait(2s);
  EXPECT_NEAR(neck.y - base.y, -888, 10);
  EXPECT_NEAR(crate.y, neck.y - 206 - kSkin, 3);
  EXPECT_NEAR(base.y, 0, 3);
  moveFingerTo(-1100);
  wait(1s);
  // Only the distance between the two is checked here, since a pull beyond the limit can lift the
  // base as well.
  EXPECT_NEAR(neck.y - base.y, -895, 3);
  moveFingerTo(300);
  wait(1s);
  EXPECT_NEAR(neck.y - base.y, 7.5, 3);
  EXPECT_NEAR(neck.x, base.x, 1);
}

TEST_F(Lift, AWeldHoldsTheNeckWhereItsNodeWasPutAndFollowsATweenedBase) {
  moveFingerTo(-440);
  finger->remove();
  piston->remove();
  // Both joints are gone by now, so nothing pulls the neck back before the weld fixes this offset
  // from the base.
  neck.y = -441;
  const auto weld = physics.addWeldJoint(*base.body(), *neck.body(),
                                         {.anchor = base.position(), .dampingRatio = 1, .frequency = 100});
  wait(3s);
  EXPECT_NEAR(neck.y, -441, 1);
  base.tweenTo({.x = 100, .time = 400ms, .ease = Ease::outQuad});
  wait(2s);
  EXPECT_NEAR(base.x, 100, 2);
  EXPECT_NEAR(neck.x, base.x, 1);
  base.remove();
  EXPECT_FALSE(weld);
  EXPECT_EQ(physics.jointCount(), 0);
  tick();
}

}  // namespace
}  // namespace bw::test
