#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/device/program_folders.h"
#include "platform/display/shapes.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "support/child_process.h"
#include "support/runtime_fixture.h"

namespace bw::playtest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string play(Driver& driver, const std::string& text) {
  std::istringstream script(text);
  std::ostringstream out;
  runScript(driver, script, out);
  return out.str();
}

std::string program(const std::string& name) {
  return concat("'", programFolder(), "/", name, "'");
}

TEST(Playtest, FingersReachTheGame) {
  Driver driver;
  // A press during a change of scene belongs to no scene.
  ASSERT_TRUE(driver.until("misc.navSplash.navSplash"));
  std::vector<std::string> seen;
  Rect& cover = driver.runtime().stage().add<Rect>(1024, 768, 2048, 1536);
  cover.touch.listen([&](const TouchEvent& event) {
    seen.push_back(concat("touch ", static_cast<int>(event.phase), " at ", event.x, ",", event.y));
    return true;
  });
  cover.tap.listen([&](const TapEvent& event) {
    seen.push_back(concat("tap at ", event.x, ",", event.y));
    return true;
  });

  play(driver, "# A tap in the middle of a drag\ndown 1 10 20\n\n  tap 500 600.5\r\nmove 1 300 20\nup 1");
  EXPECT_THAT(seen, ElementsAre("touch 0 at 10,20", "touch 0 at 500,600.5", "touch 2 at 500,600.5", "tap at 500,600.5",
                                "touch 1 at 300,20", "touch 2 at 300,20"));
}

TEST(Playtest, ABadLineIsNamed) {
  for (const char* line :
       {"jump", "wait", "wait soon", "wait -1", "wait nan", "tap 1", "tap 1 2 3", "up 1", "move 1 2 3", "key home",
        "type", "state now", "until nowhere", "shot /nowhere/at/all.png"}) {
    Driver driver;
    EXPECT_THAT([&] { play(driver, concat("wait 10\n", line, "\n")); },
                ::testing::ThrowsMessage<std::runtime_error>(StartsWith(concat("line 2: ", line, ": "))));
  }
}

TEST(Playtest, TheExitEventComesOnce) {
  for (const bool gameAsks : {false, true}) {
    int exits = 0;
    const Owner owner;
    {
      Driver driver;
      Device& device = driver.runtime().device();
      device.system.connect(owner, [&](SystemEvent event) { exits += event == SystemEvent::exit; });
      if (gameAsks) device.requestExit();
      driver.wait(100ms);
      EXPECT_EQ(driver.runtime().clock().ticks(), gameAsks ? 1 : 3);
    }
    EXPECT_EQ(exits, 1);
  }
}

TEST(Playtest, TheProgramPrintsTheSameStatesWithAndWithoutDrawing) {
  const test::TempFolder folder;
  const auto run = [&](const std::string& middle) {
    return test::runShell(concat("printf 'wait 1500\\ntap 900 700\\nstate\\n", middle, "\\nwait 3000\\nstate\\n' | ",
                                 program("playtest"), " --seed 7 --size 640x360 -"));
  };
  const test::Outcome blind = run("");
  const test::Outcome drawing = run("shot " + folder.path() + "/shot.png");

  ASSERT_EQ(blind.status, 0) << blind.output;
  EXPECT_EQ(blind.output, drawing.output);
  const auto state = nlohmann::json::parse(blind.output.substr(0, blind.output.find('\n')));
  for (const char* key : {"scene", "nodes", "sounds", "missing", "errors"}) EXPECT_TRUE(state.contains(key)) << key;
  EXPECT_EQ(Bitmap::load(folder.path() + "/shot.png").value_or(Bitmap{}).width, 640);
  EXPECT_EQ(run("jump").status, 1);
}

// The character is dragged into a crate, which both push along with their sounds.
TEST(Playtest, OneSeedAndOneScriptPlayTheSameGame) {
  const auto playPuzzle = [] {
    Driver driver({.seed = 5});
    EXPECT_TRUE(driver.openPuzzle(Difficulty::easy, {1, 8}));
    EXPECT_TRUE(driver.waitUntil([&] { return driver.state().value("gameStatus", "") == "play"; }));
    std::vector<nlohmann::ordered_json> states{driver.state()};
    for (const auto& block : states[0]["blocks"]) {
      if (block["myName"] != "character") continue;
      const int x = block["x"];
      const int y = block["y"];
      std::istringstream lines(
          play(driver, concat("down 1 ", x, " ", y, "\nmove 1 ", x - 150, " ", y, "\nwait 300\nmove 1 ", x - 500, " ",
                              y, "\nwait 1500\nup 1\nwait 3000\nstate\n")));
      for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::ordered_json::parse(line));
    }
    return states;
  };
  const auto first = playPuzzle();
  ASSERT_EQ(first.size(), 2U);
  EXPECT_NE(first[0]["blocks"], first[1]["blocks"]);
  EXPECT_EQ(first, playPuzzle());
}

TEST(Game, SaysInOneLineThatThereIsNoDisplayOrNoOpenGl) {
  const test::TempFolder home;
  const std::string game = concat("env -i HOME=", home.path(), " ");
  // An X server of its own, with no driver for OpenGL ES to be found. There the reason also shows in a box of the
  // desktop, which waits for its button: Return presses it, and a box that never comes fails the run with 2.
  const std::string noDriver = concat(
      "xvfb-run -a sh -c '", game, "DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY __EGL_VENDOR_LIBRARY_FILENAMES=/none ",
      program("bramblewick"), " & game=$!; ",
      "timeout 30 xdotool search --sync --name ^Bramblewick$ windowfocus --sync key Return >/dev/null ",
      "|| { kill $game; wait $game; exit 2; }; wait $game'");
  for (const auto& [command, reason] :
       {std::pair{game + program("bramblewick"), "no display"}, std::pair{noDriver, "OpenGL ES 3 is not available"}}) {
    const test::Outcome outcome = test::runShell(command);
    EXPECT_EQ(outcome.status, 1) << command;
    EXPECT_THAT(outcome.output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

// Two copies on one player's documents would each save over the other's players. The second says so, in the player's
// language, and stops; a copy on other documents, or one started once the first has died, goes on to start.
TEST(Game, ASecondCopyOnTheSameDocumentsSaysThatTheGameIsOpenAndStops) {
  const test::TempFolder home;
  const test::TempFolder otherHome;
  // The sound library keeps a folder of its own in the runtime folder, and without one in /tmp.
  const auto game = [](const std::string& folder, const std::string& more = "") {
    const std::string runtimeFolder = folder + "/run";
    std::filesystem::create_directory(runtimeFolder);
    std::filesystem::permissions(runtimeFolder, std::filesystem::perms::owner_all);
    return concat("env -i HOME='", folder, "' XDG_RUNTIME_DIR='", runtimeFolder, "' ", more, " ",
                  program("bramblewick"));
  };
  test::Background first(game(home.path(), "SDL_VIDEODRIVER=offscreen"));
  // Its players are written once its splash is over, long after it took the documents.
  const std::string players = home.path() + "/.local/share/bramblewick/profile1.json";
  for (int wait = 0; wait < 600 && first.isRunning() && !std::filesystem::exists(players); ++wait) {
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(std::filesystem::exists(players));
  const auto lastSaved = std::filesystem::last_write_time(players);

  // Without a display the box shows nowhere, and standard error says it all.
  const test::Outcome second = test::runShell(game(home.path(), "LANGUAGE=de"));
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.output,
            "Bramblewick ist schon geöffnet. Bitte spielen Sie im geöffneten Spiel weiter oder schließen Sie es und "
            "starten Sie Bramblewick dann neu.\n");
  EXPECT_TRUE(first.isRunning());
  EXPECT_EQ(std::filesystem::last_write_time(players), lastSaved);

  // These get as far as looking for a display.
  EXPECT_THAT(test::runShell(game(otherHome.path())).output, HasSubstr("no display"));
  first.kill();
  EXPECT_THAT(test::runShell(game(home.path())).output, HasSubstr("no display"));
}

}  // namespace
}  // namespace bw::playtest
