/*
 * Drives the on-screen widgets as a player would, with touches, taps and passing time, and checks
 * their positions, visibility and reports. Pages, arrows, dots, toasts, star fields and counters
 * are built on the fixture's stage with its shared services, and the tests then step the clock
 * until movement has settled or stop it midway on purpose. Several tests also count the running
 * tweens or pending timers of the whole runtime, so anything else left running there would upset
 * them.
 */
#include <gmock/gmock.h>

#include <span>

#include "foundation/common/page_scroll_dots.h"
#include "foundation/common/scenery.h"
#include "foundation/common/scroll_arrow.h"
#include "foundation/common/scrollable_page.h"
#include "foundation/common/toast_message.h"
#include "foundation/points.h"
#include "platform/audio/mixer.h"
#include "platform/display/shapes.h"
#include "support/services_fixture.h"
#include "support/wav.h"

namespace bw::test {
namespace {

using ::testing::ElementsAre;
using enum TouchPhase;

class Widgets : public ServicesTest {
 protected:
  ScrollablePage& addPage(ScrollablePageDef def) {
    ScrollablePage& page = createScrollablePage(stage, services, std::move(def));
    page.touch.add();
    return page;
  }

  // The finger covers the distance in two moves, and the second one, lastStep long, sets how fast
  // it is going at release. For (-250, -10) it goes from 500 to 260 and then to 250.
  void drag(double distance, double lastStep) {
    touch(began, {500, 500});
    touch(moved, {500 + distance - lastStep, 500});
    touch(moved, {500 + distance, 500});
    touch(ended, {500 + distance, 500});
  }
};

TEST_F(Widgets, ADragTurnsThePageWhenItIsLongOrFastEnough) {
  struct Case {
    double distance, lastStep;
    int page;
  };
  // The cases run on one page object, so each starts where the one before ended and their order
  // matters. A slow release turns the page after 310 but not after 250; a fast one does after 250
  // but not after 190. Drags past the first or last page change nothing.
  ScrollablePage& page = addPage({.totalPages = 3, .extraMovePage = 150});
  for (const Case& c : {Case{400, 50, 1}, Case{-250, -10, 1}, Case{-190, -50, 1}, Case{-250, -50, 2},
                        Case{-310, -10, 3}, Case{-400, -50, 3}, Case{250, 50, 2}}) {
    drag(c.distance, c.lastStep);
    // Pages are 1000 apart, so three of them rest between 0 and -2000; extraMovePage lets a drag
    // pull 150 beyond either end.
    EXPECT_GE(page.x, -2150);
    EXPECT_LE(page.x, 150);
    wait(1s);
    EXPECT_EQ(page.getCurrIndex(), c.page) << c.distance;
    EXPECT_EQ(page.x, -1000 * (c.page - 1));
  }
}

TEST_F(Widgets, ACarouselEndsALongDragItselfAndCannotBeCaughtFarFromItsPage) {
  ScrollablePage& page = addPage({.totalPages = 5, .maxDragDist = 150, .isCarousel = true});
  touch(began, {500, 500});
  // This move is already 160 long, over the limit of 150. By the next one the page has turned and
  // let go of the finger, though no touch has ended.
  touch(moved, {340, 500});
  touch(moved, {330, 500});
  EXPECT_EQ(page.getCurrIndex(), 2);
  EXPECT_FALSE(page.isFocus());
  // The page is still on its way to its new place, so a new finger must not take hold of it.
  touch(began, {500, 500}, 2);
  EXPECT_FALSE(page.isFocus());
}

TEST_F(Widgets, ACarouselKeepsItsPiecesAroundTheCurrentPage) {
  for (int total = 2; total <= 7; ++total) {
    ScrollablePage& page = addPage({.totalPages = total, .isCarousel = true});
    page.dots = createPageScrollDots(stage, {.total = total, .isCarousel = true});
    // Nine turns forward and eighteen back pass both ends of the row for each total, so num goes
    // beyond total and below 1, and getPiece has to accept such numbers.
    for (const int direction : {1, -1, -1}) {
      for (int turn = 0; turn < 9; ++turn) {
        const int num = page.getCurrIndex() + direction;
        page.gotoPage({.num = num, .instant = true});
        // A piece is on screen when its own x cancels that of the page. The turns are instant, so
        // this holds without a wait.
        ASSERT_EQ(page.x + page.getPiece(num).x, 0) << total << " pieces, page " << num;
        // The child after the dots has to lie on the dot that belongs to the piece now shown.
        EXPECT_EQ(page.dots->child(total).x, page.dots->child(page.indexOf(page.getPiece(num))).x);
      }
    }
  }
}

TEST_F(Widgets, ArrowsTurnThePageOnceForADoubleTapAndLeaveAtTheEnds) {
  ScrollablePage& page = addPage({.totalPages = 3});
  page.arrowL = createScrollArrow(stage, {.x = 200, .y = 700, .page = page});
  page.arrowR = createScrollArrow(stage, {.type = ArrowType::next, .x = 1800, .y = 700, .page = page});
  std::vector<int> slides;
  page.customOnGoToPage = [&](const PageTurn& turn) { slides.push_back(turn.slideDir); };

  tap({1800, 700});
  // This tap comes too soon after the first and is dropped; the third one is taken and leads to
  // page 3, where the next arrow fades out and stops responding.
  tap({1800, 700});
  EXPECT_EQ(page.getCurrIndex(), 2);
  tap({1800, 700});
  wait(1s);
  EXPECT_EQ(page.arrowR->alpha, 0);
  EXPECT_FALSE(page.arrowR->enabled());
  tap({200, 700});
  wait(1s);
  EXPECT_EQ(page.arrowR->alpha, 1);
  EXPECT_THAT(slides, ElementsAre(1, 1, -1));

  touch(began, {200, 700});
  // The turn comes while a finger holds the arrow. The number is brought up to page 1, and the
  // arrow must be back at its full scale although the finger lifts elsewhere.
  page.gotoPage({.num = -4});
  touch(ended, {900, 100});
  wait(1s);
  EXPECT_EQ(page.getCurrIndex(), 1);
  EXPECT_EQ(page.arrowL->xScale, 1);
}

TEST_F(Widgets, ATurnSoundsUnlessMutedInstantOrHardOnTheLastOne) {
  ASSERT_TRUE(runtime.files().write("turn.wav", Directory::documents, silentWav(200ms)));
  ScrollablePage& page = addPage({.totalPages = 9, .soundID = "turn"});
  page.soundsTable.loadSounds({.soundsInit = {{"turn", "turn.wav"}}});
  std::vector<int> heardLeaving;
  // The index is read at the moment the sound starts, when it still names the page being left.
  runtime.mixer().started.connect(page, [&](const std::string&) { heardLeaving.push_back(page.getCurrIndex()); });
  for (const PageTurn& turn : {PageTurn{.num = 2, .mute = true}, PageTurn{.num = 3, .instant = true},
                               PageTurn{.num = 3}, PageTurn{.num = 4}, PageTurn{.num = 5}, PageTurn{.num = 6}}) {
    page.gotoPage(turn);
    tick();
  }
  // The turn from 3 to 4 is heard, or one onto 3 itself just before it, and so is the one from 5
  // to 6. The turn from 4 comes too close to an earlier sound.
  EXPECT_THAT(heardLeaving, ElementsAre(3, 5));
}

TEST_F(Widgets, DotsReportTapsOnOtherPages) {
  std::vector<int> tapped;
  PageScrollDots& dots = createPageScrollDots(stage, {.total = 3,
                                                      .x = 1000,
                                                      .y = 100,
                                                      .typeX = RowAlign::center,
                                                      .tapCondition = [] { return true; },
                                                      .tapAction = [&](int dot) { tapped.push_back(dot); }});
  dots.goTo(2);
  // The middle tap lands on dot 2, which is already current, so it is not reported.
  for (const double x : {940, 995, 1050}) tap({x, 100});
  EXPECT_THAT(tapped, ElementsAre(1, 3));
}

TEST_F(Widgets, AToastLeavesTwoSecondsAfterItsLastArrival) {
  ToastMessage& toast = createToastMessage(stage, services, {.sizeOffset = 4, .yScale = 1.15});
  // Hiding a toast that is not up must not start a tween.
  toast.hide();
  EXPECT_EQ(runtime.tweens().runningCount(), 0);
  toast.show("one", 0);
  wait(1s);
  toast.show("two");
  EXPECT_EQ(toast.textObject().fontSize(), 51);
  // The time on screen counts from the end of the arrival, not from the call to show, so the toast
  // still rests at 7 after 2300 ms. Another 500 ms is enough for it to leave.
  wait(2300ms);
  EXPECT_TRUE(toast.shown());
  EXPECT_EQ(toast.y, 7);
  wait(500ms);
  EXPECT_FALSE(toast.shown());
  EXPECT_NEAR(toast.y, -238.5, 1e-9);
  EXPECT_EQ(toast.alpha, 0);
}

TEST_F(Widgets, StarsAllowForAWideScreenAndTwinkleUntilRemoved) {
  services.screen.setScreenDims(Screen({.width = 1536, .height = 768}));
  const auto addStar = [](Group& field) -> Drawable& { return field.add<Circle>(0, 0, 5); };
  Group& field = createMovingStars(stage, services,
                                   {.list = std::vector<Vec2>(20, {10, 20}), .createStar = addStar, .moveSpeedX = 0.5});
  // The wide screen shifts the star 256 to the right, on top of its listed place measured from
  // (1024, 768); its height gets no such shift.
  EXPECT_EQ(field.child(0).position(), (Vec2{1024 + 10 + 256, 768 + 20}));
  wait(60s);
  // One tween for each of the 20 stars is still running after a minute, and removing the field has
  // to end them all.
  EXPECT_EQ(runtime.tweens().runningCount(), 20);
  field.remove();
  EXPECT_EQ(runtime.tweens().runningCount(), 0);
}

// What each tick draws: every number of a count, and a new total counted from the total before it.
TEST_F(Widgets, CountersShowEveryStepOfACountForATick) {
  struct Case {
    std::vector<int> totals;  // all but the last are reached, or counted towards for a tick
    std::vector<std::string> drawn;
  };
  // Counts go up by 2 and down by 5, and the last step is cut short at the total: 14 goes to 15,
  // and 10 goes to 8. In the last case 40 arrives while 12 is drawn, so the text jumps to 30 and
  // counts on from there.
  const std::vector<Case> cases{
      {{10, 15}, {"10", "12", "14", "15"}},
      {{20, 8}, {"20", "15", "10", "8"}},
      {{99, 101}, {"99", "101"}},
      {{10, 30, 40}, {"10", "12", "30", "32", "34", "36", "38", "40"}},
  };
  for (const Case& test : cases) {
    PointsDisplay& points = createPoints(stage, services);
    const Text& stars = points.counter(Currency::star).myText();
    points.updatePoints(Currency::star, test.totals.front());
    wait(2s);
    std::vector<std::string> drawn;
    for (const int total : std::span(test.totals).subspan(1)) {
      // For {10, 30, 40}, the first pass only starts the count to 30 and notes 10; the second
      // notes 12 after a tick, then 30 as soon as 40 is set.
      if (!drawn.empty()) {
        tick();
        drawn.push_back(stars.text());
      }
      EXPECT_TRUE(points.updatePoints(Currency::star, total));
      drawn.push_back(stars.text());
    }
    while (runtime.timers().pendingCount() > 0) {
      tick();
      drawn.push_back(stars.text());
    }
    EXPECT_EQ(drawn, test.drawn);
    points.remove();
  }
}

TEST_F(Widgets, CountersRefuseANegativeTotalAndAcceptTheirOwn) {
  PointsDisplay& points = createPoints(stage, services);
  const Text& stars = points.counter(Currency::star).myText();
  EXPECT_FALSE(points.updatePoints(Currency::star, -1));
  // A total equal to the present one is accepted but has nothing to count, so no timer may be left
  // pending.
  EXPECT_TRUE(points.updatePoints(Currency::star, 0));
  EXPECT_EQ(stars.text(), "0");
  EXPECT_EQ(runtime.timers().pendingCount(), 0);
}

TEST_F(Widgets, TheRowMakesRoomForALongerNumber) {
  PointsDisplay& points = createPoints(stage, services, {.background = true, .noBubbles = true});
  const Node& balloon = points.child(0);
  const Node& stars = points.counter(Currency::star);
  const Node& hearts = points.counter(Currency::heart);
  tick();
  const double before = hearts.x;
  points.updatePoints(Currency::star, 101);
  wait(3s);
  EXPECT_LT(hearts.x, before);
  // The row is laid out leftwards from the stars: three digits widen their counter, which pushes
  // the hearts and then the balloon further left. The nodes are held by reference, so these widths
  // are the ones after the count.
  EXPECT_NEAR(hearts.x, -stars.width() - 80, 1e-9);
  EXPECT_NEAR(balloon.x, hearts.x - hearts.width() - 120, 1e-9);
  EXPECT_FALSE(points.counter(Currency::e).isVisible);
}

}  // namespace
}  // namespace bw::test
