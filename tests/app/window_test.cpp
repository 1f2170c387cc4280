#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>
#include <tuple>

#include "app/app.h"
#include "content/design.h"
#include "content/level_tables.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/play/game_scene.h"
#include "leveltool/move.h"
#include "navigation/controller/navigation.h"
#include "platform/device/program_folders.h"
#include "platform/display/bitmap.h"
#include "platform/runtime.h"
#include "platform/scenes/scenes.h"
#include "playtest/driver.h"
#include "playtest/menus.h"
#include "support/child_process.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

using playtest::Driver;

constexpr Ms kStepLimit = 90s;     // of real time, for the window to show what the driver showed
constexpr Ms kTryAgainAfter = 6s;  // after a gesture that the game was not ready for
constexpr Ms kSettle = 1500ms;     // for what is still moving once the window looks right
constexpr int kCells = 32;         // across a screenshot, for comparing looks
// The mean difference of the colour channels, from 0 to 255, under which two screens look alike. The same screen
// differs by up to about 11, for what moves on it; the menus passed on the way differ by 25 and more. Two levels of a
// chapter's opening may differ by less, so a window must also look more like what follows than like what was.
constexpr double kAlike = 16;

std::string read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t index = at; index < at + 4; ++index) value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
  return value;
}

// A true-colour dump of the X screen, least significant byte first, cut to that rectangle. Empty when it is not one.
Bitmap readScreenDump(const std::string& bytes, int left, int top, int width, int height) {
  constexpr std::size_t kHeaderWords = 25;
  if (bytes.size() < kHeaderWords * 4) return {};
  std::array<std::uint32_t, kHeaderWords> header{};
  for (std::size_t word = 0; word < kHeaderWords; ++word) header[word] = bigEndian(bytes, word * 4);
  const auto [headerSize, format, screenW, screenH, order] =
      std::tuple{header[0], header[2], header[4], header[5], header[7]};
  const std::uint32_t pixelBytes = header[11] / 8;
  const std::uint32_t rowBytes = header[12];
  const std::size_t start = headerSize + std::size_t{header[19]} * 12;
  const bool fits =
      left >= 0 && top >= 0 && left + width <= static_cast<int>(screenW) && top + height <= static_cast<int>(screenH);
  const bool isRgb = header[14] == 0xff0000 && header[15] == 0xff00 && header[16] == 0xff;
  if (format != 2 || order != 0 || !isRgb || (pixelBytes != 3 && pixelBytes != 4) || !fits ||
      bytes.size() < start + std::size_t{rowBytes} * screenH) {
    return {};
  }
  Bitmap shot = Bitmap::blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const char* pixel = &bytes[start + std::size_t(top + y) * rowBytes + std::size_t(left + x) * pixelBytes];
      std::uint8_t* out = shot.at(x, y);
      out[0] = static_cast<std::uint8_t>(pixel[2]), out[1] = static_cast<std::uint8_t>(pixel[1]);
      out[2] = static_cast<std::uint8_t>(pixel[0]), out[3] = 255;
    }
  }
  return shot;
}

// The mean difference of the colour channels once both are cut into the same coarse grid of cells.
double difference(const Bitmap& one, const Bitmap& other) {
  if (one.width != other.width || one.height != other.height || one.empty()) return 255;
  const int rows = kCells * one.height / one.width;
  double total = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kCells; ++column) {
      std::array<double, 3> sums{};
      const int x0 = column * one.width / kCells, x1 = (column + 1) * one.width / kCells;
      const int y0 = row * one.height / rows, y1 = (row + 1) * one.height / rows;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          for (int channel = 0; channel < 3; ++channel) {
            sums[channel] += one.at(x, y)[channel] - other.at(x, y)[channel];
          }
        }
      }
      for (const double sum : sums) total += std::abs(sum) / ((x1 - x0) * (y1 - y0));
    }
  }
  return total / (3.0 * rows * kCells);
}

struct Place {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The game in a window of its own X server, seen and clicked from outside. With a window manager, as on a desktop,
// the window can take the whole screen.
class RealWindow {
 public:
  explicit RealWindow(const std::string& home, bool managed = false)
      : displayFile_(home + "/display"),
        shotFile_(home + "/screen.xwd"),
        server_(concat("Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>'", displayFile_,
                       "' 2>/dev/null")) {
    for (int wait = 0; wait < 100 && display_.empty(); ++wait) {
      std::this_thread::sleep_for(100ms);
      std::istringstream(read(displayFile_)) >> display_;
    }
    if (display_.empty()) return;
    display_ = ":" + display_;
    if (managed) manager_.emplace(concat("env DISPLAY=", display_, " HOME='", home, "' openbox"));
    // Else the sound library would leave a folder in the temporary one.
    const std::string runtimeFolder = home + "/run";
    std::filesystem::create_directory(runtimeFolder);
    std::filesystem::permissions(runtimeFolder, std::filesystem::perms::owner_all);
    game_.emplace(concat("env -i HOME='", home, "' XDG_RUNTIME_DIR='", runtimeFolder, "' DISPLAY=", display_, " '",
                         programFolder(), "/bramblewick'"));
    measure("search --sync --onlyvisible --name Bramblewick getwindowgeometry --shell");
  }

  bool isUp() const { return !window_.empty() && place_.width > 0 && game_ && game_->isRunning(); }
  const Place& place() const { return place_; }
  // Where the window is now, after it has moved or changed its size.
  const Place& measure() { return measure("getwindowgeometry --shell " + window_); }

  Bitmap shot() {
    if (x(concat("xwd -root -silent > '", shotFile_, "'")).status != 0) return {};
    return readScreenDump(read(shotFile_), place_.x, place_.y, place_.width, place_.height);
  }
  const std::string& id() const { return window_; }
  void xdotool(const std::string& commands) { (void)x("xdotool" + commands); }

 private:
  test::Outcome x(const std::string& command) { return test::runShell(concat("DISPLAY=", display_, " ", command)); }
  // Runs xdotool with a command that prints a window's geometry.
  const Place& measure(const std::string& command) {
    std::istringstream lines(x("timeout 60 xdotool " + command).output);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      const std::string name = line.substr(0, equals);
      const int value = std::atoi(line.c_str() + equals + 1);
      if (name == "WINDOW") window_ = line.substr(equals + 1);
      if (name == "X") place_.x = value;
      if (name == "Y") place_.y = value;
      if (name == "WIDTH") place_.width = value;
      if (name == "HEIGHT") place_.height = value;
    }
    return place_;
  }

  std::string displayFile_;
  std::string shotFile_;
  test::Background server_;
  std::string display_;
  std::optional<test::Background> manager_;
  std::optional<test::Background> game_;
  std::string window_;
  Place place_;
};

// One touch of a gesture, from the gesture's start.
struct Touch {
  TouchPhase phase = TouchPhase::began;
  Vec2 pixel;
  Ms at{};
};

// What the driver did, how the screen looked just before, and how it looked once there was something new to do.
struct Step {
  std::vector<Touch> gesture;
  Bitmap before;
  Bitmap after;
};

// Takes the driver from the splash into the first puzzle as a child would, by the menus' buttons and then by
// dragging the character through the chapter's opening, as the chapter's design has it. Writes down each gesture in
// the driver's pixels.
class Walk {
 public:
  explicit Walk(Driver& driver) : driver_(driver), screen_(driver.runtime().screen()) {}

  std::vector<Step> toFirstPuzzle();

 private:
  Vec2 toPixel(Vec2 content) const {
    const double scale = screen_.pixelsPerUnit();
    return {(content.x - Screen::kContentSize.width / 2) * scale + screen_.pixels().width / 2.0,
            (content.y - Screen::kContentSize.height / 2) * scale + screen_.pixels().height / 2.0};
  }
  CommonLevel& level() { return driver_.game()->world().level(); }
  bool inGame() {
    return driver_.game() && !driver_.runtime().scenes().isChanging() && level().gameStatus == GameStatus::play;
  }
  bool inPuzzle() { return inGame() && !driver_.game()->currLevelIsRunner(); }
  bool waitForStillView();
  bool tapMenus();
  bool dragThrough(const Design& design);
  void note(TouchPhase phase, Vec2 content) {
    gesture_.push_back({phase, toPixel(content), driver_.runtime().now() - began_});
  }
  void finish(Bitmap before) { steps_.push_back({std::exchange(gesture_, {}), std::move(before), driver_.shot()}); }

  Driver& driver_;
  const Screen& screen_;
  std::vector<Step> steps_;
  std::vector<Touch> gesture_;
  Ms began_{};
};

// The camera glides to a level that is entered.
bool Walk::waitForStillView() {
  std::optional<Vec2> last;
  int stillFrames = 0;
  return driver_.waitUntil([&] {
    if (!inGame()) return false;
    const Vec2 now = level().getChapter().localToContent();
    stillFrames = last && (now - *last).length() < 0.01 ? stillFrames + 1 : 0;
    last = now;
    return stillFrames >= 30;
  });
}

bool Walk::tapMenus() {
  while (!driver_.game()) {
    Node* node = nullptr;
    if (!driver_.waitUntil([&] { return (node = playtest::nextTapTowards(driver_, 1)) != nullptr; })) return false;
    const Vec2 at = node->contentBounds().centre();
    const std::string scene = driver_.runtime().scenes().currentName();
    Bitmap before = driver_.shot();
    began_ = driver_.runtime().now();
    driver_.tap(at);
    note(TouchPhase::began, at);
    note(TouchPhase::ended, at);
    // The splash answers only once it shows its film; a character bows before the map comes.
    if (!driver_.waitUntil([&] { return driver_.runtime().scenes().currentName() != scene; }, 1500ms)) {
      gesture_.clear();
      continue;
    }
    if (!driver_.waitUntil([&] { return driver_.game() || playtest::nextTapTowards(driver_, 1); })) return false;
    // What pops in settles, and the camera over the chapter comes to rest.
    if (driver_.game() ? !waitForStillView() : (driver_.wait(2s), false)) return false;
    finish(std::move(before));
  }
  return true;
}

// The finger takes the character and leads it at a steady pace until it has left for the next level.
bool Walk::dragThrough(const Design& design) {
  constexpr double kPace = 12;
  constexpr TouchId kFinger = 1;
  while (!inPuzzle()) {
    const int levelNum = level().activeLevelNum;
    Bitmap before = driver_.shot();
    began_ = driver_.runtime().now();
    for (const leveltool::Move& move : leveltool::parseMoves(design.level(levelNum).moves)) {
      if (move.kind != leveltool::PieceKind::character || level().activeLevelNum != levelNum) continue;
      Vec2 finger = level().getCharGr().localToContent();
      const double goal = level().getChapter().localToContent(level().cellToXY({move.row, move.target, levelNum})).x;
      driver_.down(kFinger, finger);
      note(TouchPhase::began, finger);
      const Ms until = driver_.runtime().now() + 15s;
      while (level().activeLevelNum == levelNum && !level().getCharGr().inTube &&
             !driver_.runtime().clock().hasReached(until)) {
        finger.x += std::clamp(goal - finger.x, -kPace, kPace);
        driver_.move(kFinger, finger);
        note(TouchPhase::moved, finger);
      }
      driver_.up(kFinger);
      // A window that draws more slowly than the driver plays lags behind the finger, which then holds on a while.
      note(TouchPhase::moved, finger);
      gesture_.back().at += 2s;
      note(TouchPhase::ended, finger);
      gesture_.back().at += 2s;
    }
    if (!driver_.waitUntil([&] { return inGame() && level().activeLevelNum != levelNum; }) || !waitForStillView()) {
      return false;
    }
    finish(std::move(before));
  }
  return true;
}

std::vector<Step> Walk::toFirstPuzzle() {
  const Design design(designText(1, driver_.app().services().profiles.gameDifficulty()));
  if (!tapMenus() || !dragThrough(design)) return {};
  return std::move(steps_);
}

// Plays a gesture in the window at the pace at which it was made.
void perform(RealWindow& window, const std::vector<Touch>& gesture) {
  std::string line;
  Ms last{};
  for (const Touch& touch : gesture) {
    if (touch.at > last) line += concat(" sleep ", (touch.at - last).count() / 1000.0);
    last = touch.at;
    line +=
        concat(" mousemove --window ", window.id(), " ", std::lround(touch.pixel.x), " ", std::lround(touch.pixel.y));
    if (touch.phase == TouchPhase::began) line += " mousedown 1";
    if (touch.phase == TouchPhase::ended) line += " mouseup 1";
  }
  window.xdotool(line);
}

// Started from a menu, nobody reads standard error, so the reason is also in a box, which a key closes.
// The display waits 20 ms before each look for requests, as on a busy machine, so that what the game sends it over two
// connections arrives together: an event for the box that came after the box had gone would end the game with an X
// error. Like a desktop's, it does not start afresh when its last client leaves, as the game does between the window
// that failed and the box.
TEST(Game, SaysInABoxWhyItCannotStart) {
  const test::TempFolder home;
  const std::string displayFile = home.path() + "/display";
  const std::string serverFile = home.path() + "/server";
  const test::Background server(concat(
      "strace -o /dev/null -e trace=epoll_wait -e inject=epoll_wait:delay_enter=20000 sh -c 'echo $$ >", serverFile,
      "; exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset' 3>'", displayFile, "' 2>/dev/null"));
  // The tracer outlives a request to end, so the display is ended itself, and the tracer with it.
  const struct EndsTheDisplay {
    std::string pidFile;
    ~EndsTheDisplay() {
      if (const int pid = std::atoi(read(pidFile).c_str()); pid > 0) ::kill(pid, SIGKILL);
    }
  } endsTheDisplay{serverFile};
  std::string display;
  for (int wait = 0; wait < 100 && display.empty(); ++wait) {
    std::this_thread::sleep_for(100ms);
    std::istringstream(read(displayFile)) >> display;
  }
  ASSERT_FALSE(display.empty()) << "no X server";
  const auto x = [&](const std::string& command) { return test::runShell(concat("DISPLAY=:", display, " ", command)); };
  // A copy of the game with no assets beside it.
  const std::string game = programFolder() + "/bramblewick";
  const std::string bare = home.path() + "/bin/bramblewick";
  std::filesystem::create_directories(home.path() + "/bin");
  std::filesystem::copy_file(game, bare);

  struct Case {
    std::string program;
    std::string setting;
    std::string reason;
  };
  for (const Case& c : {Case{bare, "", "pictures and sounds are missing"},
                        Case{game, "__EGL_VENDOR_LIBRARY_FILENAMES=/none", "OpenGL ES 3 is not available"}}) {
    SCOPED_TRACE(c.reason);
    const std::string said = home.path() + "/said";
    const std::string status = home.path() + "/status";
    std::filesystem::remove(status);
    const test::Background run(concat("sh -c \"env -i HOME='", home.path(), "' LANG=C.UTF-8 DISPLAY=:", display, " ",
                                      c.setting, " '", c.program, "' 2>'", said, "'; echo \\$? >'", status, "'\""));
    // Dark letters on white, in the middle of the black screen.
    const auto boxShows = [&] {
      if (x(concat("xwd -root -silent > '", home.path(), "/screen.xwd'")).status != 0) return false;
      const Bitmap middle = readScreenDump(read(home.path() + "/screen.xwd"), 262, 200, 500, 260);
      int white = 0;
      int letters = 0;
      for (std::size_t at = 0; at < middle.rgba.size(); at += 4) {
        white += middle.rgba[at] > 240;
        letters += middle.rgba[at] > 20 && middle.rgba[at] < 120;
      }
      return white > 500 * 260 / 5 && letters > 200;
    };
    bool shown = false;
    for (int wait = 0; wait < 300 && !shown; ++wait) {
      std::this_thread::sleep_for(100ms);
      shown = boxShows();
    }
    EXPECT_TRUE(shown) << "no box with words in it";
    // Without a window manager a key goes to the window under the pointer.
    x("xdotool mousemove 512 340 key Return");
    for (int wait = 0; wait < 100 && read(status).empty(); ++wait) std::this_thread::sleep_for(100ms);
    EXPECT_EQ(read(status), "1\n");
    const std::string line = read(said);
    EXPECT_THAT(line, ::testing::HasSubstr(c.reason));
    EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
  }
}

// F11 and Alt+Enter switch to the whole screen and back, and the picture keeps its shape, with bars where the screen
// has another.
TEST(Window, F11AndAltEnterSwitchTheFullScreen) {
  const test::TempFolder home;
  RealWindow window(home.path(), true);
  ASSERT_TRUE(window.isUp()) << "the game's window does not show";
  const Place framed = window.place();
  ASSERT_LT(framed.height, 768);
  const auto switchBy = [&](const std::string& key, int height) {
    window.xdotool(concat(" windowactivate --sync ", window.id(), " key ", key));
    for (int wait = 0; wait < 50 && window.measure().height != height; ++wait) std::this_thread::sleep_for(100ms);
    return window.place().height;
  };
  EXPECT_EQ(switchBy("F11", 768), 768);
  EXPECT_EQ(window.place().width, 1024);
  std::this_thread::sleep_for(kSettle);
  // The picture is wider than the screen's 4:3, so bars lie above and below it.
  const Bitmap full = window.shot();
  const auto rowLevel = [&](int y) {
    int sum = 0;
    for (int x = 0; x < full.width; ++x) sum += full.at(x, y)[0] + full.at(x, y)[1] + full.at(x, y)[2];
    return sum / full.width;
  };
  EXPECT_LT(rowLevel(2), 5) << "no bar at the top";
  EXPECT_LT(rowLevel(765), 5) << "no bar at the bottom";
  EXPECT_GT(rowLevel(384), 40) << "no picture in the middle";

  EXPECT_EQ(switchBy("alt+Return", framed.height), framed.height);
  EXPECT_EQ(window.place().width, framed.width);
}

TEST(Window, ClicksLeadFromTheSplashIntoTheFirstPuzzle) {
  const test::TempFolder home;
  RealWindow window(home.path());
  ASSERT_TRUE(window.isUp()) << "the game's window does not show";

  Driver driver({.screen = {window.place().width, window.place().height}});
  const std::vector<Step> steps = Walk(driver).toFirstPuzzle();
  // The splash, the play button, a character, the chapter's first puzzle on the map, and at least one drag.
  ASSERT_GE(steps.size(), 5U);

  // A gesture is made again while the window still looks as it did before it, for a game that was not ready.
  for (std::size_t index = 0; index < steps.size(); ++index) {
    const Step& step = steps[index];
    const auto start = std::chrono::steady_clock::now();
    perform(window, step.gesture);
    auto touched = std::chrono::steady_clock::now();
    double nearest = 255;
    while (nearest >= kAlike && std::chrono::steady_clock::now() - start < kStepLimit) {
      std::this_thread::sleep_for(500ms);
      const Bitmap shot = window.shot();
      // Two levels of the opening can look much alike: the window must look more like what follows.
      const double toAfter = difference(shot, step.after);
      if (toAfter < difference(shot, step.before)) nearest = std::min(nearest, toAfter);
      if (nearest >= kAlike && std::chrono::steady_clock::now() - touched >= kTryAgainAfter &&
          difference(shot, step.before) < kAlike) {
        perform(window, step.gesture);
        touched = std::chrono::steady_clock::now();
      }
    }
    EXPECT_LT(nearest, kAlike) << "after gesture " << index + 1 << " of " << steps.size();
    std::this_thread::sleep_for(kSettle);
    if (nearest >= kAlike) {
      (void)window.shot().savePng(
          concat(std::filesystem::current_path().string(), "/window-gesture-", index + 1, ".png"));
      (void)step.after.savePng(
          concat(std::filesystem::current_path().string(), "/window-expected-", index + 1, ".png"));
      break;
    }
  }
}

}  // namespace
}  // namespace bw
