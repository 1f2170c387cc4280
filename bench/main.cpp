// Measures the game against its targets for speed and memory and prints the figures beside them. The figures that
// need a window of their own, or the peak memory of a fresh process, are taken in child processes of this program.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "level/model/common_level.h"
#include "measures.h"
#include "platform/core/concat.h"
#include "processes.h"

namespace bw::bench {
namespace {

// Printed by main() as the error text when run(), parseOptions() or runChild() throws it for words
// it does not accept.
constexpr const char* kUsage = "usage: bench [--quick] [--chapters 1,2,...] | bench --beside PROGRAM [ARGUMENT...]";
// At least two, because measureGame() drops the first start and takes the quickest of the rest.
constexpr int kStartups = 3;
// Used both as the length that measureStill() asks of a child and as the divisor for the peer's
// share in measureBeside(), so both games are watched equally long. It reaches the child rounded
// to whole seconds.
constexpr double kStillSeconds = 8;
// A peer's menu has had time to settle by then.
constexpr auto kPeerSettles = std::chrono::seconds(10);

// What a full run measures. After parseOptions() the chapters are not empty and each is from 1 to
// kNumChapters.
struct Options {
  std::vector<int> chapters;
  bool quick = false;  // unpaced and with shorter waits, for a check that the benchmark works
};

// Resolves the link that Linux keeps to the running program, so children are this same binary
// whatever the working directory or the name it was started by.
std::string self() {
  return std::filesystem::read_symlink("/proc/self/exe").string();
}

// The word goes into headings and also to the "frames" child, where parseDifficulty() reads it
// back; the two have to agree on the spelling.
std::string wordFor(Difficulty mode) {
  return mode == Difficulty::easy ? "easy" : "hard";
}

// Children answer in lines of a name and a value.
std::map<std::string, std::string> answersOf(const std::string& output) {
  // A name that comes twice keeps its last value, and a line without a space is skipped.
  std::map<std::string, std::string> answers;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // Only the first space divides the line, so a value may hold spaces itself: "seen a, b" gives
    // the name "seen" and the value "a, b".
    const std::size_t space = line.find(' ');
    if (space != std::string::npos) answers[line.substr(0, space)] = line.substr(space + 1);
  }
  return answers;
}

// Runs one measure of runChild() in a fresh process and waits for it to end. The names in the
// answer are those that runChild() prints. A caller that looks up a name that was not printed gets
// an empty string from operator[], on which std::stod throws, and that ends the run in main().
std::map<std::string, std::string> askChild(const std::vector<std::string>& words) {
  std::vector<std::string> command{self(), "--child"};
  command.insert(command.end(), words.begin(), words.end());
  return answersOf(runToEnd(command));
}

// measureGame() subtracts a reading taken in this process from one that a child printed, so the
// clock has to count from the same epoch in both.
double monotonicSeconds() {
  return Seconds(WallClock::now().time_since_epoch()).count();
}

// Rounds the text only. Row::add() tests the unrounded value, so 15.96 against "< 16" prints as
// 16.0 and still meets its target.
std::string fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// One line of the table: a figure per chapter or one for the whole game, and whether each meets its target.
struct Row {
  // The tables below fill these members by position: figure, target, test, decimals. The cells
  // start empty and grow by one with each add().
  std::string figure;
  std::string target;
  std::function<bool(double)> meets;
  int decimals = 1;
  std::vector<std::string> cells;

  // An unsolved replay is marked as such in place of a verdict, since its figure covers only part
  // of the play. With two decimals and a limit of 1, the value 0.4 gives "0.40", 1.234 gives "1.23
  // MISS", and 1.234 from a failed replay gives "1.23 (unsolved)".
  void add(double value, bool valid = true) {
    cells.push_back(fixed(value, decimals) + (!valid ? " (unsolved)" : meets(value) ? "" : " MISS"));
  }
};

// Writes a Markdown table to standard output, while progress notes go to standard error, so the
// tables can be redirected alone. Each row needs as many cells as there are heads, in the same
// order; nothing here checks it.
void printTable(const std::vector<Row>& rows, const std::vector<std::string>& heads) {
  std::cout << "| figure | target |";
  for (const std::string& head : heads) std::cout << ' ' << head << " |";
  std::cout << "\n|---|---|";
  for (std::size_t i = 0; i < heads.size(); ++i) std::cout << "---|";
  std::cout << "\n";
  for (const Row& row : rows) {
    std::cout << "| " << row.figure << " | " << row.target << " |";
    for (const std::string& cell : row.cells) std::cout << ' ' << cell << " |";
    std::cout << "\n";
  }
}

// Adds one column for each chapter asked for. Ticks, replay and building are timed in this
// process; frames come from a child, so that the peak of memory belongs to that one puzzle and not
// to what ran here before.
void measureChapters(const Options& options) {
  // The add() calls below reach these rows by index, so a row put in or moved here has to be
  // matched there.
  std::vector<Row> rows{
      {"one tick without drawing, 99th percentile (ms)", "< 1", [](double v) { return v < 1; }, 2},
      {"one drawn frame, 99th percentile (ms)", "< 16", [](double v) { return v < 16; }, 1},
      {"draw calls in a frame, most", "<= 40", [](double v) { return v <= 40; }, 0},
      {"replay of the chapter without a window (times real time)", ">= 100", [](double v) { return v >= 100; }, 0},
      {"building the chapter's game scene (s)", "< 0.3", [](double v) { return v < 0.3; }, 3},
      {"peak resident memory in the level (MiB)", "< 200", [](double v) { return v < 200; }, 0},
  };
  std::vector<std::string> heads;
  for (const int chapter : options.chapters) {
    // Comes first because the other measures of the chapter play the puzzle, or at least the mode,
    // that it picks.
    const Heaviest puzzle = findHeaviest(chapter);
    std::cerr << "chapter " << chapter << ": the heaviest puzzle is " << wordFor(puzzle.mode) << " " << puzzle.puzzle
              << " (level " << puzzle.level << "), with " << puzzle.movable << " moving pieces and " << puzzle.nodes
              << " nodes" << std::endl;
    // A head reads like "ch3 hard 5": the chapter, the mode and the number of the puzzle, which is
    // not the number of the level.
    heads.push_back(concat("ch", chapter, " ", wordFor(puzzle.mode), " ", puzzle.puzzle));

    const TickFigures ticks = measureTicks(puzzle, !options.quick);
    std::cerr << "  " << ticks.ticks.count() << " ticks, half under " << fixed(ticks.ticks.percentile(0.5), 2)
              << " ms, the longest " << fixed(ticks.ticks.largest(), 2) << " ms" << std::endl;
    const ReplayFigures replay = measureReplay(chapter, puzzle.mode);
    // runChild() reads these words by position: chapter, mode, puzzle, pace.
    auto frames = askChild({"frames", std::to_string(chapter), wordFor(puzzle.mode), std::to_string(puzzle.puzzle),
                            options.quick ? "fast" : "paced"});
    std::cerr << "  " << frames["frames"] << " frames, half under " << frames["median"] << " ms, the longest "
              << frames["longest"] << " ms" << std::endl;

    // The child streams a bool without std::boolalpha, so true arrives as "1" and false as "0".
    const bool framesSolved = frames["solved"] == "1";
    rows[0].add(ticks.ticks.percentile(0.99), ticks.solved);
    rows[1].add(std::stod(frames["p99"]), framesSolved);
    rows[2].add(std::stod(frames["calls"]), framesSolved);
    rows[3].add(replay.timesRealTime, replay.solved);
    // Building the scene does not depend on a replay, so this figure carries no mark for an
    // unsolved one.
    rows[4].add(puzzle.build.count());
    rows[5].add(std::stod(frames["peak"]), framesSolved);
  }
  printTable(rows, heads);
}

// The window is gone from the screen, as when it is minimised; the game should then all but sleep.
double minimisedShare(double seconds) {
  // The game's program is expected in the same folder as this one.
  const std::filesystem::path game = std::filesystem::path(self()).parent_path() / "bramblewick";
  const Companion running({game.string()});
  // xdotool's --sync waits until a window matches, and timeout ends that wait after 60 seconds.
  // The anchors in the pattern keep out windows whose title merely contains the name.
  const std::string window =
      runToEnd({"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Bramblewick$"});
  // Lets the start pass, so that loading does not count towards the share of the shown game.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  // Processor time used divided by the time that went by: 0.5 s of processor over 2 s gives 0.25.
  // The result is a fraction of one core and can exceed 1 when several threads are busy.
  const auto share = [&](double over) {
    const double before = processorSeconds(running.pid());
    std::this_thread::sleep_for(Seconds(over));
    return (processorSeconds(running.pid()) - before) / over;
  };
  std::cerr << "shown, the game takes " << fixed(100 * share(2), 1) << "% of a core" << std::endl;
  // The search may print several windows, one to a line; only the first is unmapped. Without a
  // line break, find() gives npos and substr() takes the whole text.
  runToEnd({"xdotool", "windowunmap", window.substr(0, window.find('\n'))});
  // Keeps the work of the unmapping itself out of the share measured next.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  return share(seconds);
}

// The length is sent without decimals, "8" or, when quick, "2". The whole map is returned because
// callers pick different figures from it, such as the peak or the threads.
std::map<std::string, std::string> measureStill(const char* screen, bool quick) {
  auto figures = askChild({"still", screen, fixed(quick ? 2 : kStillSeconds, 0)});
  std::cerr << screen << ": " << figures["share"] << " of a core, " << figures["fps"] << " frames drawn a second"
            << std::endl;
  return figures;
}

void measureGame(const Options& options) {
  // Declared first so that it outlives each child and the game started below, which open their
  // windows during its lifetime.
  const VirtualDisplay display;
  // Rows are filled by index further down, so their order matters. The rows for 30 frames a second
  // accept up to 30.5, because a count over a short time can hold a frame more: 61 frames in 2 s
  // is 30.5. Rows with an empty target accept any value and are there for information.
  std::vector<Row> rows{
      {"start to the first drawn frame (s)", "< 0.4", [](double v) { return v < 0.4; }, 3},
      {"peak resident memory in the menus (MiB)", "< 200", [](double v) { return v < 200; }, 0},
      {"peak during the splash above the settled home screen (MiB)", "<= 10", [](double v) { return v <= 10; }, 0},
      {"processor on the home screen (% of a core)", "<= 100", [](double v) { return v <= 100; }, 0},
      {"processor on the level map (% of a core)", "<= 100", [](double v) { return v <= 100; }, 0},
      {"processor in a still puzzle (% of a core)", "<= 100", [](double v) { return v <= 100; }, 0},
      {"frames drawn a second on the home screen", "<= 30", [](double v) { return v <= 30.5; }, 1},
      {"frames drawn a second on the level map", "<= 30", [](double v) { return v <= 30.5; }, 1},
      {"frames drawn a second in a still puzzle", "<= 30", [](double v) { return v <= 30.5; }, 1},
      {"replaying a puzzle in a window: frames drawn a second", "", [](double) { return true; }, 1},
      {"replaying a puzzle in a window: half of the waits between frames within (ms)", "<= 34",
       [](double v) { return v <= 34; }, 1},
      {"dragging a piece in that replay: frames drawn a second", "", [](double) { return true; }, 1},
      {"dragging a piece: 90% of the waits between frames within (ms)", "", [](double) { return true; }, 1},
      {"dragging a piece: the longest wait between frames (ms)", "", [](double) { return true; }, 1},
      {"dragging a piece: 90% of its steps on the screen from frame to frame within (px)", "",
       [](double) { return true; }, 1},
      {"dragging a piece: its longest step on the screen from frame to frame (px)", "", [](double) { return true; }, 1},
      {"minimised (% of a core)", "< 1", [](double v) { return v < 1; }, 2},
  };
  // The first start fills the graphics driver's cache of compiled shaders, as a player's first start would.
  std::vector<double> starts;
  for (int each = 0; each < kStartups; ++each) {
    // Read before the child is spawned, so the figure includes starting the process and loading
    // the program. The child takes its own reading right after its first frame, which leaves its
    // shutdown out.
    const double begun = monotonicSeconds();
    starts.push_back(std::stod(askChild({"startup"})["drawn"]) - begun);
  }
  std::cerr << "starts took";
  for (const double start : starts) std::cerr << ' ' << fixed(start, 3) << " s";
  std::cerr << ", the first with no cache of shaders" << std::endl;
  // Skips the start that filled the cache and takes the quickest of the others, the one least
  // disturbed by other work on the machine.
  rows[0].add(*std::min_element(starts.begin() + 1, starts.end()));

  auto menus = askChild({"menus", options.quick ? "1" : "3"});
  std::cerr << "the menus seen: " << menus["seen"] << std::endl;
  rows[1].add(std::stod(menus["peak"]));
  auto splash = askChild({"splash"});
  std::cerr << "the splash peaks at " << splash["peak"] << " MiB; the home screen settles at " << splash["home"]
            << " MiB" << std::endl;
  // Both values come from one child, so the difference is what the splash needed beyond the home
  // screen in the same run. It may be negative.
  rows[2].add(std::stod(splash["peak"]) - std::stod(splash["home"]));
  // The order has to match rows 3 to 5 and rows 6 to 8: "puzzle" is index 2 and fills rows 5 and
  // 8.
  const char* screens[] = {"home", "map", "puzzle"};
  for (int index = 0; index < 3; ++index) {
    auto still = measureStill(screens[index], options.quick);
    rows[3 + index].add(100 * std::stod(still["share"]));
    rows[6 + index].add(std::stod(still["fps"]));
  }
  // The child is told only the chapter and finds its heaviest puzzle itself.
  auto drag = askChild({"replay", "1"});
  std::cerr << "the replay in a window: " << drag["fps"] << " frames a second; waits between frames: half within "
            << drag["median"] << " ms, 90% within " << drag["p90"] << " ms; " << drag["share"] << " of a core"
            << std::endl;
  std::cerr << "  while a piece was held: " << drag["dragFps"] << " frames a second; waits between frames: half within "
            << drag["dragMedian"] << " ms, 90% within " << drag["dragP90"] << " ms, the longest " << drag["dragLongest"]
            << " ms; the piece's steps on the screen: 90% within " << drag["stepP90"] << " px, the longest "
            << drag["stepLongest"] << " px" << std::endl;
  // One replay supplies rows 9 to 15, so a failure marks all of them as unsolved.
  const bool solved = drag["solved"] == "1";
  rows[9].add(std::stod(drag["fps"]), solved);
  rows[10].add(std::stod(drag["median"]), solved);
  rows[11].add(std::stod(drag["dragFps"]), solved);
  rows[12].add(std::stod(drag["dragP90"]), solved);
  rows[13].add(std::stod(drag["dragLongest"]), solved);
  rows[14].add(std::stod(drag["stepP90"]), solved);
  rows[15].add(std::stod(drag["stepLongest"]), solved);
  // minimisedShare() gives a fraction and the row is in percent: 0.005 becomes 0.50.
  rows[16].add(100 * minimisedShare(options.quick ? 2 : 10));
  printTable(rows, {"game"});
}

// Another game's menu and this game's home screen, one after the other on one virtual display, measured alike.
void measureBeside(const std::vector<std::string>& peer) {
  const VirtualDisplay display;
  double peerShare = 0;
  double peerPeak = 0;
  int peerThreads = 0;
  {
    // The block around this ends the companion's lifetime before this game's screens are measured,
    // so that the two do not compete for the processor.
    const Companion running(peer);
    std::this_thread::sleep_for(kPeerSettles);
    const double before = processorSeconds(running.pid());
    std::this_thread::sleep_for(Seconds(kStillSeconds));
    peerShare = (processorSeconds(running.pid()) - before) / kStillSeconds;
    // Peak and threads are read while the peer still runs, because they are looked up by its
    // process number.
    peerPeak = peakResidentMiB(running.pid());
    peerThreads = threadCount(running.pid());
  }
  auto home = measureStill("home", false);
  auto map = measureStill("map", false);
  auto puzzle = measureStill("puzzle", false);
  auto splash = askChild({"splash"});
  const double ours = std::stod(home["share"]);
  // The splash and the still home screen run in separate children, each with its own peak; the
  // larger one stands for the game.
  const double oursPeak = std::max(std::stod(splash["peak"]), std::stod(home["peak"]));
  // The peer's name is its first word, which exists because run() refuses --beside without a
  // program.
  std::cout << "| figure | Bramblewick's home screen | " << peer.front() << " | ratio |\n|---|---|---|---|\n";
  // A ratio below 1 means that this game uses less: 0.12 of a core against 0.48 gives 0.250.
  std::cout << "| processor (% of a core) | " << fixed(100 * ours, 1) << " | " << fixed(100 * peerShare, 1) << " | "
            << fixed(ours / peerShare, 3) << " |\n";
  // The elements of the list are const, so it holds pointers to the maps, on which operator[] can
  // still be called. The peer's column stays blank here, as only its menu was measured; the ratio
  // is against that menu.
  for (auto& [screen, figures] : {std::pair{"the level map", &map}, std::pair{"a still puzzle", &puzzle}}) {
    const double share = std::stod((*figures)["share"]);
    std::cout << "| processor on " << screen << " (% of a core) | " << fixed(100 * share, 1) << " | | "
              << fixed(share / peerShare, 3) << " |\n";
  }
  std::cout << "| peak resident memory (MiB) | " << fixed(oursPeak, 0) << " | " << fixed(peerPeak, 0) << " | "
            << fixed(oursPeak / peerPeak, 2) << " |\n";
  std::cout << "| threads | " << home["threads"] << " | " << peerThreads << " | |\n";
}

// The child's side of askChild(). The first word names the measure and the rest are its arguments
// by position; at() throws if one is absent. Results go out as lines of a name, one space and a
// value, the form that answersOf() splits.
int runChild(const std::vector<std::string>& words) {
  const std::string& what = words.at(0);
  if (what == "frames") {
    const std::optional<Difficulty> mode = parseDifficulty(words.at(2));
    const FrameFigures figures =
        measureFrames(std::stoi(words.at(1)), mode.value(), std::stoi(words.at(3)), words.at(4) == "paced");
    // The peak is the process's high-water mark and is read after the replay has ended, so it
    // covers the whole of it.
    std::cout << "p99 " << figures.frames.percentile(0.99) << "\nmedian " << figures.frames.percentile(0.5)
              << "\nlongest " << figures.frames.largest() << "\nframes " << figures.frames.count() << "\ncalls "
              << figures.mostDrawCalls << "\nsolved " << figures.solved << "\npeak " << peakResidentMiB() << "\n";
  } else if (what == "menus") {
    const std::string seen = visitMenus(std::stod(words.at(1)));
    std::cout << "seen " << seen << "\npeak " << peakResidentMiB() << "\n";
  } else if (what == "splash") {
    const SplashFigures figures = playSplash();
    std::cout << "peak " << figures.peakMiB << "\nhome " << figures.homeMiB << "\n";
  } else if (what == "still") {
    // An unknown name makes at() throw, which ends the child through main() with a failure.
    const std::map<std::string, StillScreen> screens{
        {"home", StillScreen::home}, {"map", StillScreen::map}, {"puzzle", StillScreen::puzzle}};
    const StillFigures figures = showStill(screens.at(words.at(1)), std::stod(words.at(2)));
    std::cout << "share " << figures.coreShare << "\nfps " << figures.framesPerSecond << "\npeak " << peakResidentMiB()
              << "\nthreads " << figures.threads << "\n";
  } else if (what == "replay") {
    const DragFigures figures = replayInWindow(findHeaviest(std::stoi(words.at(1))));
    std::cout << "fps " << figures.framesPerSecond << "\nmedian " << figures.gapsMs.percentile(0.5) << "\np90 "
              << figures.gapsMs.percentile(0.9) << "\nshare " << figures.coreShare << "\nsolved " << figures.solved
              << "\ndragFps " << figures.dragFramesPerSecond << "\ndragMedian " << figures.dragGapsMs.percentile(0.5)
              << "\ndragP90 " << figures.dragGapsMs.percentile(0.9) << "\ndragLongest " << figures.dragGapsMs.largest()
              << "\nstepP90 " << figures.dragStepsPx.percentile(0.9) << "\nstepLongest "
              << figures.dragStepsPx.largest() << "\n";
  } else if (what == "startup") {
    drawFirstFrame();
    // The default of six significant digits would lose the fraction: 123456.789 would print as
    // 123457, too coarse for a start of a few tenths of a second.
    std::cout << std::setprecision(17) << "drawn " << monotonicSeconds() << "\n";
  } else {
    throw std::runtime_error(kUsage);
  }
  return EXIT_SUCCESS;
}

// Any word it does not know, and --chapters as the last word with no list after it, ends in the
// usage error.
Options parseOptions(const std::vector<std::string>& words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "--quick") {
      options.quick = true;
    } else if (*word == "--chapters" && word + 1 != words.end()) {
      // Steps on to the list, so the loop does not take it for an option. "1,3" gives chapters 1
      // and 3 in that order, and a chapter named twice is measured twice. Text that is no number
      // makes std::stoi throw.
      std::istringstream list(*++word);
      for (std::string number; std::getline(list, number, ',');) {
        const int chapter = std::stoi(number);
        if (chapter < 1 || chapter > kNumChapters)
          throw std::runtime_error(concat("a chapter is from 1 to ", kNumChapters));
        options.chapters.push_back(chapter);
      }
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  // Without a choice, all chapters are measured.
  if (options.chapters.empty()) {
    for (int chapter = 1; chapter <= kNumChapters; ++chapter) options.chapters.push_back(chapter);
  }
  return options;
}

int run(const std::vector<std::string>& words) {
  // Children leave here before a ScratchHome is made, so only the parent makes one, and it lasts
  // until the parent's measures are over.
  if (!words.empty() && words.front() == "--child") return runChild({words.begin() + 1, words.end()});
  const ScratchHome home;
  if (!words.empty() && words.front() == "--beside") {
    if (words.size() < 2) throw std::runtime_error(kUsage);
    measureBeside({words.begin() + 1, words.end()});
    return EXIT_SUCCESS;
  }
  const Options options = parseOptions(words);
  // Mesa's software rasteriser reads its number of threads from this variable. It is only reported
  // here, as the figures depend on it.
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::cout << "At " << kWidth << "x" << kHeight << ", software drawing on " << (threads ? threads : "the game's")
            << " threads, ticks and frames " << (options.quick ? "as fast as they go" : "at the game's own rate")
            << ".\n\n";
  measureChapters(options);
  std::cout << "\n";
  measureGame(options);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bw::bench

// The try covers the whole body, so an exception from any measure, in the parent or in a child,
// becomes one line on standard error and a failing exit status.
int main(int count, char** words) try {
  return bw::bench::run({words + 1, words + count});
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
