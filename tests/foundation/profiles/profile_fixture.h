#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "foundation/profiles/user_profiles.h"
#include "foundation/settings.h"
#include "platform/core/log.h"
#include "platform/device/files.h"
#include "support/runtime_fixture.h"

namespace bw::test {

// Seven chapters in each mode: 6 puzzles in 10 levels when easy, 8 in 12 when hard.
inline ChapterTotals sampleTotals() {
  return {.easy = std::vector<ChapterSize>(7, {6, 10}), .hard = std::vector<ChapterSize>(7, {8, 12})};
}

// A profile store on an empty documents directory, not yet loaded.
class ProfileFixture : public ::testing::Test {
 protected:
  // Another launch of the game on the same files.
  UserProfiles& start() {
    store.emplace(files, settings, log);
    store->loadProfiles(sampleTotals());
    return *store;
  }

  static std::string fileName(int id) { return "profile" + std::to_string(id) + ".json"; }
  void put(int id, const std::string& text) { ASSERT_TRUE(files.write(fileName(id), Directory::documents, text)); }
  std::string textOf(const std::string& name) { return files.read(name, Directory::documents).value_or("(no file)"); }
  nlohmann::json fileOf(int id) { return nlohmann::json::parse(textOf(fileName(id))); }

  TempFolder folder;
  Files files{folder.folders()};
  Settings settings;
  Log log;
  std::optional<UserProfiles> store;
};

}  // namespace bw::test
