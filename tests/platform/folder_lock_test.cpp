#include "platform/device/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/runtime_fixture.h"

namespace bw {
namespace {

TEST(FolderLock, IsHeldByOneAtATimeUntilItGoes) {
  const test::TempFolder folder;
  const std::string documents = folder.path() + "/not/yet/made";
  std::optional<FolderLock> first = FolderLock::take(documents);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->holds());
  EXPECT_FALSE(FolderLock::take(documents));
  const std::optional<FolderLock> another = FolderLock::take(folder.path());
  EXPECT_TRUE(another && another->holds());
  first.reset();
  const std::optional<FolderLock> again = FolderLock::take(documents);
  EXPECT_TRUE(again && again->holds());
}

// The game then runs as it would without one.
TEST(FolderLock, WhereNoneCanBeMadeTheLockHoldsNothing) {
  const test::TempFolder folder;
  std::ofstream(folder.path() + "/file") << "in the way";
  std::filesystem::create_directory(folder.path() + "/linked");
  const std::string elsewhere = folder.path() + "/elsewhere";
  ASSERT_EQ(::symlink(elsewhere.c_str(), (folder.path() + "/linked/" + FolderLock::kFileName).c_str()), 0);
  for (const std::string& documents : {folder.path() + "/file", folder.path() + "/linked", std::string("/proc")}) {
    const std::optional<FolderLock> lock = FolderLock::take(documents);
    ASSERT_TRUE(lock) << documents;
    EXPECT_FALSE(lock->holds()) << documents;
  }
  EXPECT_FALSE(std::filesystem::exists(elsewhere));
}

}  // namespace
}  // namespace bw
