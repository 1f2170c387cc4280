/*
 * Checks the sky behind the levels: how far each layer moves with the camera, whether it stays
 * filled during a long climb, and whether its pictures exist. The first two tests start a chapter,
 * move the chapter group by hand and call updateEnterFrame themselves, so no game frame
 * interferes. The last one needs only the sheets and the lists of picture names.
 */
#include "level/play/backgrounds/backgrounds.h"

#include <gmock/gmock.h>

#include "support/world_fixture.h"

namespace bw::test {
namespace {

class Sky : public WorldTest {
 protected:
  Backgrounds& build(int chapterNum) {
    start(buildTable({.chapterNum = chapterNum, .firstGridLevel = 1}), chapterNum);
    return runtime.stage().add<Backgrounds>(level(), world->blocks().sheets(), std::vector<BackItem>{});
  }

  // Walks down the tree and counts only the leaves that touch the screen of 2048 by 1536, since a
  // group is not a picture itself.
  static int picturesOnScreen(Node& node) {
    Group* group = node.asGroup();
    if (!group) return node.contentBounds().overlaps({0, 0, 2048, 1536}) ? 1 : 0;
    int count = 0;
    for (const Ref<Node>& child : group->children()) count += picturesOnScreen(*child);
    return count;
  }
};

TEST_F(Sky, EachLayerFollowsItsShareOfTheCamera) {
  Backgrounds& sky = build(1);
  const auto shiftOf = [&](int layer) {
    const double before = sky.child(layer).x;
    level().getChapter().x -= 100;
    sky.updateEnterFrame();
    return sky.child(layer).x - before;
  };
  // For a camera step of 100, the shares are 0, 0.3, 0.3 and 0.42. Each call moves the camera on,
  // but only the difference is kept, so the calls do not disturb each other.
  EXPECT_THAT((std::vector{shiftOf(0), shiftOf(1), shiftOf(2), shiftOf(3)}),
              testing::Pointwise(testing::DoubleNear(1e-6), {0, -30, -30, -42}));
}

TEST_F(Sky, KeepsComingFromAboveWhileTheUfoClimbsWithoutMakingMorePictures) {
  Backgrounds& sky = build(1);
  const int pictures = sky.descendantCount();
  level().gameStatus = GameStatus::endUfoSequence;
  level().getChapter().setPosition(level().getLevel(level().numLevels()).startPoint * -1);

  // Counting starts after frame 300, when the camera has climbed over 30,000 units, so the
  // pictures placed at the start cannot fill the sky alone.
  std::vector<int> seenLate(sky.numChildren());
  for (int frame = 0; frame < 600; ++frame) {
    level().getChapter().setPosition(level().getChapter().position() + Vec2{-40, 100});
    sky.updateEnterFrame();
    for (int layer = 0; frame > 300 && layer < sky.numChildren(); ++layer)
      seenLate[layer] += picturesOnScreen(sky.child(layer));
  }
  EXPECT_THAT(seenLate, testing::Each(testing::Gt(100)));
  // An unchanged count shows that pictures are reused rather than added.
  EXPECT_EQ(sky.descendantCount(), pictures);
}

TEST_F(Sky, EveryPictureThatItMayDrawIsOnItsChaptersSheet) {
  for (int chapterNum = 1; chapterNum <= kNumChapters; ++chapterNum) {
    const ChapterSheets sheets(runtime, chapterNum);
    const SkyPictures pictures = skyPicturesOf(chapterNum);
    std::vector<std::string_view> names = pictures.planets;
    names.insert(names.end(), {pictures.sky, pictures.lowCloud, pictures.highCloud});
    // Stars and constellations are asked for only where the sheet says it has them; planets, sky
    // and clouds are required in each chapter.
    if (sheets.chapterSprites.hasStars) names.insert(names.end(), pictures.stars.begin(), pictures.stars.end());
    if (sheets.chapterSprites.hasConstellations)
      names.insert(names.end(), pictures.constellations.begin(), pictures.constellations.end());
    for (const std::string_view name : names)
      EXPECT_TRUE(sheets.blocks->getFrameIndex(name)) << chapterNum << " " << name;
  }
}

}  // namespace
}  // namespace bw::test
