/*
 * Turns a command line into one playtest run, and the outcome of that run into the exit status.
 * parseArguments gathers the words into one Arguments, run picks the mode from it, and each mode
 * builds its own Driver from the same driver definition. Bad input is thrown as an exception,
 * which main prints on standard error. The signal mark is shared by address: the handler sets it
 * and the driver definition carries a pointer to it.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "level/model/common_level.h"
#include "playtest/campaign.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/replay.h"
#include "playtest/script.h"
#include "playtest/words.h"

namespace bw::playtest {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--seed N] [--size WxH] [--data DIR] [--server URL] [--ca FILE] SCRIPT   (- is standard input)\n"
    "       playtest --replay CHAPTER easy|hard [--seed N] [--size WxH]\n"
    "       playtest --campaign [--seed N] [--size WxH]\n"
    "       playtest --monkey TICKS [--seed N] [--size WxH] [--server URL]";
constexpr int kLargestSide = 8192;

// Ctrl-C and the requests to end stop a run at its next tick, as a failure, and leave nothing in the temporary
// folder. A signal can only leave a mark.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void noteInterruption(int /*signal*/) {
  // Nothing sets the mark back to 0, so it holds however late it is looked at.
  interrupted = 1;
}

// Once parsed, exactly one of script, replay, campaign and monkey is set.
struct Arguments {
  DriverDef driver{.device = {.locale = Locale::fromEnvironment()}, .interrupted = &interrupted};
  std::string script;
  std::optional<ReplayDef> replay;
  bool campaign = false;
  std::optional<MonkeyDef> monkey;
};

ScreenDef parseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) throw std::runtime_error("a size is written like 1024x768");
  // For "1024x768" the cross is at 4, so the sides come from "1024" and "768".
  const ScreenDef screen{parseNumber<int>(text.substr(0, cross)), parseNumber<int>(text.substr(cross + 1))};
  // The smaller side is held to the lower bound and the larger to the upper, so 0x768 and 9000x100
  // both fail.
  if (std::min(screen.width, screen.height) < 1 || std::max(screen.width, screen.height) > kLargestSide) {
    throw std::runtime_error(concat("a side is from 1 to ", kLargestSide, " pixels"));
  }
  return screen;
}

void setOption(DriverDef& def, std::string_view name, const std::string& value) {
  if (name == "--seed") {
    def.seed = parseNumber<std::uint64_t>(value);
  } else if (name == "--size") {
    def.screen = parseSize(value);
  } else if (name == "--data") {
    def.documents = value;
  } else if (name == "--server") {
    def.server = value;
  } else if (name == "--ca") {
    // Opened only to learn early that it can be read; the definition keeps the path, not the
    // contents.
    if (!std::ifstream(value)) throw std::runtime_error("cannot read " + value);
    def.certificate = value;
  } else {
    // Also reached by a mode flag short of its words, such as "--replay 3", and by a second script
    // name with a word after it.
    throw std::runtime_error(kUsage);
  }
}

Arguments parseArguments(const std::vector<std::string>& words) {
  Arguments arguments;
  for (auto word = words.begin(); word != words.end(); ++word) {
    // More than 2 means the flag and both its words are there. In "--replay 3 hard" the step of 2
    // lands on "hard", and the loop's own step passes it.
    if (*word == "--replay" && words.end() - word > 2) {
      const std::optional<Difficulty> mode = parseDifficulty(word[2]);
      if (!mode) throw std::runtime_error(kUsage);
      arguments.replay = ReplayDef{.chapter = parseNumber<int>(word[1]), .mode = *mode};
      word += 2;
    } else if (*word == "--campaign") {
      arguments.campaign = true;
    } else if (*word == "--monkey" && words.end() - word > 1) {
      arguments.monkey = MonkeyDef{.ticks = parseNumber<std::int64_t>(word[1])};
      ++word;
    } else if (!word->starts_with("--") && arguments.script.empty()) {
      // A lone "-" has no second dash, so it lands here as the script.
      arguments.script = *word;
    } else if (word + 1 != words.end()) {
      setOption(arguments.driver, word[0], word[1]);
      ++word;
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  // No mode adds up to 0, and a script with --campaign to 2; both get the usage text.
  if (int{!arguments.script.empty()} + int{arguments.replay.has_value()} + int{arguments.campaign} +
          int{arguments.monkey.has_value()} !=
      1) {
    throw std::runtime_error(kUsage);
  }
  // Copied after the loop, so that --seed counts on either side of the mode flag.
  if (arguments.monkey) arguments.monkey->seed = arguments.driver.seed;
  if (arguments.replay) {
    if (arguments.replay->chapter < 1 || arguments.replay->chapter > kNumChapters) {
      throw std::runtime_error(concat("a chapter is from 1 to ", kNumChapters));
    }
    arguments.replay->seed = arguments.driver.seed;
  }
  return arguments;
}

// True when every puzzle was solved without a reset or an error.
bool playReplay(const Arguments& arguments) {
  Driver driver(arguments.driver);
  const ReplayResult result = replay(driver, *arguments.replay, std::cout);
  std::cout << result.summary() << std::endl;
  return result.succeeded();
}

// True when the whole game was played through, by a new player.
bool playCampaign(const Arguments& arguments) {
  Driver driver(arguments.driver);
  const CampaignResult result = campaign(driver, arguments.driver.seed, std::cout);
  std::cout << result.summary() << std::endl;
  return result.succeeded();
}

// True when the game came through sound.
bool playMonkey(const Arguments& arguments) {
  Driver driver(arguments.driver);
  const MonkeyResult result = monkey(driver, *arguments.monkey, std::cout);
  std::cout << result.summary() << std::endl;
  return result.succeeded();
}

// A script that returns counts as a success, so its failure reaches the exit status only as an
// exception.
bool run(const Arguments& arguments) {
  if (arguments.replay) return playReplay(arguments);
  if (arguments.campaign) return playCampaign(arguments);
  if (arguments.monkey) return playMonkey(arguments);
  std::ifstream file;
  if (arguments.script != "-") {
    file.open(arguments.script);
    if (!file) throw std::runtime_error("cannot read " + arguments.script);
  }
  Driver driver(arguments.driver);
  // For "-" the file was never opened, which is what selects standard input.
  runScript(driver, file.is_open() ? file : std::cin, std::cout);
  return true;
}

}  // namespace
}  // namespace bw::playtest

int main(int count, char** words) try {
  // Set before parsing, so a signal that comes before the driver exists still leaves its mark.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, bw::playtest::noteInterruption);
  return bw::playtest::run(bw::playtest::parseArguments({words + 1, words + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return EXIT_FAILURE;
}
