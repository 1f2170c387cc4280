/*
 * Turns the command line into a bake of the assets and, if asked, a contact sheet of one baked
 * sheet. The parser lays flags over defaults, then the plain words pick the job. The contact sheet
 * is written from the output folder, so its bake has to succeed first. Errors, the usage text
 * among them, travel as exceptions to main, which prints them and returns failure.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "bake/core/catalogue.h"
#include "bake/core/contact_sheet.h"
#include "bake/core/jobs.h"
#include "bake/core/oven.h"
#include "bake/core/source_folder.h"
#include "bake/families.h"

namespace bw::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: bake [--only PREFIX] [--jobs N] [--sources DIR] [--out DIR]\n"
    "       bake contact SHEET PICTURE.png [FRAME_PREFIX]";

struct CommandLine {
  std::string sources;
  OvenOptions oven;
  std::vector<std::string> words;
};

// An empty variable counts as unset. With only HOME=/home/x the cache is
// /home/x/.cache/bramblewick-bake; with none of the three it falls inside the build folder.
std::string cacheFolder(const fs::path& build) {
  const auto variable = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
  if (auto chosen = variable("BRAMBLEWICK_BAKE_CACHE"); !chosen.empty()) return chosen;
  if (auto caches = variable("XDG_CACHE_HOME"); !caches.empty()) return caches + "/bramblewick-bake";
  if (auto home = variable("HOME"); !home.empty()) return home + "/.cache/bramblewick-bake";
  return build / "bake-cache";
}

CommandLine parse(const std::vector<std::string>& arguments) {
  // The defaults hang on where the program lies, not on the working directory: /w/build/bin/bake
  // gives /w/build/assets for the output and /w/assets for the sources.
  const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
  CommandLine line{.sources = build.parent_path() / "assets",
                   .oven = {.out = build / "assets",
                            .cache = cacheFolder(build),
                            .threads = static_cast<int>(std::thread::hardware_concurrency())}};
  for (auto at = arguments.begin(); at != arguments.end(); ++at) {
    const std::string& word = *at;
    if (!word.starts_with("-")) {
      line.words.push_back(word);
      continue;
    }
    // Every flag takes a value, so the iterator steps on to it here, while `word` still refers to
    // the flag. A flag with nothing after it ends in the usage text.
    if (++at == arguments.end()) throw std::runtime_error(kUsage);
    if (word == "--only") {
      line.oven.only = *at;
    } else if (word == "--jobs") {
      line.oven.threads = std::stoi(*at);
    } else if (word == "--sources") {
      line.sources = *at;
    } else if (word == "--out") {
      line.oven.out = *at;
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  return line;
}

bool bakeAssets(const CommandLine& line) {
  if (!fs::is_directory(line.sources)) throw std::runtime_error("no source folder " + line.sources);
  Catalogue catalogue(line.sources);
  addFamilies(catalogue);
  catalogue.beginFamily("core", stampOf("core"));
  addSourceFolder(catalogue);

  const OvenReport report = runOven(jobsFor(catalogue, stampOf("core")), line.oven);
  for (const std::string& failure : report.failures) std::cerr << "bake: " << failure << '\n';
  std::cout << "bake: " << report.baked << " baked, " << report.fromCache << " from the cache, " << report.upToDate
            << " up to date, " << report.removed << " removed\n";
  return report.failures.empty();
}

bool run(CommandLine line) {
  const std::vector<std::string>& words = line.words;
  if (words.empty()) return bakeAssets(line);
  if (words[0] != "contact" || words.size() < 3 || words.size() > 4) throw std::runtime_error(kUsage);

  // hero/run.png and hero/run both become hero/run. The bake is then narrowed to that one sheet,
  // whatever --only said.
  const std::string sheet = fs::path(words[1]).replace_extension();
  line.oven.only = sheet + ".png";
  if (!bakeAssets(line)) return false;
  writeContactSheet(line.oven.out + "/" + sheet, words.size() == 4 ? words[3] : "", words[2]);
  return true;
}

}  // namespace
}  // namespace bw::bake

int main(int argc, char** argv) {
  try {
    return bw::bake::run(bw::bake::parse({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "bake: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
