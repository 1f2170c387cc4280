/*
 * Loads pages from a local test server into a web view and checks the painted pixels, the address,
 * scrolling and what happens when a load fails. The fixture scripts a small site, and each test
 * may add answers before it calls load. Loading runs in the background, so tests call settle, or
 * tick by hand, before they look at the result. Touches are in content units but pixels are read
 * from the view's bitmap, where one pixel is two units.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/net/network.h"
#include "platform/views/web_view.h"
#include "support/runtime_fixture.h"
#include "support/test_server.h"

namespace bw {
namespace {

using test::ScriptedAnswer;
using test::TestServer;

std::string pngOf(int width, int height, std::array<std::uint8_t, 4> color) {
  Bitmap picture = Bitmap::blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) std::copy(color.begin(), color.end(), picture.at(x, y));
  }
  // The bitmap is saved to a file and read back, which yields the encoded bytes that the server is
  // to send.
  const test::TempFolder folder;
  const std::string path = folder.path() + "/picture.png";
  EXPECT_TRUE(picture.savePng(path));
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

ScriptedAnswer html(std::string body) {
  return {.body = std::move(body), .contentType = "text/html"};
}

class WebViewTest : public test::RuntimeTest {
 protected:
  WebViewTest() {
    runtime.network().trustCertificate(server.certificateFile());
    server.answer("/look.css", {.body = "body { margin: 0; background: #00ff00 } a { display: block; height: 40px }"
                                        " .tall { height: 3000px }",
                                .contentType = "text/css"});
    server.answer("/dot.png", {.body = pngOf(20, 10, {255, 0, 0, 255}), .contentType = "image/png"});
    // The links take rows 0 to 39 and 40 to 79, so the picture comes below row 80. Text written by
    // the script would stand above them and push the picture down. The tall block makes the page
    // longer than the view.
    server.answer("/page", html(R"(<html><head><link rel="stylesheet" href="look.css"><script>document.write("x")
      </script></head><body><a href="/next">Next</a><a href="file:///etc/hostname">Local</a><img src="dot.png">
      <div class="tall"></div></body></html>)"));
    server.answer("/next", html("<p>Here</p>"));
  }

  void settle() {
    // One round is not enough: a page that has arrived can ask for styles and pictures, which
    // makes the network busy again. The sleep gives the transfers real time, and the ticks let the
    // runtime take in their results. This waits for as long as the network is busy, so it does not
    // suit a request that stays unanswered.
    for (int round = 0; round < 3; ++round) {
      while (runtime.network().isBusy()) {
        std::this_thread::sleep_for(1ms);
        tick();
      }
      tick(2);
    }
  }
  // Takes bitmap pixels, not content units: a touch at (10, 170) lies on pixel (5, 85).
  const std::uint8_t* pixelAt(const WebView& view, int x, int y) { return view.pixels().at(x, y); }
  bool isRed(int x, int y) {
    const std::uint8_t* pixel = pixelAt(view, x, y);
    return pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
  }
  bool logged(const std::string& words) {
    return std::ranges::any_of(runtime.log().errors(),
                               [&](const std::string& message) { return message.find(words) != std::string::npos; });
  }
  // The rightmost column of the first 60 rows that holds a dark pixel.
  int inkRight() {
    // Stays -1 when nothing dark is found. The first channel is enough to tell black text from a
    // white page.
    int right = -1;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < view.pixels().width; ++x) {
        if (pixelAt(view, x, y)[0] < 128) right = std::max(right, x);
      }
    }
    return right;
  }

  TestServer server;
  WebView& view = stage.add<WebView>(Vec2{1024, 768}, Size{2048, 1536});
};

TEST_F(WebViewTest, DrawsThePageWithItsStylesAndPictures) {
  view.load(server.url("/page"));
  settle();
  ASSERT_TRUE(view.hasPage());
  EXPECT_TRUE(view.isComplete());
  ASSERT_FALSE(view.pixels().empty());
  // The screen has half a pixel to a content unit, and a page's pixel is two of them.
  EXPECT_EQ(view.pixels().width, 1024);
  const std::uint8_t* picture = pixelAt(view, 5, 85);
  EXPECT_EQ(picture[0], 255);
  EXPECT_EQ(picture[1], 0);
  // A spot beside and below everything that is painted on the page, so it shows the green that
  // only the stylesheet sets.
  const std::uint8_t* backdrop = pixelAt(view, 500, 600);
  EXPECT_EQ(backdrop[0], 0);
  EXPECT_EQ(backdrop[1], 255);
}

TEST_F(WebViewTest, PicturesResolveAgainstTheRedirectedPageAndBadOnesStayBlank) {
  server.answer("/old", {.status = 302, .location = server.url("/dir/page")});
  server.answer("/dir/page", html(R"(<body style="margin: 0"><img src="dot.png"><img src="broken.png"><br>
    <img src="wide.png"></body>)"));
  server.answer("/dir/dot.png", {.body = pngOf(20, 10, {255, 0, 0, 255}), .contentType = "image/png"});
  // The first 40 bytes hold the PNG signature and the whole header chunk, 33 bytes together, but
  // no picture data.
  server.answer("/dir/broken.png", {.body = pngOf(20, 10, {255, 0, 0, 255}).substr(0, 40), .contentType = "image/png"});
  // Small as a file, but wider than any picture that the view decodes.
  server.answer("/dir/wide.png", {.body = pngOf(9000, 1, {255, 0, 0, 255}), .contentType = "image/png"});
  view.load(server.url("/old"));
  settle();
  ASSERT_TRUE(view.hasPage());
  // Pictures that fail count as finished, so they do not keep the page from being complete.
  EXPECT_TRUE(view.isComplete());
  EXPECT_TRUE(isRed(5, 5));
  // Pixel 25 is just right of the good picture, which is 20 wide, where the broken one would show.
  EXPECT_FALSE(isRed(25, 5));
  EXPECT_TRUE(logged("broken.png"));
  EXPECT_TRUE(logged("wide.png"));
  for (int x = 0; x < view.pixels().width; ++x) ASSERT_FALSE(isRed(x, 30)) << x;
}

TEST_F(WebViewTest, ClipsAndQuotedFontNamesAreHonoured) {
  server.answer("/clip", html(R"(<body style="margin: 0; background: #fff"><div style="overflow: hidden; width: 50px;
    height: 50px"><div style="width: 200px; height: 200px; background: #ff0000"></div></div></body>)"));
  view.load(server.url("/clip"));
  settle();
  ASSERT_TRUE(view.hasPage());
  EXPECT_TRUE(isRed(25, 25));
  // This point and the next lie inside the red child of 200 by 200 but outside its parent of 50 by
  // 50, which has to cut them off.
  EXPECT_FALSE(isRed(150, 25));
  EXPECT_FALSE(isRed(25, 150));

  const auto widthIn = [&](const std::string& family) {
    // The same path gets a new answer for each family, so every load has to fetch the page again.
    server.answer("/font", html("<style>body { margin: 0 } span { font: 40px " + family + " }</style><span>Wwwwwwww"));
    view.load(server.url("/font"));
    settle();
    return inkRight();
  };
  const int plain = widthIn("Quicksand");
  // Without this, pages that drew no text would all measure -1 and pass the comparisons below.
  EXPECT_GT(plain, 0);
  EXPECT_EQ(widthIn("'Quicksand', serif"), plain);
  EXPECT_EQ(widthIn("Nothing, \"Quicksand\""), plain);
  // Shows that the width does tell fonts apart, without which the equal widths above would prove
  // nothing.
  EXPECT_NE(widthIn("monospace"), plain);
}

TEST_F(WebViewTest, APageWaitsForItsStylesAndGoesQuietlyWithTheView) {
  server.answer("/slow.css", {.fault = ScriptedAnswer::Fault::silence});
  server.answer("/styled", html(R"(<link rel="stylesheet" href="slow.css"><img src="dot.png"><p>Text</p>)"));
  view.load(server.url("/styled"));
  // The stylesheet never answers, so settle is no use here. The loop waits for three requests
  // instead: the page, the style and the picture, which is fetched without waiting for the style.
  for (int round = 0; round < 200 && server.requests().size() < 3; ++round) {
    std::this_thread::sleep_for(1ms);
    tick();
  }
  tick(5);
  ASSERT_EQ(server.requests().size(), 3U);
  EXPECT_FALSE(view.hasPage());
  EXPECT_TRUE(view.pixels().empty());

  view.remove();
  tick(2);
  // Removing the view has to drop the request that is still open, or the network would stay busy.
  EXPECT_FALSE(runtime.network().isBusy());
}

TEST_F(WebViewTest, APageIsPaintedAgainForANewScreen) {
  view.load(server.url("/next"));
  settle();
  ASSERT_EQ(view.pixels().width, 1024);
  runtime.resizeScreen({.width = 2048, .height = 1536});
  // One tick is enough because the page is painted again from what the view already holds. The
  // bitmap follows the screen, now one pixel to a content unit.
  tick();
  EXPECT_EQ(view.pixels().width, 2048);
}

TEST_F(WebViewTest, AFingerScrollsThePageWithinItsLength) {
  view.load(server.url("/page"));
  settle();
  touch(TouchPhase::began, {1000, 1400});
  touch(TouchPhase::moved, {1000, 600});
  touch(TouchPhase::ended, {1000, 600});
  // The finger moved up from 1400 to 600, and the page follows it one to one in content units.
  EXPECT_DOUBLE_EQ(view.scrollY(), 800);
  touch(TouchPhase::began, {1000, 100});
  // Dragging down by 1400 would lead to -600, so the offset stops at 0.
  touch(TouchPhase::moved, {1000, 1500});
  touch(TouchPhase::ended, {1000, 1500});
  EXPECT_EQ(view.scrollY(), 0);
  // The tall block alone is 6000 content units. Less the view's height of 1536, that leaves over
  // 4400 to scroll.
  EXPECT_GT(view.maxScrollY(), 4000);
}

TEST_F(WebViewTest, LinksOpenInTheViewButOnlyToTheWeb) {
  view.load(server.url("/page"));
  settle();
  // Content y 120 is row 60 of the page, on the link to a local file. It must leave the page in
  // place, as the next tap needs the first link, at row 20.
  tap({20, 120});
  settle();
  EXPECT_EQ(view.address(), server.url("/page"));
  tap({20, 40});
  settle();
  EXPECT_EQ(view.address(), server.url("/next"));
  EXPECT_TRUE(view.hasPage());

  view.load("file:///etc/hostname");
  EXPECT_EQ(view.address(), server.url("/next"));
}

TEST_F(WebViewTest, APageReplacedWhileItLoadsIsForgotten) {
  view.load(server.url("/page"));
  // No tick passes between the two loads, so the first is still under way when the second replaces
  // it.
  view.load(server.url("/next"));
  settle();
  EXPECT_EQ(view.address(), server.url("/next"));
  EXPECT_TRUE(view.hasPage());
  // The short page fits the view. Anything left of the first one would show here as a length to
  // scroll.
  EXPECT_EQ(view.maxScrollY(), 0);
}

TEST_F(WebViewTest, APageThatFailsLeavesTheViewBlank) {
  // The scheme is checked after a redirect too, not just on the address given to load.
  server.answer("/away", {.status = 302, .location = "file:///etc/hostname"});
  for (const char* path : {"/missing", "/away"}) {
    view.load(server.url(path));
    settle();
    EXPECT_FALSE(view.hasPage()) << path;
    EXPECT_TRUE(view.pixels().empty()) << path;
  }
}

}  // namespace
}  // namespace bw
