#include "platform/window/window.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "platform/display/shapes.h"
#include "platform/window/frame_loop.h"
#include "platform/window/main_loop.h"
#include "platform/window/tick_pacer.h"
#include "support/child_process.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

TEST(Window, OpensBetweenFourToThreeAndSixteenToNine) {
  EXPECT_EQ(largestWindowIn({1600, 1000}), (PixelSize{1600, 1000}));
  EXPECT_EQ(largestWindowIn({3440, 1440}), (PixelSize{2560, 1440}));
  EXPECT_EQ(largestWindowIn({1080, 1920}), (PixelSize{1080, 810}));
}

TEST(TickPacer, KeepsItsRateButDoesNotCatchUpAfterAStall) {
  TickPacer pacer;
  int ticks = 0;
  for (int frame = 0; frame < 145; ++frame) ticks += pacer.advance(7ms);
  EXPECT_EQ(ticks, 30);
  EXPECT_NEAR(pacer.blend(), 0.45, 0.01);
  EXPECT_EQ(pacer.advance(5s), 1);
}

// The frames that the main loop presents, as a tick and then a display frame halfway to the next come and go. A
// content unit is half a pixel.
class FrameLoopTest : public test::RuntimeTest {
 protected:
  struct Shown {
    int atTicks = 0;
    int betweenTicks = 0;
  };

  // Each tick moves the two by so many units.
  Shown run(int ticks, double worldStep, double menuStep) {
    Shown shown;
    for (int each = 0; each < ticks; ++each) {
      frames.beforeTick();
      piece.x += worldStep;
      button.x += menuStep;
      tick();
      shown.atTicks += frames.drawFrame(true, false, 0);
      shown.betweenTicks += frames.drawFrame(false, false, 0.5);
    }
    return shown;
  }

  Window window{{.offscreen = PixelSize{1024, 768}}};
  FrameLoop frames{window, runtime};
  Group& world = stage.add<Group>();
  Rect& piece = world.add<Rect>(400, 400, 100, 100);
  Rect& button = stage.add<Rect>(1200, 1000, 100, 100);
};

TEST_F(FrameLoopTest, DrawsNoFrameThatRepeatsTheLastAndMenusAtTheRateOfTicks) {
  struct Case {
    const char* what;
    bool isWorldBlended;
    double worldStep, menuStep;
    int atTicks, betweenTicks;
  };
  // A frame at a tick shows the pose from before it, so the first of five steps shows only in the frame between.
  const Case cases[] = {
      {"nothing moves", true, 0, 0, 0, 0},
      {"a menu moves fast", false, 0, 40, 4, 0},
      {"a menu beside a world that stands", true, 0, 40, 4, 0},
      {"the world moves fast", true, 40, 0, 4, 5},
      {"the world moves by a pixel a tick", true, 2, 0, 4, 0},
      {"the world, unflagged, moves fast", false, 40, 0, 4, 0},
  };
  for (const Case& c : cases) {
    world.isDrawnBetweenTicks = c.isWorldBlended;
    run(3, 0, 0);  // comes to rest
    const Shown shown = run(5, c.worldStep, c.menuStep);
    EXPECT_EQ(shown.atTicks, c.atTicks) << c.what;
    EXPECT_EQ(shown.betweenTicks, c.betweenTicks) << c.what;
  }
}

// A piece that starts from rest is drawn halfway at once, though the frame of the tick before showed it still: the
// frame between the first two ticks of a drag is shown.
TEST_F(FrameLoopTest, DrawsTheFirstMoveBetweenTicksAfterAStill) {
  world.isDrawnBetweenTicks = true;
  run(3, 0, 0);
  const Shown first = run(1, 40, 0);
  EXPECT_EQ(first.atTicks, 0);
  EXPECT_EQ(first.betweenTicks, 1);
  const Shown resting = run(1, 0, 0);
  EXPECT_EQ(resting.atTicks, 1) << "where it came to rest";
  EXPECT_EQ(resting.betweenTicks, 0);
}

// An X server of our own, whose screen is a file. This process uses it while the object lives.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 808;
  static constexpr int kHeight = 648;

  VirtualDisplay() {
    std::array<int, 2> ready{};
    EXPECT_EQ(::pipe(ready.data()), 0);
    const std::string command = concat("exec Xvfb -nolisten tcp -noreset -displayfd 1 -fbdir ", folder_.path(),
                                       " -screen 0 ", kWidth, "x", kHeight, "x24");
    server_ = ::fork();
    if (server_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::dup2(ready[1], STDOUT_FILENO);
      ::execlp("sh", "sh", "-c", command.c_str(), nullptr);
      ::_exit(1);
    }
    ::close(ready[1]);
    std::string name = ":";
    for (char digit = 0; ::read(ready[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    ::close(ready[0]);
    ::setenv("DISPLAY", name.c_str(), 1);
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("WAYLAND_DISPLAY");
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    ::unsetenv("DISPLAY");
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }

  // As 0xRRGGBB. The file ends with the pixels.
  unsigned colorAt(int x, int y) const {
    std::ifstream screen(folder_.path() + "/Xvfb_screen0", std::ios::binary);
    screen.seekg(4L * ((y - kHeight) * kWidth + x), std::ios::end);
    unsigned color = 0;
    screen.read(reinterpret_cast<char*>(&color), sizeof color);
    return color & 0xffffff;
  }

 private:
  test::TempFolder folder_;
  pid_t server_ = 0;
};

TEST(Window, DrawsOnARealDisplayAndTakesItsEvents) {
  constexpr Ms kGiveUp = 120s;
  const VirtualDisplay display;
  const test::TempFolder folder;
  Window window({.title = "Test"});
  ASSERT_EQ(window.pixels(), (PixelSize{800, 600}));
  Runtime runtime({.screen = {.width = 800, .height = 600}, .folders = folder.folders()});

  std::vector<std::string> seen;
  Rect& button = runtime.stage().add<Rect>(512, 384, 60, 60);
  button.fill = {1, 0, 0};
  button.tap.listen([&](const TapEvent&) {
    seen.emplace_back("tap");
    button.fill = {0, 1, 0};
    return true;
  });
  runtime.input().key.connect(button, [&](KeyEvent& event) {
    if (event.key == KeyName::deleteBack && event.phase == KeyPhase::up) seen.emplace_back("key");
  });
  runtime.device().system.connect(button, [&](SystemEvent event) {
    seen.emplace_back(event == SystemEvent::exit ? "exit" : event == SystemEvent::suspend ? "suspend" : "resume");
  });
  // The window is centred, which puts the button at (204, 174).
  button.addRuntimeListener([&] {
    const unsigned shown = display.colorAt(204, 174);
    if (shown == 0xff0000 && seen.empty()) {
      seen.emplace_back("red");
      EXPECT_EQ(test::runShell("xdotool mousemove 204 174 click 1 key BackSpace").status, 0);
    } else if (shown == 0x00ff00 && seen.back() == "key") {
      seen.emplace_back("green");
      EXPECT_EQ(test::runShell("xdotool search --name Test windowunmap --sync windowmap --sync").status, 0);
    } else if (!seen.empty() && seen.back() == "resume") {
      std::raise(SIGTERM);
    }
  });
  button.after(kGiveUp, [&] { runtime.device().requestExit(); });

  runMainLoop(window, runtime);
  EXPECT_THAT(seen, ::testing::ElementsAre("red", "tap", "key", "green", "suspend", "resume", "exit"));
  EXPECT_LT(runtime.now(), kGiveUp);
}

}  // namespace
}  // namespace bw
