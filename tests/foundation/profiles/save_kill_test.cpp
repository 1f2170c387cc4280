#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "foundation/profiles/profile_fixture.h"

namespace bw::test {
namespace {

constexpr int kKills = 200;
constexpr int kPlayers = 6;

// The number that a save wrote into a player's name.
int versionOf(const UserProfiles& profiles, int id) {
  const std::string name = profiles.name({.id = id});
  return name.starts_with("Saved ") ? std::stoi(name.substr(6)) : 0;
}

class KilledWhileSaving : public ProfileFixture {
 protected:
  // In a child process: loads the players and saves them again and again, each time with the next number in every
  // name, after telling the parent through `ready` that the saving has begun. It never returns.
  [[noreturn]] void saveForever(int ready) {
    UserProfiles& profiles = start();
    for (int version = versionOf(profiles, 1) + 1;; ++version) {
      for (int id = 1; id <= kPlayers; ++id) profiles.setName("Saved " + std::to_string(version), {.id = id});
      if (ready >= 0) {
        (void)!::write(ready, "!", 1);
        ::close(ready);
        ready = -1;
      }
      if (!profiles.saveProfiles()) ::_exit(2);
    }
  }

  bool draftIsLeft() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder.folders().documents)) {
      if (entry.path().extension() == ".tmp") return true;
    }
    return false;
  }
};

// However a save is cut short, every player loads whole, as the file was before that save or after it: never torn,
// never lost, and never older than it was found.
TEST_F(KilledWhileSaving, NoPlayerIsLostOrTorn) {
  UserProfiles& first = start();
  for (int id = 2; id <= kPlayers; ++id) ASSERT_TRUE(first.createNewProfile(id));
  ASSERT_TRUE(first.saveProfiles());
  store.reset();

  std::mt19937 random(7);
  std::array<int, kPlayers> before{};
  int cutMidFile = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      saveForever(pipe[1]);
    }
    ::close(pipe[1]);
    char byte = 0;
    ASSERT_EQ(::read(pipe[0], &byte, 1), 1) << "the child did not begin to save";
    ::close(pipe[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 4000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped saving by itself, status " << status;
    cutMidFile += draftIsLeft();

    const UserProfiles& profiles = start();
    for (int id = 1; id <= kPlayers; ++id) {
      ASSERT_TRUE(profiles.isAvailable(id)) << "player " << id << " is lost after kill " << kill;
      const int version = versionOf(profiles, id);
      EXPECT_GE(version, before[id - 1]) << "player " << id << " went back after kill " << kill;
      EXPECT_FALSE(files.exists(fileName(id) + ".damaged", Directory::documents)) << "after kill " << kill;
      before[id - 1] = version;
    }
    store.reset();
    if (HasFailure()) return;
  }
  // Else the kills fell between files only, and the test would prove less than it says.
  EXPECT_GT(cutMidFile, 0);
}

}  // namespace
}  // namespace bw::test
