#include <gmock/gmock.h>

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
    server.answer("/page", html(R"(<html><head><link rel="stylesheet" href="look.css"><script>document.write("x")
      </script></head><body><a href="/next">Next</a><a href="file:///etc/hostname">Local</a><img src="dot.png">
      <div class="tall"></div></body></html>)"));
    server.answer("/next", html("<p>Here</p>"));
  }

  void settle() {
    for (int round = 0; round < 3; ++round) {
      while (runtime.network().isBusy()) {
        std::this_thread::sleep_for(1ms);
        tick();
      }
      tick(2);
    }
  }
  const std::uint8_t* pixelAt(const WebView& view, int x, int y) { return view.pixels().at(x, y); }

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
  const std::uint8_t* backdrop = pixelAt(view, 500, 600);
  EXPECT_EQ(backdrop[0], 0);
  EXPECT_EQ(backdrop[1], 255);
}

TEST_F(WebViewTest, AFingerScrollsThePageWithinItsLength) {
  view.load(server.url("/page"));
  settle();
  touch(TouchPhase::began, {1000, 1400});
  touch(TouchPhase::moved, {1000, 600});
  touch(TouchPhase::ended, {1000, 600});
  EXPECT_DOUBLE_EQ(view.scrollY(), 800);
  touch(TouchPhase::began, {1000, 100});
  touch(TouchPhase::moved, {1000, 1500});
  touch(TouchPhase::ended, {1000, 1500});
  EXPECT_EQ(view.scrollY(), 0);
  EXPECT_GT(view.maxScrollY(), 4000);
}

TEST_F(WebViewTest, LinksOpenInTheViewButOnlyToTheWeb) {
  view.load(server.url("/page"));
  settle();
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
  view.load(server.url("/next"));
  settle();
  EXPECT_EQ(view.address(), server.url("/next"));
  EXPECT_TRUE(view.hasPage());
  EXPECT_EQ(view.maxScrollY(), 0);
}

TEST_F(WebViewTest, APageThatFailsLeavesTheViewBlank) {
  view.load(server.url("/missing"));
  settle();
  EXPECT_FALSE(view.hasPage());
  EXPECT_TRUE(view.pixels().empty());
}

}  // namespace
}  // namespace bw
