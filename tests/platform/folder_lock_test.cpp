#include "platform/device/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>

#include "platform/device/files.h"
#include "support/child_process.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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

// A link, a folder or a file that cannot be written, where a lock file of its own might have gone.
TEST(FolderLock, NothingInTheFolderTurnsItOff) {
  const test::TempFolder folder;
  const std::string elsewhere = folder.path() + "/elsewhere";
  for (const std::string kind : {"link", "folder", "read-only file"}) {
    const std::string documents = folder.path() + "/" + kind;
    fs::create_directory(documents);
    const std::string stray = documents + "/.lock";
    if (kind == "link") {
      ASSERT_EQ(::symlink(elsewhere.c_str(), stray.c_str()), 0);
    } else if (kind == "folder") {
      fs::create_directory(stray);
    } else {
      std::ofstream(stray) << "";
      fs::permissions(stray, fs::perms::owner_read);
    }
    const std::optional<FolderLock> first = FolderLock::take(documents);
    ASSERT_TRUE(first && first->holds()) << kind;
    EXPECT_FALSE(FolderLock::take(documents)) << kind;
  }
  EXPECT_FALSE(fs::exists(elsewhere));
}

// The game then runs as it would without one; it cannot save there either.
TEST(FolderLock, DocumentsThatAreAFileHoldNothing) {
  const test::TempFolder folder;
  const std::string documents = folder.path() + "/file";
  std::ofstream(documents) << "in the way";
  const std::optional<FolderLock> lock = FolderLock::take(documents);
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->holds());
}

// A save takes a lock of its own on the same folder while it writes.
TEST(FolderLock, DoesNotHoldUpTheSavesOfItsOwnGame) {
  const test::TempFolder folder;
  const std::optional<FolderLock> lock = FolderLock::take(folder.folders().documents);
  ASSERT_TRUE(lock && lock->holds());
  // Kept by the writer, which never returns if the save waits for the lock.
  auto saved = std::make_shared<std::promise<bool>>();
  std::future<bool> done = saved->get_future();
  std::thread([saved, files = std::make_shared<Files>(folder.folders())] {
    saved->set_value(files->write("profile1.json", Directory::documents, "{}"));
  }).detach();
  ASSERT_EQ(done.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(done.get());
}

// Such as the browser, which may go on long after the game has ended.
TEST(FolderLock, AProgramStartedWhileItIsHeldDoesNotKeepIt) {
  const test::TempFolder folder;
  std::optional<FolderLock> first = FolderLock::take(folder.path());
  ASSERT_TRUE(first && first->holds());
  const test::Background browser("sleep 60");
  ASSERT_TRUE(browser.isRunning());
  first.reset();
  const std::optional<FolderLock> next = FolderLock::take(folder.path());
  EXPECT_TRUE(next && next->holds());
}

}  // namespace
}  // namespace bw
