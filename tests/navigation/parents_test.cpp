/*
 * Opens the parents' page against a local test server, or against none, and follows it from the
 * waiting text to the web view or the error text. The server's list of requests shows whether the
 * page was really asked for, which the scene alone could not prove. Each test builds its own
 * driver, because the server's address has to be known when the app starts.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/app.h"
#include "navigation/controller/navigation.h"
#include "navigation/scenes/parents/parents_scene.h"
#include "platform/scenes/scenes.h"
#include "platform/views/web_view.h"
#include "playtest/driver.h"
#include "support/test_server.h"

namespace bw {
namespace {

using playtest::Driver;
using test::TestServer;

// Reads the page from the site's own folder, so the tests show the real page. A file that cannot
// be opened gives an empty text.
std::string siteFile(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(std::string(SITE_FOLDER) + "/wz-for-parents/" + name).rdbuf();
  return text.str();
}

// The server belongs to the fixture and so outlives the drivers, which are local to the tests.
class ParentsTest : public ::testing::Test {
 protected:
  ParentsTest() {
    server.answer("/wz-for-parents", {.body = siteFile("index.html"), .contentType = "text/html"});
    server.answer("/wz-for-parents/style.css", {.body = siteFile("style.css"), .contentType = "text/css"});
  }

  // The cast is unchecked and relies on the parents' scene being current 100 ms after it is asked
  // for.
  ParentsScene& open(Driver& driver) {
    EXPECT_TRUE(driver.until("navHome"));
    driver.app().navigation().onGoToParents();
    driver.wait(100ms);
    return static_cast<ParentsScene&>(*driver.runtime().scenes().current());
  }
  bool pageRequested() const {
    const std::vector<std::string> requests = server.requests();
    return std::ranges::count(requests, "/wz-for-parents") > 0;
  }

  TestServer server;
};

TEST_F(ParentsTest, ThePageOpensInAWebViewOnceTheServerIsFound) {
  Driver driver({.server = server.url(), .certificate = server.certificateFile()});
  ParentsScene& scene = open(driver);
  EXPECT_TRUE(scene.showsWaiting());
  EXPECT_EQ(scene.webView(), nullptr);
  // The view is null at first, so it is tested before its page. Completion is awaited separately,
  // as the scroll range is checked on the finished page.
  ASSERT_TRUE(driver.waitUntil([&] { return scene.webView() && scene.webView()->hasPage(); }, 10s));
  ASSERT_TRUE(driver.waitUntil([&] { return scene.webView()->isComplete(); }, 10s));
  EXPECT_TRUE(pageRequested());
  EXPECT_GT(scene.webView()->maxScrollY(), 0);
  EXPECT_FALSE(scene.showsError());

  // Back removes the view when the cross-fade starts.
  driver.tap({60, 60});
  EXPECT_NE(scene.webView(), nullptr);
  driver.wait(200ms);
  EXPECT_EQ(scene.webView(), nullptr);
  EXPECT_TRUE(driver.until("navHome"));
}

TEST_F(ParentsTest, WithoutAServerOnlyTheNoInternetTextShows) {
  // Gets no server address, unlike the drivers of the other tests.
  Driver driver;
  ParentsScene& scene = open(driver);
  driver.wait(2s);
  EXPECT_TRUE(scene.showsError());
  EXPECT_FALSE(scene.showsWaiting());
  EXPECT_EQ(scene.webView(), nullptr);
}

TEST_F(ParentsTest, LeavingBeforeTheTestAsksForNothing) {
  Driver driver({.server = server.url(), .certificate = server.certificateFile()});
  ParentsScene& scene = open(driver);
  // Together with the 100 ms in open this leaves about one second after the scene was asked for.
  // The 3 s wait after leaving gives a request that was still pending time to reach the server.
  driver.wait(900ms);
  EXPECT_FALSE(scene.showsError());
  driver.tap({60, 60});
  EXPECT_TRUE(driver.until("navHome"));
  driver.wait(3s);
  EXPECT_FALSE(pageRequested());
}

}  // namespace
}  // namespace bw
