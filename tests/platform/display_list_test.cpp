/*
 * Tests the tree of nodes without drawing it: bounds, order and parents, the choice of image set,
 * sprite events and scene changes. Sprites and scenes are followed by having their callbacks write
 * into a text or a list, which is then compared as a whole, so a missing, extra or misplaced call
 * shows.
 */
#include <gmock/gmock.h>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/scenes/scenes.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using DisplayList = test::RuntimeTest;

TEST_F(DisplayList, BoundsTakeInAnchorsHiddenChildrenAndEveryAncestor) {
  Group& outer = stage.add();
  outer.x = 1000;
  outer.xScale = -2;
  Group& inner = outer.add();
  // The anchor puts the box at 10 to 110 across and -60 to -20 down. The outer scale of -2 from
  // 1000 turns that into 780 to 980. The empty group at 9999 adds nothing.
  Rect& rect = inner.add<Rect>(10, 0, 100, 40);
  rect.setAnchor(0, 1.5);
  rect.isVisible = false;
  inner.add().x = 9999;
  EXPECT_EQ(inner.contentBounds(), (Bounds{780, -60, 980, -20}));
  // The middle of the box is its local origin, wherever the anchor lies.
  EXPECT_EQ(rect.contentToLocal({880, -40}), Vec2{});
}

TEST_F(DisplayList, ANewNodeIsOnTopAndAMovedOneKeepsItsPlaceInItsParent) {
  Group& left = stage.add();
  Group& right = stage.add();
  right.x = 500;
  Rect& rect = left.add<Rect>(30, 40, 10, 10);
  EXPECT_EQ(stage.indexOf(right), stage.numChildren() - 1);
  EXPECT_EQ(rect.fill, (Color{1, 1, 1, 1}));
  EXPECT_EQ(rect.contentBounds(), (Bounds{25, 35, 35, 45}));

  right.insert(rect);
  stage.insert(left);
  EXPECT_EQ(rect.parent(), &right);
  EXPECT_EQ(rect.position(), (Vec2{30, 40}));
  EXPECT_EQ(stage.indexOf(left), stage.numChildren() - 1);

  // A group cannot go into its own child: it stays where it was and one error is logged.
  right.add().insert(right);
  EXPECT_EQ(right.parent(), &stage);
  EXPECT_EQ(runtime.log().errors().size(), 1U);
}

TEST_F(DisplayList, MissingAndCorruptPicturesAreBlankAndReported) {
  ASSERT_TRUE(runtime.files().write("cut.png", Directory::documents, "\x89PNG"));
  ASSERT_TRUE(runtime.files().write("cut.json", Directory::documents, R"({"frames": [{"x": "no"}]})"));
  EXPECT_TRUE(stage.add<Image>("absent.png").isBlank());
  EXPECT_EQ(stage.add<Sprite>(runtime.pictures().sheet("cut"), "any").shownFrame(), nullptr);
  for (const char* name : {"absent.png", "cut.png", "cut.json"})
    EXPECT_THAT(runtime.log().missingAssets(), Contains(name));
}

TEST(Screen, PicksTheImageSetAndCentresTheContent) {
  EXPECT_EQ(Screen({1024, 768}).imageSuffix(), "-x05");
  EXPECT_EQ(Screen({1280, 720}).imageSuffix(), "-x05");
  // At 1.42 units to a pixel the full images are used; at 2 and 2.13 the halved ones.
  EXPECT_EQ(Screen({1920, 1080}).imageSuffix(), "");
  // 768 rows for 1536 units make 2560 units across, 512 more than the content, split evenly
  // between the sides.
  EXPECT_EQ(Screen({1280, 768}).visibleArea(), (Bounds{-256, 0, 2304, 1536}));
}

class Sprites : public test::RuntimeTest {
 protected:
  // The events of eight ticks of `sequence` over three pictures: a letter for the phase, then the place.
  std::string eventsOf(Sequence sequence, bool playAgain = false) {
    const auto sheet = std::make_shared<ImageSheet>("sheet", std::make_shared<Picture>(),
                                                    std::vector<SheetFrame>{{"a"}, {"b"}, {"c"}});
    Sprite& sprite = stage.add<Sprite>(sheet, std::vector{std::move(sequence)});
    sprite.isVisible = false;
    std::string events;
    sprite.spriteListener.listen([&](const SpriteEvent& event) {
      // The letters stand in the order of the phases' values and must follow any change to them.
      events += concat("bnle"[static_cast<int>(event.phase)], event.frame);
      // The exchange clears the flag, so the sprite is played again once and not at each end.
      if (event.phase == SpritePhase::ended && std::exchange(playAgain, false)) sprite.play();
    });
    sprite.play();
    EXPECT_EQ(events, "");
    // A space closes each tick: events of one tick stand together, and a tick without any leaves a
    // second space.
    for (int i = 0; i < 8; ++i) tick(), events += ' ';
    sprite.remove();
    return events.erase(events.find_last_not_of(' ') + 1);
  }
};

TEST_F(Sprites, ReportEveryEntryPassAndEnd) {
  // The numbers are places in the sequence, not pictures, so the repeated picture still reports
  // its second place.
  EXPECT_EQ(eventsOf({.frames = {1, 1, 2}, .loopCount = 2}), "b1n2 n3 l1 n2 n3 e3");
  EXPECT_EQ(eventsOf({.frames = {1}, .loopCount = 1}), "b1e1");
  EXPECT_EQ(eventsOf({.frames = {1, 2}, .loopCount = 1}, true), "b1n2 e2b1 n2 e2");
  EXPECT_EQ(eventsOf({.frames = {1, 2, 3}, .loopCount = 1, .loopDirection = LoopDirection::bounce}),
            "b1n2 n3 n2 n1 e1");
  // Each place has 100 ms: the second comes in the third tick and the end in the sixth.
  EXPECT_EQ(eventsOf({.frames = {1, 2}, .time = 200ms, .loopCount = 1}), "b1  n2   e2");
}

// Notes each phase with the scene that is current at that moment. The log is held by reference and
// must outlive the scene, as destroy writes to it too.
class LoggingScene : public Scene {
 public:
  LoggingScene(Attach at, std::vector<std::string>& log) : Scene(at), log_(log) {}
  void create() override { note("create"); }
  void willShow() override { note("willShow"); }
  // Destroys the scene that has just been hidden, which puts its destroy right after this note.
  void didShow() override { note("didShow"), runtime().scenes().removeHidden(); }
  void willHide() override { note("willHide"); }
  void didHide() override { note("didHide"); }
  void destroy() override { note("destroy"); }

 private:
  void note(const char* phase) {
    log_.push_back(concat(sceneName(), ".", phase, "/", runtime().scenes().currentName()));
  }

  std::vector<std::string>& log_;
};

TEST_F(DisplayList, SceneChangesRunTheirPhasesInOrderAndOneAtATime) {
  std::vector<std::string> log;
  for (const char* name : {"a", "b"}) {
    // Both changes are asked for at once; the second scene is not created until the first has
    // shown.
    runtime.scenes().gotoScene({name, [&](Group& parent) -> Scene& { return parent.add<LoggingScene>(log); }});
  }
  wait(1s);
  EXPECT_THAT(log, ElementsAre("a.create/a", "a.willShow/a", "a.didShow/a", "b.create/b", "a.willHide/a",
                               "b.willShow/b", "a.didHide/b", "b.didShow/b", "a.destroy/b"));
  EXPECT_EQ(runtime.scenes().previousName(), "a");
  // The last scene still stands and will note its destroy, so it has to go while the log exists.
  runtime.clearStage();
}

}  // namespace
}  // namespace bw
