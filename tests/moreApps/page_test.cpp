/*
 * Opens the page of other apps as a player would, by a tap on the corner icon, and checks its
 * layout, scrolling, banners, store links and trailers. start() builds a driver and leaves page
 * pointing at the open scene; the tests then send touches, wheel turns and back keys, let time
 * pass and read the outcome. Without a server the game is offline and uses the built-in list.
 * Tests that play a trailer script a film and a list on a server of their own before they call
 * start().
 */
#include <gmock/gmock.h>

#include <fstream>
#include <memory>

#include "app/app.h"
#include "foundation/common/page_scroll_dots.h"
#include "foundation/common/scrollable_page.h"
#include "foundation/settings.h"
#include "moreApps/apps_data.h"
#include "moreApps/banner_carousel.h"
#include "moreApps/more_apps_scene.h"
#include "navigation/misc/parent_lock.h"
#include "navigation/misc/video_player.h"
#include "platform/display/text.h"
#include "platform/scenes/scenes.h"
#include "platform/views/alert.h"
#include "playtest/driver.h"
#include "support/test_server.h"

namespace bw {
namespace {

using playtest::Driver;
using test::TestServer;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kPageName = "moreApps.code.navMoreApps";
constexpr const char* kFilm = "navigation/myImages/navLoading/loading.mp4";

std::vector<std::string> textsUnder(Node& node) {
  std::vector<std::string> texts;
  if (auto* text = dynamic_cast<Text*>(&node)) texts.push_back(text->text());
  if (Group* group = node.asGroup()) {
    for (const Ref<Node>& child : group->children()) {
      for (std::string& inner : textsUnder(*child)) texts.push_back(std::move(inner));
    }
  }
  return texts;
}

// Looks only at the direct children of the stage and gives null when none is an alert.
Alert* alertOn(Group& stage) {
  for (const Ref<Node>& child : stage.children()) {
    if (auto* alert = dynamic_cast<Alert*>(child.get())) return alert;
  }
  return nullptr;
}

// The page at 1024 by 768 pixels, which is the small size class.
class PageTest : public ::testing::Test {
 protected:
  void start(playtest::DriverDef def = {}) {
    // Overrides a screen set by the caller, since the positions in the tests count on this one.
    def.screen = {1024, 768};
    driver = std::make_unique<Driver>(def);
    ASSERT_TRUE(driver->until("navHome"));
    // The icon must have stopped, as a tap during its slide is ignored.
    ASSERT_TRUE(driver->waitUntil([&] { return data().icon() && data().icon()->y == data().icon()->finalY; }));
    driver->tap(data().icon()->localToContent({145, -130}));
    ASSERT_TRUE(driver->until(kPageName));
    // Points into the running game. The next start() destroys the old driver, and with it this
    // scene and the rows taken from it.
    page = &dynamic_cast<MoreAppsScene&>(*driver->runtime().scenes().current());
  }
  MoreApps& data() { return *driver->app().moreApps(); }
  AppRow& row(const std::string& id) {
    // The id has to be on the page, because the search result is dereferenced at once.
    return **std::ranges::find(page->rows(), id, [](const AppRow* row) { return row->id; });
  }
  void drag(double fromY, const std::vector<double>& steps) {
    double y = fromY;
    driver->down(1, {1024, y});
    // Steps are relative: from 1400, three steps of -30 take the finger to 1370, 1340 and 1310.
    for (const double step : steps) driver->move(1, {1024, y += step});
    driver->up(1);
  }

  std::unique_ptr<Driver> driver;
  MoreAppsScene* page = nullptr;
};

TEST_F(PageTest, ThisGameComesFirstAndTheBundlesLastOnTheirBand) {
  start();
  std::vector<std::string> order;
  for (const AppRow* row : page->rows()) order.push_back(row->id);
  EXPECT_THAT(order, ElementsAre("bramblewick", "pebblepond", "cloudcrafts", "bramble_box"));

  // Comes to 750. Rows are 320 apart, so pebblepond lies at 1070, and bramble_box, the fourth,
  // with a further gap of 120, at 750 + 960 + 120 = 1830. The bundles' band then begins at 1830 -
  // 110 - 72 = 1648, and the total height is 960 + 120 + 320 = 1400.
  const double firstCentre = 600 + 110 + 40;
  EXPECT_EQ(row("pebblepond").y, firstCentre + 320);
  EXPECT_EQ(row("bramble_box").y, firstCentre + 3 * 320 + 120);
  EXPECT_EQ(page->firstBundleY(), row("bramble_box").y - 110 - 72);
  EXPECT_EQ(page->totalHeight(), 3 * 320 + 120 + 320);

  // This game's row shows no trailer, and only other apps' rows do.
  EXPECT_EQ(row("bramblewick").watchVideo, nullptr);
  EXPECT_NE(row("pebblepond").watchVideo, nullptr);
  EXPECT_EQ(row("cloudcrafts").watchVideo, nullptr);
  EXPECT_THAT(textsUnder(row("pebblepond")), Contains("Try free"));
  // The icons of the built-in catalogue come while the page is built.
  for (const AppRow* each : page->rows()) EXPECT_NE(each->icon, nullptr) << each->id;
}

TEST_F(PageTest, TheCarouselStartsAtItsFirstBannerWithThePromotedAppFirst) {
  start();
  const std::vector<BannerEntry> banners = data().getBannersData();
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_EQ(banners.front().id, data().promotedApp());
  driver->wait(1600ms);
  ScrollablePage& carousel = page->carousel().movable();
  // The first banner has index 1 in the carousel, not 0, and the dots count from 1 as well.
  EXPECT_EQ(carousel.getCurrIndex(), 1);
  EXPECT_EQ(carousel.x, ScreenMetrics::halfW);
  EXPECT_EQ(page->carousel().dots()->activeNum(), 1);
  // Of these two widths the larger gives the shorter distance: 844 at 2048, but 503 at 1536 * 16 /
  // 9, about 2731.
  EXPECT_NEAR(BannerCarousel::maxDragDistance(2048), 844, 1);
  EXPECT_NEAR(BannerCarousel::maxDragDistance(1536 * 16 / 9.0), 503, 1);
}

TEST_F(PageTest, ASwipeOnTheBannersTurnsThemRoundWithoutScrollingThePage) {
  start();
  driver->wait(1600ms);
  ScrollablePage& carousel = page->carousel().movable();
  const double top = page->content().y;
  // Back from the first banner comes the last, however the finger also goes up.
  driver->down(1, {900, 500});
  // Six steps of 60 to the right and 30 up make 360 by 180. The swipe is mainly sideways, so it
  // belongs to the banners and the page must stay put.
  for (int step = 1; step <= 6; ++step) driver->move(1, {900.0 + 60 * step, 500.0 - 30 * step});
  driver->up(1);
  driver->wait(1600ms);
  EXPECT_EQ(page->content().y, top);
  EXPECT_EQ(page->carousel().dots()->activeNum(), 3);
  // The carousel moves as a whole, so a banner is centred when the carousel's x and the banner's
  // own offset add up to the middle of the screen.
  EXPECT_EQ(carousel.x + carousel.getPiece(carousel.getCurrIndex()).x, ScreenMetrics::halfW);
  EXPECT_EQ(&carousel.getPiece(carousel.getCurrIndex()), &carousel.getPiece(3));
}

// The wheel drags as a finger would, with no fling after it; over the banners it scrolls the page, unless it is turned
// sideways.
TEST_F(PageTest, TheWheelScrollsThePageAndTurnsTheBannersOnlySideways) {
  start();
  driver->wait(1600ms);
  const double top = page->content().y;
  driver->wheel({900, 300}, {0, -1});
  driver->wait(2500ms);
  // One notch of the wheel is worth 240 units, with nothing added afterwards.
  EXPECT_EQ(page->content().y, top - 240);
  EXPECT_EQ(page->carousel().dots()->activeNum(), 1);

  driver->wheel({900, 300}, {1, 0});
  driver->wait(1600ms);
  EXPECT_EQ(page->carousel().dots()->activeNum(), 2);
  EXPECT_EQ(page->content().y, top - 240);
  // Three notches back would be 720, more than the 240 scrolled before, so the page stops at its
  // top.
  driver->wheel({1024, 1400}, {0, 3});
  driver->wait(2500ms);
  EXPECT_EQ(page->content().y, top);
}

TEST_F(PageTest, AReleaseFlingsByTwentyTimesTheLastStep) {
  start();
  ASSERT_TRUE(page->canScroll());
  const double top = page->scrollTop();
  drag(1400, {-30, -30, -30});
  driver->wait(2100ms);
  EXPECT_NEAR(page->content().y, top - 90 - 600, 1);

  // A finger that rests for a frame before it lifts throws nothing, and nor does one whose last two steps are equal.
  double before = page->content().y;
  driver->down(1, {1024, 900});
  driver->move(1, {1024, 960});
  // This frame without a move cancels the throw; otherwise the last step of 60 would add 20 * 60 =
  // 1200.
  driver->tick();
  driver->up(1);
  driver->wait(2100ms);
  EXPECT_NEAR(page->content().y, before + 60, 1);
  before = page->content().y;
  drag(900, {20, 30, 30});
  driver->wait(2100ms);
  EXPECT_NEAR(page->content().y, before + 80, 1);

  // Nor can it throw the page beyond either end.
  drag(400, {100, 120});
  // The drag itself gives 220, and a throw of 20 * 120 = 2400 would carry the page far past its
  // top.
  driver->wait(2100ms);
  EXPECT_EQ(page->content().y, top);
  drag(1400, {-100, -100, -100, -100, -100, -100, -100, -110});
  driver->wait(2100ms);
  EXPECT_EQ(page->content().y, page->lowestPosition());
}

TEST_F(PageTest, StoreLinksWaitBehindTheParentLock) {
  start();
  driver->tap(row("cloudcrafts").pill->localToContent());
  ParentLock& lock = data().parentLock();
  ASSERT_TRUE(lock.isOpen());
  // The back key goes to the lock and not to the page beneath, and the link is dropped with it.
  driver->back();
  driver->wait(1s);
  EXPECT_FALSE(lock.isOpen());
  EXPECT_EQ(driver->runtime().scenes().currentName(), kPageName);
  EXPECT_THAT(driver->openedUrls(), IsEmpty());
}

TEST_F(PageTest, OnTheAppleStoreThisGamesLinkOpensItsReviewForm) {
  start({.device = {.store = Store::apple}});
  // This game's link gains a query that asks for a review, while the link of another app stays
  // plain.
  EXPECT_EQ(row("bramblewick").storeLink, "https://store.example/ios/bramblewick?action=write-review&id=1001");
  EXPECT_EQ(row("pebblepond").storeLink, "https://store.example/ios/pebblepond");
}

TEST_F(PageTest, WithoutAConnectionAStoreLinkStaysShutButATrailerPageOpens) {
  start();
  // With the gate on, the parent lock would come first and the tap would not get as far as the
  // connection warning.
  driver->app().services().settings.parentsGate = false;
  driver->tap(row("cloudcrafts").pill->localToContent());
  driver->wait(200ms);
  EXPECT_NE(alertOn(driver->runtime().stage()), nullptr);
  EXPECT_THAT(driver->openedUrls(), IsEmpty());

  // A trailer that is a web page is no film to stream: it leaves at once.
  page->onTrailerTapped("https://media.example/trailers/pebblepond");
  EXPECT_THAT(driver->openedUrls(), ElementsAre("https://media.example/trailers/pebblepond"));
}

TEST_F(PageTest, ATrailerWithoutAConnectionGivesTheWarning) {
  start();
  driver->tap(row("pebblepond").watchVideo->child(1).localToContent());
  driver->wait(200ms);
  Alert* alert = alertOn(driver->runtime().stage());
  ASSERT_NE(alert, nullptr);
  EXPECT_THAT(textsUnder(*alert), Contains("Warning"));
  EXPECT_EQ(page->videoPopup(), nullptr);
}

TEST_F(PageTest, ATrailerLoopsInItsPopupUntilTheBackKeyClosesIt) {
  TestServer server;
  std::ifstream film(std::string(BAKED_ASSETS) + "/" + kFilm, std::ios::binary);
  // The film is one of the game's own assets, so the player gets a real video to stream.
  server.answer("/trailer.mp4", {.body = {std::istreambuf_iterator<char>(film), {}}});
  AppsDocument list = builtInAppsData();
  list["graphicsDir"] = server.url("/graphics/");
  list["apps"]["pebblepond"]["ios"]["videoLink"] = server.url("/trailer.mp4");
  server.answer("/more-apps/data/more_apps_info.txt", {.body = list.dump()});
  start({.server = server.url(), .certificate = server.certificateFile()});
  // Guards the setup: had the served list been refused, the tap below would follow the built-in
  // trailer link instead.
  ASSERT_TRUE(data().holdsDocument());

  driver->tap(row("pebblepond").watchVideo->child(1).localToContent());
  ASSERT_TRUE(driver->waitUntil([&] { return page->videoPopup() != nullptr; }, 10s));
  // Taken before the popup closes, so that its end can be seen: the page lets go of the popup at
  // once, while this reference turns empty when the popup itself is gone, within 250 ms.
  const Ref<VideoPopup> popup = page->videoPopup();
  // The button lies 831.45 to the right of the centre and 428.95 above it. As y grows downwards,
  // the second difference is reversed.
  EXPECT_NEAR(popup->closeButton().x - ScreenMetrics::halfW, 831.45, 1e-9);
  EXPECT_NEAR(ScreenMetrics::halfH - popup->closeButton().y, 428.95, 1e-9);
  ASSERT_TRUE(driver->waitUntil([&] { return popup->video() && popup->video()->isPlaying(); }, 20s));
  // It plays again from its start after each end.
  ASSERT_TRUE(driver->waitUntil([&] { return popup->video()->currentTime() > 500ms; }, 20s));
  // A time below 100 ms after one beyond 500 ms means that the film has started over.
  ASSERT_TRUE(driver->waitUntil([&] { return popup->video()->currentTime() < 100ms; }, 20s));
  EXPECT_TRUE(driver->waitUntil([&] { return popup->video()->isPlaying(); }, 5s));

  driver->back();
  EXPECT_EQ(page->videoPopup(), nullptr);
  driver->wait(250ms);
  EXPECT_FALSE(popup);
  EXPECT_EQ(driver->runtime().scenes().currentName(), kPageName);
  // With no popup left, the back key leaves the page.
  driver->back();
  EXPECT_TRUE(driver->until("navHome"));
}

// The back key closes the warning or the trailer's popup under a finger that lies over a store pill. Lifted later,
// the finger must not open the way to the store.
TEST_F(PageTest, AFingerOnAWarningOrATrailerClosedByTheBackKeyTapsNothingBeneath) {
  TestServer server;
  std::ifstream film(std::string(BAKED_ASSETS) + "/" + kFilm, std::ios::binary);
  server.answer("/trailer.mp4", {.body = {std::istreambuf_iterator<char>(film), {}}});
  AppsDocument list = builtInAppsData();
  list["graphicsDir"] = server.url("/graphics/");
  list["apps"]["pebblepond"]["ios"]["videoLink"] = server.url("/trailer.mp4");
  server.answer("/more-apps/data/more_apps_info.txt", {.body = list.dump()});
  // The connection decides what covers the page: a warning when offline, the trailer's popup when
  // the server is there.
  const struct {
    const char* over;
    bool connected;
  } cases[] = {{"the warning", false}, {"the trailer", true}};
  for (const auto& [over, connected] : cases) {
    for (const Ms hold : {300ms, 1000ms}) {
      start(connected ? playtest::DriverDef{.server = server.url(), .certificate = server.certificateFile()}
                      : playtest::DriverDef{});
      driver->tap(row("pebblepond").watchVideo->child(1).localToContent());
      ASSERT_TRUE(driver->waitUntil([&] { return alertOn(driver->runtime().stage()) || page->videoPopup(); }, 10s));
      // Lets the cover finish coming up, so that the finger lands on it and not on the pill
      // beneath.
      driver->wait(300ms);
      driver->down(1, row("cloudcrafts").pill->localToContent());
      driver->back();
      driver->wait(hold);
      driver->up(1);
      driver->wait(300ms);
      // The parents' gate is left on here, so a tap that reached the pill would show as an open
      // lock.
      EXPECT_FALSE(data().parentLock().isOpen()) << over << " " << hold.count() << " ms";
    }
  }
}

// A finger rests on a store pill while a second one taps the trailer, and the warning or the trailer's popup comes up
// over the first. Once it is closed, by its own button or the back key, the resting finger lifts where it was.
TEST_F(PageTest, AFingerHeldUnderAWarningOrATrailerThatHasGoneAgainOpensNoStore) {
  TestServer server;
  std::ifstream film(std::string(BAKED_ASSETS) + "/" + kFilm, std::ios::binary);
  server.answer("/trailer.mp4", {.body = {std::istreambuf_iterator<char>(film), {}}});
  AppsDocument list = builtInAppsData();
  list["graphicsDir"] = server.url("/graphics/");
  list["apps"]["pebblepond"]["ios"]["videoLink"] = server.url("/trailer.mp4");
  server.answer("/more-apps/data/more_apps_info.txt", {.body = list.dump()});
  for (const bool connected : {false, true}) {
    for (const bool byKey : {false, true}) {
      start(connected ? playtest::DriverDef{.server = server.url(), .certificate = server.certificateFile()}
                      : playtest::DriverDef{});
      // Goes down before anything covers the page, so this touch begins on the pill itself, unlike
      // in the test above.
      driver->down(1, row("pebblepond").pill->localToContent());
      driver->wait(200ms);
      driver->tap(row("pebblepond").watchVideo->child(1).localToContent());
      ASSERT_TRUE(driver->waitUntil([&] { return alertOn(driver->runtime().stage()) || page->videoPopup(); }, 10s));
      driver->wait(300ms);
      const Alert* alert = alertOn(driver->runtime().stage());
      // An alert must be there exactly when there is no connection. The choice of button below
      // relies on this, as without an alert it uses the popup.
      ASSERT_EQ(alert == nullptr, connected);
      if (byKey) {
        driver->back();
      } else {
        driver->tap((alert ? alert->button() : page->videoPopup()->closeButton()).localToContent());
      }
      driver->wait(300ms);
      // The cover has to be gone before the finger lifts; if it still lay over the pill, a closed
      // lock would prove nothing.
      ASSERT_FALSE(alertOn(driver->runtime().stage()) || page->videoPopup());
      driver->up(1);
      driver->wait(300ms);
      EXPECT_FALSE(data().parentLock().isOpen())
          << (connected ? "the trailer" : "the warning") << " closed by " << (byKey ? "the back key" : "its button");
    }
  }
}

}  // namespace
}  // namespace bw
