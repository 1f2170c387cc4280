#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "foundation/profiles/profile_fixture.h"

namespace bw::test {
namespace {

using Json = nlohmann::json;

// While it lives, writing a file fails after its first few bytes.
class FullDisk {
 public:
  FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    const rlimit tiny{.rlim_cur = 10, .rlim_max = oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  void (*oldHandler_)(int);
  rlimit oldLimit_{};
};

class ProfileStore : public ProfileFixture {
 protected:
  // Takes the indentation out of every file, so that a file written since can be told by having it back.
  void markFiles() {
    for (int id = 1; id <= 6; ++id) put(id, fileOf(id).dump());
  }

  std::vector<int> writtenSinceMark() {
    std::vector<int> written;
    for (int id = 1; id <= 6; ++id) {
      if (textOf(fileName(id)) != fileOf(id).dump()) written.push_back(id);
    }
    return written;
  }
};

TEST_F(ProfileStore, TheFirstStartWritesSixFilesAndTheSecondNone) {
  const UserProfiles& profiles = start();
  EXPECT_EQ(profiles.activeId(), 1);
  EXPECT_EQ(fileOf(1)["name"], "Player 1");
  EXPECT_EQ(fileOf(1)["isActive"], true);
  EXPECT_EQ(fileOf(1)["charsUnlocked"], Json({"6", "16", "22"}));
  for (int id = 2; id <= 6; ++id) EXPECT_EQ(fileOf(id), Json({{"isAvailable", false}}));

  markFiles();
  start();
  EXPECT_EQ(writtenSinceMark(), std::vector<int>());
}

TEST_F(ProfileStore, LoadingRewritesOnlyWhatItChanged) {
  start();
  Json player = fileOf(1);
  player["charsUnlocked"] = {"22", "6", "16"};
  player["note"] = "not ours";
  put(1, R"({"isAvailable": false, "name": "Gone"})");
  put(2, player.dump());
  put(5, player.dump());
  player.update({{"isActive", false}, {"gameDifficulty", "medium"}});
  put(6, player.dump());
  markFiles();

  EXPECT_EQ(start().activeId(), 2);
  EXPECT_EQ(writtenSinceMark(), std::vector({5, 6}));
  EXPECT_EQ(fileOf(5)["isActive"], false);

  put(2, R"({"isAvailable": false})");
  EXPECT_EQ(start().activeId(), 5) << "with nobody flagged, the first player is the active one";
}

TEST_F(ProfileStore, SavingSkipsWhatHasNotChangedUnlessToldOtherwise) {
  UserProfiles& profiles = start();
  profiles.createNewProfile();
  profiles.saveProfiles();
  markFiles();

  profiles.setCharsUnlocked({CharacterId{16}, CharacterId{22}, CharacterId{6}});
  profiles.setMusicEnabled(false, {.id = 1});
  profiles.addUnlockedCharacter(CharacterId{6});
  profiles.saveProfiles({.activeOnly = true});
  EXPECT_EQ(writtenSinceMark(), std::vector<int>());
  profiles.saveProfiles();
  EXPECT_EQ(writtenSinceMark(), std::vector({1}));
  profiles.saveProfiles({.activeOnly = true, .skipCheck = true});
  EXPECT_EQ(writtenSinceMark(), std::vector({1, 2}));

  profiles.addUnlockedCharacter(CharacterId{9});
  EXPECT_EQ(fileOf(2)["charsUnlocked"], Json({"6", "9", "16", "22"}));
  EXPECT_EQ(profiles.getLockedCharactersNum(), 20);
}

TEST_F(ProfileStore, AFileThatIsNoProfileIsKeptAside) {
  const std::vector<std::string> texts{R"({"isAvailable": true, "name": "Ann)", "", "[1]", R"({"isAvailable": 1})",
                                       "\xff"};
  for (int id = 1; id <= 5; ++id) put(id, texts[id - 1]);

  const UserProfiles& profiles = start();
  EXPECT_EQ(profiles.name(), "Player 1");
  for (int id = 1; id <= 5; ++id) {
    EXPECT_EQ(textOf(fileName(id) + ".damaged"), texts[id - 1]);
    EXPECT_EQ(fileOf(id)["isAvailable"], id == 1);
  }
  EXPECT_FALSE(files.exists(fileName(6) + ".damaged", Directory::documents));
}

TEST_F(ProfileStore, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
  const std::string obstacle = files.path(fileName(1) + ".damaged", Directory::documents);
  std::filesystem::create_directories(obstacle);
  put(1, "{broken");

  UserProfiles& profiles = start();
  EXPECT_FALSE(profiles.saveProfiles());
  EXPECT_EQ(textOf(fileName(1)), "{broken");

  std::filesystem::remove(obstacle);
  EXPECT_TRUE(profiles.saveProfiles());
  EXPECT_EQ(textOf(fileName(1) + ".damaged"), "{broken");
}

TEST_F(ProfileStore, AFailedWriteLosesNothing) {
  UserProfiles& profiles = start();
  const std::string before = textOf(fileName(1));
  profiles.setName("Ann");

  const bool savedOnFullDisk = [&] {
    const FullDisk fullDisk;
    return profiles.saveProfiles();
  }();
  EXPECT_FALSE(savedOnFullDisk);
  EXPECT_EQ(textOf(fileName(1)), before);

  EXPECT_TRUE(profiles.saveProfiles());
  EXPECT_EQ(start().name(), "Ann");
}

TEST_F(ProfileStore, PlayersComeAndGoAndOneIsAlwaysActive) {
  UserProfiles& profiles = start();
  EXPECT_FALSE(profiles.deleteProfile());
  EXPECT_FALSE(profiles.createNewProfile(1));
  for (int id = 2; id <= 6; ++id) EXPECT_TRUE(profiles.createNewProfile());
  EXPECT_FALSE(profiles.createNewProfile());
  EXPECT_EQ(profiles.name(), "Player 6");

  EXPECT_TRUE(profiles.deleteProfile(3));
  EXPECT_EQ(profiles.activeId(), 6);
  for (const int id : {0, 3, 6, 7}) EXPECT_FALSE(profiles.changeActiveProfile(id));

  EXPECT_TRUE(profiles.changeActiveProfile(4));
  profiles.deleteProfile();
  EXPECT_EQ(profiles.activeId(), 2);
  profiles.deleteProfile();
  profiles.deleteProfile();
  EXPECT_EQ(profiles.activeId(), 5);

  profiles.createNewProfile();
  profiles.saveProfiles();
  EXPECT_EQ(start().activeId(), 1);
  EXPECT_FALSE(store->isAvailable(2));
  EXPECT_TRUE(store->isAvailable(5));
}

TEST_F(ProfileStore, WritesAreValidated) {
  UserProfiles& profiles = start();
  profiles.setName("ななななななななななな");
  profiles.setName("");
  EXPECT_EQ(profiles.name(), "なななななななななな");

  profiles.setPlayChar(CharacterId{3});
  profiles.setPlayChar(CharacterId{25});
  EXPECT_EQ(profiles.playChar(), CharacterId{3});

  profiles.setBubblesWonNum({.star = 4, .heart = 5});
  profiles.setBubblesWonNum(Currency::star, -1);
  EXPECT_EQ(profiles.bubblesWonNum(), BubblesWonNum({.heart = 5}));

  profiles.setName("Nobody", {.id = 2});
  EXPECT_FALSE(profiles.isAvailable(2));

  profiles.setName("not \xff text");
  EXPECT_TRUE(profiles.saveProfiles());
  EXPECT_EQ(start().playChar(), CharacterId{3});
}

TEST_F(ProfileStore, NothingHappensBeforeLoading) {
  UserProfiles profiles(files, settings);
  profiles.setPuzzleProgress({1, 1});
  profiles.setPuzzleLastPlayedToNext();
  profiles.addUnlockedCharacter(CharacterId{3});
  profiles.saveProfiles({.skipCheck = true});
  EXPECT_FALSE(profiles.createNewProfile());
  EXPECT_EQ(profiles.getDefaultProfileName(), "Player");
  EXPECT_FALSE(files.exists(fileName(1), Directory::documents));
}

}  // namespace
}  // namespace bw::test
