/*
 * Bakes a small source tree in a temporary folder and checks what gets rebuilt, skipped, taken
 * from the cache, removed or reported as failed. Tests edit the sources between calls of bake(),
 * so the counts of a run depend on the runs before it. Output folders differ by argument but share
 * one cache.
 */
#include "bake/core/oven.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "bake/core/catalogue.h"
#include "bake/core/files.h"
#include "bake/core/source_folder.h"

namespace bw::bake {
namespace {

namespace fs = std::filesystem;

std::string square(const std::string& color) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill=")" + color +
         "\"/></svg>";
}

class Oven : public testing::Test {
 protected:
  Oven() {
    // mkdtemp fills in the X's in place, so it needs a writable string; root_ copies the path
    // before that string dies.
    std::string folder = testing::TempDir() + "oven-XXXXXX";
    root_ = mkdtemp(folder.data());
    put("a/still.svg", square("red"));
    put("a/mask.jpg.svg", square("white"));
    put("b/cards.sheet/one.svg", square("blue"));
    put("b/emitter.json", "{}");
    put("_scores/tune.txt", "c d e");
  }
  ~Oven() override { fs::remove_all(root_); }

  void put(const std::string& path, const std::string& bytes) const {
    fs::create_directories((root_ / "sources" / path).parent_path());
    writeFile(root_ / "sources" / path, bytes);
  }

  OvenReport bake(const std::string& out = "out", const std::string& only = "") const {
    // Built afresh for each run, so that it sees what changed in the sources since the last one.
    Catalogue catalogue(root_ / "sources");
    catalogue.beginFamily("music", "1");
    catalogue.file("tune.txt", [score = catalogue.read("_scores/tune.txt")] { return score; });
    addSourceFolder(catalogue);
    return runOven(jobsFor(catalogue, "core"),
                   {.out = root_ / out, .cache = root_ / "cache", .only = only, .threads = 3});
  }

  std::vector<std::string> outputs() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "out")) {
      if (entry.is_regular_file() && entry.path().filename() != ".baked")
        paths.push_back(entry.path().lexically_relative(root_ / "out"));
    }
    return paths;
  }

  fs::path root_;
};

TEST_F(Oven, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  // Counts jobs, not files: still, mask, cards, emitter and tune make five, though cards alone
  // writes three files.
  EXPECT_EQ(bake().baked, 5);
  EXPECT_EQ(bake().upToDate, 5);

  put("_scores/tune.txt", "e d c");
  put("b/cards.sheet/two.svg", square("green"));
  fs::remove(root_ / "sources/a/still.svg");
  // Of the two changed outputs only the sheet lies under b/, so the new tune has to wait for the
  // full run, which then finds the sheet up to date.
  EXPECT_EQ(bake("out", "b/").baked, 1);
  EXPECT_EQ(bake().baked, 1);

  EXPECT_EQ(readFile(root_ / "out/tune.txt"), "e d c");
  EXPECT_THAT(outputs(), testing::UnorderedElementsAre("a/mask.jpg", "a/mask-x05.jpg", "b/cards.png", "b/cards-x05.png",
                                                       "b/cards.json", "b/emitter.json", "tune.txt"));
}

TEST_F(Oven, ASecondCheckoutIsServedFromTheCache) {
  bake();
  EXPECT_EQ(bake("other").fromCache, 5);
  EXPECT_EQ(readFile(root_ / "other/b/cards.png"), readFile(root_ / "out/b/cards.png"));
}

TEST_F(Oven, ABadSourceIsNamedOnEveryRunAndStopsNothingElse) {
  put("b/cards.sheet/torn.svg", "<svg");
  for (int run = 0; run < 2; ++run) {
    const OvenReport report = bake();
    EXPECT_THAT(report.failures, testing::ElementsAre(testing::StartsWith("b/cards.png: torn: ")));
    // The sum is 4 whether a run bakes the other four or finds them done, so one check fits both
    // runs.
    EXPECT_EQ(report.baked + report.upToDate, 4);
  }
}

}  // namespace
}  // namespace bw::bake
