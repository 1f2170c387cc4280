/*
 * Checks small shared helpers mostly at their boundaries: pure functions for angles, ranges,
 * colours and lists, then the shuffle bag, screen metrics and review prompts. The bags get a
 * seeded Random, and the review test makes a Runtime for each version so that its count starts
 * afresh. The Toolkit tests use the stage and services of ServicesTest.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/common/clean_up.h"
#include "foundation/common/geometry.h"
#include "foundation/common/lists.h"
#include "foundation/common/measures.h"
#include "foundation/common/random_table.h"
#include "foundation/common/review.h"
#include "foundation/common/tweens.h"
#include "platform/display/shapes.h"
#include "support/services_fixture.h"
#include "support/test_server.h"

namespace bw::test {
namespace {

using ::testing::ElementsAre;

TEST(Geometry, AnglesStartAtTheTopAndRunClockwise) {
  // With y growing downward, 180 degrees is the point below the centre, at y 110.
  EXPECT_NEAR(pointInCircle({100, 100}, 10, 90).x, 110, 1e-9);
  EXPECT_NEAR(pointInCircle({100, 100}, 10, 180).y, 110, 1e-9);
  for (const double angle : {0, 30, 90, 135, -90, -170}) {
    const Bearing bearing = angleBetweenPoints(pointInCircle({5, 7}, 10, angle), {5, 7});
    EXPECT_NEAR(bearing.angle, angle, 1e-5);
    EXPECT_NEAR(bearing.dist, 10, 1e-9);
  }
  EXPECT_NEAR(angleBetweenPoints({0, 10}, {0, 0}).angle, 180, 1e-9);
  EXPECT_EQ(angleBetweenPoints({3, 3}, {3, 3}).angle, 0);
}

TEST(Geometry, FoldingAndRoundingAtTheBoundaries) {
  EXPECT_EQ(neutralizeRotation(180), -180);
  EXPECT_EQ(neutralizeRotation(-190), 170);
  EXPECT_EQ(neutralizeRotation(540, true), 180);
  // Ties go up: 45 lies midway between 0 and 90 and gives 90, and -45 gives 0.
  EXPECT_EQ(closestRot(45, 90), 90);
  EXPECT_EQ(closestRot(-45, 90), 0);
  EXPECT_EQ(closestRot(200, 0), 360);
  EXPECT_EQ(closestRot(200, 0, true), 0);
  // Wraps into 1 to 5: 0 steps back to 5, and 12 less two fives is 2.
  EXPECT_THAT((std::array{normalize(0, 5), normalize(-1, 5), normalize(5, 5), normalize(12, 5)}),
              ElementsAre(5, 4, 5, 2));
  EXPECT_EQ(inRange(5, 9, 3), 9);
  // 800 is 400/1100 of the way from 400 to 1500, or 0.0727 of the 0.2 span, which the flag takes
  // from 0.4 instead of adding to 0.2. Equal distances leave no span to divide by, and give the
  // middle, 15.
  EXPECT_NEAR(twoDistMatch(800, 400, 1500, 0.2, 0.4, true), 0.3273, 1e-4);
  EXPECT_EQ(twoDistMatch(300, 400, 1500, 0.2, 0.4), 0.2);
  EXPECT_EQ(twoDistMatch(1, 4, 4, 10, 20), 15);
  // Parts round up to thousandths: 239/255 is about 0.9373 and gives 0.938. Values outside 0 to
  // 255 are clamped.
  EXPECT_EQ(convertColorFrom255(239, 52, 51), (Color{0.938, 0.204, 0.2}));
  EXPECT_EQ(convertColorFrom255(300, -5, 130), (Color{1, 0, 0.51}));
}

TEST(Lists, BuildFrameSequences) {
  std::vector frames{1, 2, 3};
  tableBounceAndStay(frames, 2.9, 1);
  // The three frames, two more of the last because 2.9 is cut to 2, the frames backwards, and one
  // more of the first.
  EXPECT_THAT(frames, ElementsAre(1, 2, 3, 3, 3, 3, 2, 1, 1));
  std::vector<int> none;
  tableBounceAndStay(none, 2, 1);
  EXPECT_TRUE(none.empty());
}

TEST(ShuffleBag, DealsEachValueOnceAFillingAndNeverTwiceInARow) {
  Random random(7);
  for (const int count : {2, 3, 5}) {
    RandomTable<int> bag = createRandomTable(random, count);
    std::vector<int> dealt;
    for (int i = 0; i < 100 * count; ++i) dealt.push_back(bag.giveRandomValue());
    EXPECT_EQ(std::ranges::adjacent_find(dealt), dealt.end());
    std::set<std::vector<int>> orders;
    for (auto filling = dealt.begin(); filling != dealt.end(); filling += count) {
      EXPECT_EQ(std::set(filling, filling + count).size(), count);
      orders.emplace(filling, filling + count);
    }
    // With two values, having no repeat across fillings forces the same order each time, so a
    // second order can appear from three on.
    EXPECT_EQ(orders.size() > 1, count > 2);
  }
}

TEST(ShuffleBag, InOrderSingleAndEmpty) {
  Random random(7);
  auto inOrder = createRandomTable(random, {"a", "b", "c"}, Dealing::inOrder);
  auto single = createRandomTable(random, {"x"});
  auto empty = createRandomTable(random, std::vector<std::string>());
  std::string dealt;
  for (int i = 0; i < 5; ++i) {
    for (auto* bag : {&inOrder, &single, &empty}) dealt += bag->giveRandomValue();
  }
  EXPECT_EQ(dealt, "axbxcxaxbx");
}

TEST(Metrics, OfAWideNotchedScreen) {
  ScreenMetrics metrics;
  metrics.setScreenDims(Screen({.width = 1536, .height = 768, .unsafeLeft = 60}));
  // A height of 768 stands for 1536 units, so the ratio is 0.5 and the width is 3072. The 1024
  // units beyond a width of 2048 are split between both sides, 512 each.
  EXPECT_THAT((std::array{metrics.leftEdge, metrics.rightEdge, metrics.topEdge, metrics.botEdge, metrics.screenW}),
              ElementsAre(-512, 2560, 0, 1536, 3072));
  EXPECT_THAT((std::array{metrics.notchW, metrics.notchH, metrics.dynamicContentRatio}), ElementsAre(60, 0, 0.5));
  EXPECT_EQ(metrics.pixelWidth, 768);
}

TEST(Review, IsAskedForOnRecentIosOnly) {
  const auto prompts = [](OperatingSystem platform, const char* version) {
    Runtime runtime({.device = {.platform = platform, .platformVersion = version}});
    askForReview(runtime);
    return runtime.device().requests().reviewPrompts;
  };
  for (const char* version : {"10.3", "10.30", "10.3.1", "11"}) EXPECT_EQ(prompts(OperatingSystem::ios, version), 1);
  // 99.x is refused although 99 is above 10, since one of its parts is not a number.
  for (const char* version : {"10.2", "9.3.5", "99.x", ""}) EXPECT_EQ(prompts(OperatingSystem::ios, version), 0);
  EXPECT_EQ(prompts(OperatingSystem::android, "12"), 0);
}

using Toolkit = ServicesTest;

TEST_F(Toolkit, ReorderingKeepsThePlaceOnScreen) {
  Group& group = stage.add();
  group.setPosition({100, 50});
  group.setScale(2);
  group.add();
  Group& reference = group.add();
  group.add();
  auto& moved = stage.add<Rect>(300, 250, 10, 10);

  reorderGroup({.group = group, .objToInsert = moved, .objReference = reference});
  // The stage point 300, 250 less the group's 100, 50 and halved for its scale is 100, 100.
  EXPECT_EQ(moved.position(), (Vec2{100, 100}));
  EXPECT_EQ(group.indexOf(moved), 1);
  reorderGroup({.group = group, .objToInsert = moved, .objReference = reference, .type = Layering::aft});
  EXPECT_EQ(group.indexOf(moved), group.indexOf(reference) + 1);
  reorderGroup({.group = stage, .objToInsert = moved, .toBack = true, .skipXY = true});
  EXPECT_EQ(stage.indexOf(moved), 0);
  // The four numbers shift the left, right, top and bottom edges of the 10 by 10 box: -5 - 1 is -6
  // and 5 + 2 is 7.
  EXPECT_THAT(rectContentBounds(moved, -1, 2, 0, 3), ElementsAre(Vec2{-6, -5}, Vec2{7, -5}, Vec2{7, 8}, Vec2{-6, 8}));
  EXPECT_EQ(moved.position(), (Vec2{100, 100}));
}

TEST_F(Toolkit, AKeptRootLosesItsChildrenAndTweensButNotItsTimers) {
  Group& root = stage.add();
  const Ref<Node> grandchild = root.add().add();
  moveXY({.obj = root, .x = 100, .transIndex = kMoveTransIndex});
  root.myTimer = root.after(1s, [] {});
  cleanUpDisplayObjects(root, true);
  EXPECT_FALSE(grandchild);
  EXPECT_FALSE(transActive(root, kMoveTransIndex));
  EXPECT_TRUE(root.myTimer.isPending());
}

TEST_F(Toolkit, WithoutAServerTheProbesSayOfflineAtOnce) {
  std::optional<bool> answer;
  services.connectivity.testIsReachable(stage, [&](bool reachable) { answer = reachable; });
  // No tick runs before this, so the callback was called inside testIsReachable.
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(services.connectivity.testConnection());
}

TEST_F(Toolkit, OnlyTheNewestReachabilityTestIsAnswered) {
  const TestServer server(TestServer::Scheme::http);
  services.settings.serverAddress = server.url();
  EXPECT_TRUE(services.connectivity.testConnection(60s));

  std::vector<bool> answers;
  services.connectivity.testIsReachable(stage, [](bool) { ADD_FAILURE() << "replaced, yet answered"; });
  services.connectivity.testIsReachable(stage, [&](bool reachable) { answers.push_back(reachable); });
  while (runtime.network().isBusy()) tick();
  // The network is idle by now, so a late answer to the replaced test would have shown.
  EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
}  // namespace bw::test
