// The level designer's aid: prints a design, solves it and writes its moves into it.

#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/level_tables.h"
#include "leveltool/review.h"
#include "leveltool/route.h"

namespace bw::leveltool {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kUsageStatus = 2;
constexpr const char* kUsage =
    "usage: leveltool dump CHAPTER easy|hard [FILE]   print the level table as JSON\n"
    "       leveltool solve CHAPTER easy|hard [FILE]  solve every puzzle and check every rule\n"
    "       leveltool annotate FILE                   write missing or stale moves into a design\n"
    "FILE is read in place of the design that is compiled in.\n";

std::string readFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

int dump(const TableRequest& request, std::string_view text) {
  const ChapterTable table = buildTable(request, text);
  const Design design(text);
  Json levels = Json::array();
  for (const LevelTable& level : table.levels) {
    const LevelProperties& properties = level.properties;
    // The grid's level number counts from 1: size() is read before this level is added, so the
    // first one gets 0 + 1.
    levels.push_back({{"isRunner", properties.isRunner},
                      {"side", properties.side == Side::right ? "right" : "bottom"},
                      {"offset", properties.offset},
                      {"charInitCell", {properties.charInitCell.row, properties.charInitCell.column}},
                      {"grid", codeGrid(design, request.chapterNum, static_cast<int>(levels.size()) + 1)}});
  }
  Json sweets = Json::array();
  for (const BubbleEntry& bubble : table.possibleSweets) {
    // A sweet becomes a plain array of level, row, column and kind. An entry without a kind is
    // written as BubbleKind::e.
    sweets.push_back({bubble.levelNum, bubble.row, bubble.column, toString(bubble.bubbleType.value_or(BubbleKind::e))});
  }
  std::cout << Json{{"levels", levels}, {"possible_sweets", sweets}} << '\n';
  return 0;
}

// Prints one object on a line of its own. An empty solution gives null for the moves, not 0.
void printPuzzle(const LevelReview& puzzle) {
  Json solution = Json::array();
  for (const Move& move : puzzle.solution) solution.push_back(toString(move));
  std::cout << Json{{"puzzle", puzzle.puzzleNum},
                    {"level", puzzle.levelNum},
                    {"moves", solution.empty() ? Json() : Json(solution.size())},
                    {"walkable", puzzle.walkable},
                    {"idle", puzzle.idle},
                    {"solution", solution}}
            << '\n';
}

int solve(const TableRequest& request, std::string_view text) {
  const Design design(text);
  bool sound = true;
  // Goes through all the levels before giving up, so one run shows every fault found. Faults go to
  // the error stream, which leaves the standard output as JSON alone.
  for (const LevelReview& level : review(design)) {
    if (level.puzzleNum > 0) printPuzzle(level);
    for (const std::string& fault : level.faults) std::cerr << "level " << level.levelNum << ": " << fault << '\n';
    sound = sound && level.faults.empty();
  }
  if (!sound) return 1;
  // These throw if the chapter lacks a picture that the design asks for, or if the stored moves are stale.
  buildTable(request, text);
  storedRoute(design);
  return 0;
}

int annotateFile(const std::string& path) {
  // The new text is complete before the file is opened for writing, because opening empties it. If
  // reading or annotate throws, the design on disk stays as it was.
  const std::string text = annotate(readFile(path));
  std::ofstream file(path);
  // The flush belongs inside the test, as a full disk may show only when the buffer is written
  // out.
  if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path);
  return 0;
}

int run(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "annotate") return annotateFile(args[1]);
  const bool namesDesign = (args.size() == 3 || args.size() == 4) && args[1].size() == 1;
  const std::optional<Difficulty> mode = namesDesign ? parseDifficulty(args[2]) : std::nullopt;
  // Without arguments mode is empty, and the test ends before args[0] is read.
  if (!mode || (args[0] != "dump" && args[0] != "solve")) {
    std::cerr << kUsage;
    return kUsageStatus;
  }
  // The digit '3' gives chapter 3. namesDesign has made sure that the argument is one character
  // long.
  const TableRequest request{.chapterNum = args[1][0] - '0', .difficultyMode = *mode, .firstGridLevel = 1};
  // Held as a string here, because dump and solve get only a view of it.
  const std::string text = args.size() == 4 ? readFile(args[3]) : std::string(designText(request.chapterNum, *mode));
  return args[0] == "dump" ? dump(request, text) : solve(request, text);
}

}  // namespace
}  // namespace bw::leveltool

int main(int argc, char** argv) {
  try {
    return bw::leveltool::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    // A std::exception thrown anywhere below ends here with status 1, the same as for broken
    // rules; wrong usage gives 2.
    std::cerr << "leveltool: " << error.what() << '\n';
    return 1;
  }
}
