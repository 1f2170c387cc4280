/*
 * Sends a floating box into a wall and checks which contact events come, what they carry, and what
 * a handler may change while a step is under way. The fixture sets the box moving right at 600
 * units per second, and the tests add listeners to the nodes before letting time run with wait or
 * tick. The faces start 300 units apart, so contact begins after about half a second.
 */
#include <gmock/gmock.h>

#include "platform/physics/physics_fixture.h"

namespace bw::test {
namespace {

using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// A box that runs into a wall of two shapes within a second.
class Contacts : public PhysicsTest {
 protected:
  static BodyDef twoShapes() {
    // The shapes cover y from -200 to 0 and from 0 to 200, so a mover centred on y = 0 meets both
    // at once.
    return fixed(
        {.shapes = {{.outline = boxPolygon(200, 200, {0, -100})}, {.outline = boxPolygon(200, 200, {0, 100})}}});
  }

  Contacts() { mover.body()->setLinearVelocity({600, 0}); }

  Node& mover = add({}, floating());
  Node& wall = add({500, 0}, twoShapes());
  int count = 0;
};

TEST_F(Contacts, BeganComesPerPairOfShapesToBothSidesBeforeTheImpact) {
  std::vector<std::pair<int, int>> moverSaw;
  std::vector<std::pair<int, int>> wallSaw;
  std::vector<double> speeds;
  onBegan(mover, [&](const CollisionEvent& event) {
    EXPECT_EQ(&event.other, &wall);
    moverSaw.emplace_back(event.selfShape, event.otherShape);
  });
  onBegan(wall, [&](const CollisionEvent& event) {
    wallSaw.emplace_back(event.selfShape, event.otherShape);
    speeds.push_back(event.other.body()->linearVelocity().x);
  });
  // The impulses of the whole impact add up to the momentum that the mover loses. Dividing by
  // kUnitsPerMetre puts the speed in metres per second, to match the mass.
  double impulse = 0;
  wall.postCollision.listen([&](const PostCollisionEvent& event) { impulse += event.impulse; });
  wait(1s);
  EXPECT_THAT(moverSaw, UnorderedElementsAre(Pair(0, 0), Pair(0, 1)));
  EXPECT_THAT(wallSaw, UnorderedElementsAre(Pair(0, 0), Pair(1, 0)));
  EXPECT_THAT(speeds, ::testing::Each(::testing::DoubleNear(600, 0.01)));
  EXPECT_NEAR(mover.x, 300 - kSkin, 1);
  EXPECT_NEAR(impulse, mover.body()->mass() * 600 / kUnitsPerMetre, 0.01);
}

TEST_F(Contacts, ABodySlidesOverTheSeamsOfAFloorButNotUpAStep) {
  constexpr double kFloor = 1000;
  constexpr double kStep = 10 * 220;
  for (int column = 0; column <= 10; ++column) {
    // Boxes 216 wide at every 220 leave seams of 4. Their tops lie at 1000, except the last, whose
    // top at 988 is the step.
    add({column * 220.0, kFloor + 108 - (column == 10 ? 12 : 0)}, fixed(box(216, 216)));
  }
  for (const double speed : {100, 330, 600, 1100}) {
    Node& slider = add({0, kFloor - 110}, box());
    wait(1s);
    for (int frame = 0; frame < 1100; ++frame) {
      // Only x is driven. Keeping y as it is lets gravity hold the slider down on the seams.
      slider.body()->setLinearVelocity({speed, slider.body()->linearVelocity().y});
      tick();
      if (slider.x < kStep - 250) {
        ASSERT_GT(slider.body()->linearVelocity().x, speed - 50) << "at " << slider.x;
      }
    }
    // The near face of the step is at 2200 - 108 = 2092, and half the slider's width takes off
    // another 100.
    EXPECT_NEAR(slider.x, kStep - 208 - kSkin, 2);
    slider.remove();
  }
}

TEST_F(Contacts, FilteredShapesNeverMeet) {
  BodyDef def = fixed();
  def.shapes[0].filter = {.categoryBits = 32, .maskBits = 2};
  physics.addBody(wall, def);
  onBegan(mover, [&](auto&) { ++count; });
  wait(2s);
  EXPECT_EQ(count, 0);
  EXPECT_NEAR(mover.x, 1200, 0.1);
}

TEST_F(Contacts, ADisabledContactLastsOneStep) {
  wall.preCollision.listen([&](PreCollisionEvent& event) {
    // While count is 0 the contact is disabled anew at each step and the mover sinks in. Past 350
    // count rises and never falls, so the contact stays enabled and pushes the mover out.
    if (mover.x > 350) ++count;
    event.enabled = count > 0;
  });
  wait(2s);
  EXPECT_GT(count, 0) << "it got in";
  EXPECT_NEAR(mover.x, 300 - kSkin, 5) << "and is pushed out again";
  mover.body()->setLinearVelocity({600, 0});
  wall.preCollision.listen([](PreCollisionEvent& event) { event.enabled = false; });
  wait(1s);
  EXPECT_GT(mover.x, 880);
}

TEST_F(Contacts, ASensorTurnedOnOverASleeperReportsBegan) {
  wait(3s);
  Node& field =
      add({200, 0}, {.type = BodyType::staticBody, .shapes = {{.outline = Disc{40}}}, .sensor = true, .active = false});
  onBegan(field, [&](auto&) { ++count; });
  wait(2s);
  EXPECT_EQ(count, 0);
  field.body()->setActive(true);
  wait(2s);
  EXPECT_EQ(count, 1);

  // With a single shape the wall can add just one began event to the count. The old wall would
  // give one for each of its two shapes.
  physics.addBody(wall, fixed());
  // Centres 190 apart make boxes of 200 overlap by 10. Disabling the contact keeps them from being
  // pushed apart.
  wall.x = mover.x + 190;
  mover.preCollision.listen([](PreCollisionEvent& event) { event.enabled = false; });
  wait(2s);
  onBegan(wall, [&](auto&) { ++count; });
  wall.body()->setSensor(true);
  tick();
  EXPECT_EQ(count, 2) << "also for a solid body that it was touching already";
}

TEST_F(Contacts, AHandlerMayRemoveItsOwnNodeAndTheOther) {
  // Two pairs of shapes reported to both sides would make four calls. The first call removes both
  // nodes, so the other three must not come.
  const auto removeBoth = [&](auto&) {
    ++count;
    stage.removeChildren();
  };
  onBegan(mover, removeBoth);
  onBegan(wall, removeBoth);
  wait(1s);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(physics.bodyCount(), 0);
}

TEST_F(Contacts, AHandlerMayRebuildABodyAndItsJoints) {
  const Ref<TouchJoint> old = physics.addTouchJoint(*mover.body(), {});
  old->setTarget({2000, 0});
  Ref<TouchJoint> fresh;
  onBegan(mover, [&](auto&) {
    ++count;
    physics.addTouchJoint(*mover.body(), {})->remove();
    Body& body = physics.addBody(mover, floating(box(20, 20)));
    // The joint went with the body that addBody replaced, and its Ref turns false at once, still
    // inside the handler.
    EXPECT_FALSE(old);
    body.setLinearVelocity({-50, 0});
    EXPECT_EQ(body.linearVelocity().x, -50);
    fresh = physics.addTouchJoint(body, {.anchor = mover.position()});
    fresh->setTarget({-700, 0});
  });
  wait(2s);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(fresh);
  EXPECT_EQ(physics.jointCount(), 1);
  EXPECT_NEAR(mover.x, -700, 1);
}

TEST_F(Contacts, AForceAndAPositionFromAHandlerOutliveTheStep) {
  // One shape means one began event. With two, the handler would apply its force twice.
  physics.addBody(wall, fixed());
  onBegan(mover, [&](auto&) {
    ++count;
    mover.y = -1000;
    // An acceleration of -30 metres per second squared over a tick of 1/30 s gives -1 metre per
    // second, which is the -380 units expected below.
    mover.body()->applyForce({-30 * mover.body()->mass(), 0});
  });
  for (int i = 0; i < 30 && count == 0; ++i) tick();
  EXPECT_NEAR(mover.x, 300 - kSkin, 2);
  tick();
  EXPECT_EQ(mover.y, -1000);
  EXPECT_NEAR(mover.body()->linearVelocity().x, -380, 0.1);
}

TEST_F(Contacts, ABodySwitchedOffInAHandlerStaysWhereItsNodeWas) {
  double caughtAt = 0;
  onBegan(mover, [&](auto&) {
    caughtAt = mover.x;
    mover.body()->setActive(false);
    mover.body()->setLinearVelocity({0, 30});
  });
  wait(1s);
  // With the wall gone, nothing but the velocity set in the handler can move the body: 30 units
  // per second for one tick is 1 unit.
  wall.remove();
  mover.body()->setActive(true);
  tick();
  EXPECT_EQ(mover.x, caughtAt);
  EXPECT_NEAR(mover.y, 1, 0.01);
}

}  // namespace
}  // namespace bw::test
