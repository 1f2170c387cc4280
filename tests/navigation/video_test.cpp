/*
 * Plays films from a test server and from the baked assets, and checks the events, the picture
 * sizes and what happens to the views afterwards. Decoding and the server run beside the game in
 * real time, so tests that wait for them use runUntil(), while those that depend only on the game
 * clock use runFor(). The server's certificate is unknown to the runtime until a test trusts it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "navigation/misc/video_player.h"
#include "platform/net/network.h"
#include "platform/views/full_screen_player.h"
#include "support/runtime_fixture.h"
#include "support/test_server.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kFilm = "navigation/myImages/navLoading/loading.mp4";

class Videos : public ::testing::Test {
 protected:
  Videos() {
    server.answer("/film.mp4", {.body = runtime.files().read(kFilm, Directory::resource).value()});
    server.answer("/text.mp4", {.body = "not a film"});
    server.answer("/moved.mp4",
                  {.status = 302, .location = "file://" + runtime.files().path(kFilm, Directory::resource)});
  }

  // Gives the decoder's thread and the server a little real time for each tick.
  template <class Condition>
  bool runUntil(Condition holds) {
    // At 5 ms a tick, 6000 ticks give up after about 30 seconds. The condition is asked once more
    // at the end, so a timeout returns false.
    for (int ticks = 0; ticks < 6000 && !holds(); ++ticks) {
      std::this_thread::sleep_for(5ms);
      runtime.tick();
    }
    return holds();
  }

  std::vector<VideoEvent> eventsOf(const std::string& address) {
    std::vector<VideoEvent> events;
    auto& view = runtime.stage().add<VideoView>(Vec2{}, Size{640, 480});
    view.video.listen([&](VideoEvent event) { events.push_back(event); });
    view.loadRemote(address);
    view.play();
    runUntil([&] { return !view.isPlaying(); });
    // The listener writes to the local `events` by reference, so the view has to go before the
    // function returns.
    view.remove();
    return events;
  }

  test::TestServer server;
  Runtime runtime{{.folders = {.resource = BAKED_ASSETS}}};
};

TEST_F(Videos, RemoteFilmPlaysOnlyFromATrustedServer) {
  EXPECT_THAT(eventsOf(server.url("/film.mp4")), ElementsAre(VideoEvent::error));
  // The connection fails before a request is sent, so the server has seen nothing.
  EXPECT_THAT(server.requests(), IsEmpty());
  runtime.network().trustCertificate(server.certificateFile());
  EXPECT_THAT(eventsOf(server.url("/film.mp4")), ElementsAre(VideoEvent::ready, VideoEvent::ended));
}

TEST_F(Videos, AnythingButAFilmOnTheWebIsAnError) {
  runtime.network().trustCertificate(server.certificateFile());
  // This film plays when loaded as a local one. The errors below for its path, its file address
  // and a redirect to it show that a remote load does not reach the disk.
  const std::string local = runtime.files().path(kFilm, Directory::resource);
  for (const std::string& address :
       {server.url("/absent.mp4"), server.url("/text.mp4"), server.url("/moved.mp4"), "file://" + local, local}) {
    EXPECT_THAT(eventsOf(address), ElementsAre(VideoEvent::error)) << address;
  }
}

TEST_F(Videos, FullScreenPlayerFitsTheFilmAndClosesAtItsEnd) {
  runtime.network().trustCertificate(server.certificateFile());
  // The reference turns empty once the player has removed itself, which is how the last check sees
  // the film's end.
  const Ref<FullScreenPlayer> player = runtime.stage().add<FullScreenPlayer>(server.url("/film.mp4"));
  ASSERT_TRUE(runUntil([&] { return player && player->video().currentTime() > 0ms; }));
  EXPECT_EQ(player->video().size(), (Size{2048, 1536}));
  EXPECT_TRUE(runUntil([&] { return !player; }));
}

TEST_F(Videos, PlayerLoopsALocalFilmOnTheGameClock) {
  int plays = 0;
  runtime.stage()
      .add<VideoPlayer>(VideoPlayerDef{.file = kFilm})
      .startPlay({.onPlay = [&] { ++plays; }, .loopForever = true});
  test::runFor(runtime, 5s);
  EXPECT_EQ(plays, 3);
}

// A picture larger than it is shown would only take memory: the splash's would take 8 MiB each.
TEST_F(Videos, AFilmOfTheGameIsDecodedAtTheSizeItIsShownAndNoLarger) {
  struct Case {
    const char* film;
    Size size;
    double scale;
    // The expected size is the shown size in pixels, held to the film's own. 640 x 480 at scale 1
    // gives 320 x 240. At scale 4 it would be 1280 x 960, so it stays 640 x 480. The splash gives
    // 1920 * 1536 / 1080 / 2 = 1365 by 768.
    Size pictures;
  };
  // A content unit is half a pixel here.
  for (const Case& each : {Case{kFilm, {640, 480}, 1, {320, 240}}, Case{kFilm, {640, 480}, 4, {640, 480}},
                           Case{"misc/navSplash/splash.mp4", {1920, 1080}, 1536.0 / 1080, {1365, 768}}}) {
    auto& view = runtime.stage().add<VideoView>(Vec2{1024, 768}, each.size);
    view.setScale(each.scale);
    view.load(each.film);
    view.play();
    EXPECT_TRUE(runUntil([&] { return view.filmSize() != Size{}; })) << each.film;
    EXPECT_EQ(view.filmSize(), each.pictures) << each.film << " at " << each.scale;
    view.remove();
  }
}

TEST_F(Videos, PlayerGivesUpOnAMissingFilmWithoutShowingIt) {
  std::vector<bool> results;
  auto& player = runtime.stage().add<VideoPlayer>(VideoPlayerDef{.file = "absent.mp4", .y = 500});
  player.startPlay({.onPlayDelay = [&](bool played) { results.push_back(played); }});
  test::runFor(runtime, 1s);
  EXPECT_THAT(results, ElementsAre(false));
  // It was placed at y 500, so it has been moved far off the stage instead of staying there
  // without a picture.
  EXPECT_LT(player.y, -5000);
}

}  // namespace
}  // namespace bw
