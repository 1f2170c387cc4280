/*
 * Runs the profile store against real files in a temporary folder and checks both what it answers
 * and what it leaves on disk. A test typically starts the store, changes players or tampers with
 * their files, and starts it again as a new launch would. Loading is where damage is moved aside,
 * repairs are written back and the single active player is settled; saving writes what changed, in
 * an order that keeps some player flagged. Disk trouble is made with file size limits, folders,
 * links and pipes at the names the store uses.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "foundation/profiles/profile_fixture.h"

namespace bw::test {
namespace {

using Json = nlohmann::json;

// While it lives, writing a file fails after its first few bytes.
class FullDisk {
 public:
  // A write past the soft limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with "File too large" instead, and the store has to deal with that.
  explicit FullDisk(rlim_t room = 10) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // afterwards.
    const rlimit tiny{.rlim_cur = room, .rlim_max = oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    // The limit goes back before the handler does; the other way round, a write in between could
    // end the process.
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  void (*oldHandler_)(int);
  rlimit oldLimit_{};
};

class ProfileStore : public ProfileFixture {
 protected:
  // Taken once for each test, so that several files can be given exactly the same time.
  const std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now();
  void savedAt(int id, std::filesystem::file_time_type when) {
    std::filesystem::last_write_time(files.path(fileName(id), Directory::documents), when);
  }

  // Takes the indentation out of every file, so that a file written since can be told by having it back.
  void markFiles() {
    for (int id = 1; id <= 6; ++id) put(id, fileOf(id).dump());
  }

  // Relies on the store writing indented text. A file stays in the list until markFiles() runs
  // again, so successive checks add up. All six files must exist and parse, else fileOf() throws.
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
  // The characters are in the order of their numbers; as strings, "16" would come before "6".
  EXPECT_EQ(fileOf(1)["charsUnlocked"], Json({"6", "16", "22"}));
  for (int id = 2; id <= 6; ++id) EXPECT_EQ(fileOf(id), Json({{"isAvailable", false}}));

  markFiles();
  // This replaces the store that `profiles` refers to, so that reference must not be used from
  // here on.
  start();
  EXPECT_EQ(writtenSinceMark(), std::vector<int>());
}

TEST_F(ProfileStore, LoadingRewritesOnlyWhatItChanged) {
  start();
  Json player = fileOf(1);
  player["charsUnlocked"] = {"22", "6", "16"};
  // Neither an unknown member nor characters out of order count as a reason to rewrite: file 2 has
  // both and stays as it is.
  player["note"] = "not ours";
  put(1, R"({"isAvailable": false, "name": "Gone"})");
  put(2, player.dump());
  put(5, player.dump());
  player.update({{"isActive", false}, {"gameDifficulty", "medium"}});
  put(6, player.dump());
  markFiles();
  // Saved at one moment, nothing tells which was saved last.
  savedAt(2, now);
  savedAt(5, now);

  EXPECT_EQ(start().activeId(), 2);
  // File 5 loses its flag to player 2, and file 6 had a difficulty to repair. File 1 is an empty
  // slot with a leftover name, which is not worth a write.
  EXPECT_EQ(writtenSinceMark(), std::vector({5, 6}));
  EXPECT_EQ(fileOf(5)["isActive"], false);

  // Player 5 lost the flag in the start above and 6 never had it, so no flag is left once 2 is
  // gone.
  put(2, R"({"isAvailable": false})");
  EXPECT_EQ(start().activeId(), 5) << "with nobody flagged, the first player is the active one";
}

// A save that hands the active role on and is cut short leaves the players of before and after flagged, the new one
// saved last.
TEST_F(ProfileStore, OfTwoFlaggedPlayersTheOneSavedLastIsActive) {
  start();
  const Json active = fileOf(1);
  Json inactive = active;
  inactive["isActive"] = false;
  // Both directions are tried, so that neither the lower nor the higher number can win by its
  // place alone.
  for (const auto& [earlier, later] : std::map<int, int>{{2, 5}, {5, 2}}) {
    SCOPED_TRACE(later);
    put(1, inactive.dump());
    put(earlier, active.dump());
    put(later, active.dump());
    savedAt(1, now);
    savedAt(earlier, now);
    // One nanosecond is enough to decide, so the times must be compared at full precision.
    savedAt(later, now + std::chrono::nanoseconds(1));

    EXPECT_EQ(start().activeId(), later);
    EXPECT_EQ(fileOf(earlier)["isActive"], false);
    EXPECT_EQ(fileOf(later)["isActive"], true);
  }
}

TEST_F(ProfileStore, SavingSkipsWhatHasNotChangedUnlessToldOtherwise) {
  UserProfiles& profiles = start();
  // The new player takes slot 2 and becomes the active one, which is why activeOnly below is about
  // player 2.
  profiles.createNewProfile();
  profiles.saveProfiles();
  markFiles();

  // The same characters in another order are no change, nor is unlocking one that is already
  // there. Only player 1's music setting differs, and activeOnly leaves that for the next full
  // save.
  profiles.setCharsUnlocked({CharacterId{16}, CharacterId{22}, CharacterId{6}});
  profiles.setMusicEnabled(false, {.id = 1});
  profiles.addUnlockedCharacter(CharacterId{6});
  profiles.saveProfiles({.activeOnly = true});
  EXPECT_EQ(writtenSinceMark(), std::vector<int>());
  profiles.saveProfiles();
  EXPECT_EQ(writtenSinceMark(), std::vector({1}));
  // skipCheck writes the active player although nothing changed; 1 is still listed from the save
  // before.
  profiles.saveProfiles({.activeOnly = true, .skipCheck = true});
  EXPECT_EQ(writtenSinceMark(), std::vector({1, 2}));

  // A newly unlocked character reaches the file at once, without a call of saveProfiles().
  profiles.addUnlockedCharacter(CharacterId{9});
  EXPECT_EQ(fileOf(2)["charsUnlocked"], Json({"6", "9", "16", "22"}));
  // 24 characters less the four unlocked.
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
    // With no player left to load, slot 1 gets a new one and the other slots become empty.
    EXPECT_EQ(fileOf(id)["isAvailable"], id == 1);
  }
  // A missing file is an empty slot and not damage, so nothing is put aside for it.
  EXPECT_FALSE(files.exists(fileName(6) + ".damaged", Directory::documents));
}

// The first damage may hold the most of a player, so the last copy is the one that gives way.
TEST_F(ProfileStore, EachDamagedFileKeepsItsOwnCopy) {
  const std::string aside = fileName(1) + ".damaged";
  const std::vector<std::string> copies{aside, aside + ".2", aside + ".3", aside + ".4", aside + ".5"};
  for (int damage = 1; damage <= 6; ++damage) {
    put(1, "{broken " + std::to_string(damage));
    start();
  }
  for (int copy = 1; copy <= 4; ++copy) EXPECT_EQ(textOf(copies[copy - 1]), "{broken " + std::to_string(copy));
  // The fifth copy held "{broken 5" until the sixth damage replaced it.
  EXPECT_EQ(textOf(copies[4]), "{broken 6");
  EXPECT_FALSE(files.exists(aside + ".6", Directory::documents));
}

TEST_F(ProfileStore, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
  const std::string aside = fileName(1) + ".damaged";
  std::vector<std::string> obstacles;
  for (const std::string& name : {aside, aside + ".2", aside + ".3", aside + ".4", aside + ".5"}) {
    obstacles.push_back(files.path(name, Directory::documents));
    // A file cannot be renamed onto a folder, and with something inside, the folder cannot simply
    // be removed either. This blocks all five names for the copies.
    std::filesystem::create_directories(obstacles.back() + "/full");
  }
  put(1, "{broken");

  UserProfiles& profiles = start();
  // Saving tries the move again, and as long as it fails, reports failure and leaves the damaged
  // text where it is.
  EXPECT_FALSE(profiles.saveProfiles());
  EXPECT_EQ(textOf(fileName(1)), "{broken");

  std::filesystem::remove_all(obstacles.front());
  EXPECT_TRUE(profiles.saveProfiles());
  EXPECT_EQ(textOf(aside), "{broken");
}

// Only regular files are read, through a link too: a pipe would keep the start waiting for ever.
TEST_F(ProfileStore, AFileThatIsNoRegularFileIsADamagedSlot) {
  UserProfiles& first = start();
  first.createNewProfile(4);
  first.setName("Linked", {.id = 4});
  ASSERT_TRUE(first.saveProfiles());
  const std::string linked = folder.path() + "/linked.json";
  std::filesystem::rename(files.path(fileName(4), Directory::documents), linked);
  // Slot 4 becomes a link to a sound profile, which has to load like the file itself.
  std::filesystem::create_symlink(linked, files.path(fileName(4), Directory::documents));
  std::filesystem::remove(files.path(fileName(2), Directory::documents));
  ASSERT_EQ(::mkfifo(files.path(fileName(2), Directory::documents).c_str(), 0600), 0);
  std::filesystem::remove(files.path(fileName(3), Directory::documents));
  std::filesystem::create_directory(files.path(fileName(3), Directory::documents));
  std::filesystem::remove(files.path(fileName(5), Directory::documents));
  // Reading /dev/zero never reaches an end, so the kind of file has to be known before its content
  // is read.
  std::filesystem::create_symlink("/dev/zero", files.path(fileName(5), Directory::documents));

  const UserProfiles& profiles = start();
  EXPECT_EQ(profiles.name({.id = 4}), "Linked");
  for (const int id : {2, 3, 5}) {
    EXPECT_FALSE(profiles.isAvailable(id)) << id;
    EXPECT_TRUE(std::filesystem::is_regular_file(files.path(fileName(id), Directory::documents))) << id;
    EXPECT_EQ(fileOf(id), Json({{"isAvailable", false}})) << id;
    // symlink_status() looks at what was moved, which for slot 5 is the link and not the device
    // behind it.
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::symlink_status(files.path(fileName(id) + ".damaged", Directory::documents))))
        << id;
  }
}

// A link that leads nowhere, and a file longer than any profile, are damage too: the link itself is moved aside and
// what it leads to is left alone, unread. A long profile that the game could have written still loads.
TEST_F(ProfileStore, LinksThatLeadNowhereAndHugeFilesAreDamage) {
  namespace fs = std::filesystem;
  start();
  const auto at = [&](const std::string& name) { return files.path(name, Directory::documents); };
  const std::string huge = folder.path() + "/huge";
  std::ofstream(huge).close();
  // Only the length is set and no data is written, so on file systems with sparse files the 3 GiB
  // take next to no room.
  fs::resize_file(huge, std::uintmax_t{3} << 30);
  // Slot 2 leads to nothing, slot 3 to itself, and slot 4 to the huge file.
  const std::map<int, std::string> links{{2, folder.path() + "/nowhere"}, {3, at(fileName(3))}, {4, huge}};
  for (const auto& [id, target] : links) {
    fs::remove(at(fileName(id)));
    fs::create_symlink(target, at(fileName(id)));
  }
  Json longPlayer = fileOf(1);
  longPlayer.update({{"isActive", false}, {"name", "Long"}});
  // All 750,000 entries name the same cell, which makes the file long while the list shrinks to
  // one bubble on loading.
  longPlayer["bubbles_e"][0] = Json(std::vector<Json>(750'000, Json({1, 1, 1, "star"})));
  put(5, longPlayer.dump(2));
  ASSERT_GT(fs::file_size(at(fileName(5))), 10'000'000U);

  const UserProfiles& profiles = start();
  EXPECT_EQ(profiles.name({.id = 5}), "Long");
  for (const auto& [id, target] : links) {
    EXPECT_FALSE(profiles.isAvailable(id)) << id;
    EXPECT_EQ(fileOf(id), Json({{"isAvailable", false}})) << id;
    EXPECT_EQ(fs::read_symlink(at(fileName(id) + ".damaged")), target) << id;
  }
  EXPECT_EQ(fs::file_size(huge), std::uintmax_t{3} << 30);
}

// A folder at the last copy's name cannot be replaced; the newest damage takes the copy before it.
TEST_F(ProfileStore, AFolderAtTheLastDamagedCopyDoesNotStopTheSlot) {
  const std::string aside = fileName(1) + ".damaged";
  for (int copy = 1; copy <= 4; ++copy) {
    ASSERT_TRUE(files.write(copy == 1 ? aside : aside + "." + std::to_string(copy), Directory::documents, "old"));
  }
  std::filesystem::create_directories(files.path(aside + ".5", Directory::documents) + "/full");
  put(1, "{broken");

  UserProfiles& profiles = start();
  EXPECT_TRUE(profiles.saveProfiles());
  EXPECT_EQ(fileOf(1)["name"], "Player 1");
  EXPECT_EQ(textOf(aside + ".4"), "{broken");
  EXPECT_EQ(textOf(aside), "old");
}

// A draft that a kill left, or anything else under its name, never stops a save nor has it written through a link.
TEST_F(ProfileStore, WhateverStandsWhereTheDraftGoesIsRemoved) {
  const std::string outside = folder.path() + "/outside.txt";
  std::ofstream(outside) << "mine";
  std::filesystem::create_directories(folder.folders().documents);
  // The four slots cover a link to a file, a folder that is not empty, a link to a folder, and a
  // plain leftover file.
  const auto draft = [&](int id) { return files.path(fileName(id) + ".tmp", Directory::documents); };
  std::filesystem::create_symlink(outside, draft(1));
  std::filesystem::create_directories(draft(2) + "/inside");
  std::filesystem::create_symlink(folder.path(), draft(3));
  put(4, "{}");
  std::filesystem::copy_file(files.path(fileName(4), Directory::documents), draft(4));

  UserProfiles& profiles = start();
  profiles.createNewProfile(2);
  profiles.createNewProfile(3);
  EXPECT_TRUE(profiles.saveProfiles());
  for (int id = 1; id <= 4; ++id) {
    // exists() on the path alone would follow a link and could miss one that is still there.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft(id)))) << id;
  }
  EXPECT_EQ(fileOf(1)["name"], "Player 1");
  EXPECT_EQ(fileOf(3)["name"], "Player 3");
  std::ifstream kept(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
}

// The console's lines go to standard error, which the full disk would cut short here.
TEST_F(ProfileStore, AFailedWriteLosesNothingAndIsToldOnceAFile) {
  UserProfiles& profiles = start();
  const std::string before = textOf(fileName(1));
  profiles.createNewProfile(3);

  // The limit holds for the whole process, so it ends with the lambda, before any expectation has
  // a failure to print.
  const bool savedOnFullDisk = [&] {
    const FullDisk fullDisk;
    bool saved = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
      profiles.setName("Ann " + std::to_string(attempt), {.id = 1});
      // The save stands first because || would skip it once `saved` were true.
      saved = profiles.saveProfiles() || saved;
    }
    return saved;
  }();
  EXPECT_FALSE(savedOnFullDisk);
  EXPECT_EQ(textOf(fileName(1)), before);
  // The new active player's file is written first, and the old one's, which says that its player is active, waits
  // for it.
  EXPECT_THAT(log.errors(), ::testing::ElementsAre(::testing::EndsWith(files.path(fileName(3), Directory::documents) +
                                                                       ": File too large")));

  EXPECT_TRUE(profiles.saveProfiles());
  // The name from the last attempt was kept in memory through the failures and is saved once there
  // is room.
  EXPECT_EQ(start().name({.id = 1}), "Ann 2");
}

// The disk has room for the player of before, unflagged, and not for the chosen one, whose name is longer.
TEST_F(ProfileStore, ASwitchWhoseChosenPlayerCannotBeSavedLeavesThePlayerOfBeforeFlagged) {
  UserProfiles& profiles = start();
  profiles.createNewProfile(2);
  profiles.createNewProfile(3);
  profiles.setName(std::string(ProfileRules::kMaxNameBytes, 'A'), {.id = 3});
  ASSERT_TRUE(profiles.changeActiveProfile(2));
  ASSERT_TRUE(profiles.saveProfiles());
  const auto size = [&](int id) { return std::filesystem::file_size(files.path(fileName(id), Directory::documents)); };
  // "true" becomes "false", and the other way round.
  const std::uintmax_t before = size(2) + 1;
  // Both files are measured before the switch and changed by what it does to them: player 2 gains
  // a byte going to "false", player 3 loses one going to "true".
  const std::uintmax_t chosen = size(3) - 1;
  // The gap makes sure that the limit halfway between really has room for one file and not for the
  // other.
  ASSERT_GT(chosen, before + 2);

  ASSERT_TRUE(profiles.changeActiveProfile(3));
  {
    const FullDisk fullDisk((before + chosen) / 2);
    EXPECT_FALSE(profiles.saveProfiles());
  }
  // Writing player 2 first would have succeeded and left nobody flagged, so the chosen player's
  // file has to be on disk before the other gives up its flag.
  EXPECT_EQ(fileOf(2)["isActive"], true);
  EXPECT_EQ(start().activeId(), 2);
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
  // 0 and 7 are no slots, 3 is empty, and 6 is active already.
  for (const int id : {0, 3, 6, 7}) EXPECT_FALSE(profiles.changeActiveProfile(id));

  EXPECT_TRUE(profiles.changeActiveProfile(4));
  profiles.deleteProfile();
  // Of 1, 2, 5 and 6 the role passes to 2, the nearest below the deleted 4. Deleting 2 hands it to
  // 1, and deleting 1, with nobody below, to the first one left, 5.
  EXPECT_EQ(profiles.activeId(), 2);
  profiles.deleteProfile();
  profiles.deleteProfile();
  EXPECT_EQ(profiles.activeId(), 5);

  // The lowest free slot is used, here 1.
  profiles.createNewProfile();
  profiles.saveProfiles();
  EXPECT_EQ(start().activeId(), 1);
  EXPECT_FALSE(store->isAvailable(2));
  EXPECT_TRUE(store->isAvailable(5));
}

TEST_F(ProfileStore, WritesAreValidated) {
  UserProfiles& profiles = start();
  // Each letter takes three bytes, so 32 bytes hold ten of them and the rest is dropped.
  profiles.setName("ななななななななななな");
  profiles.setName("");
  EXPECT_EQ(profiles.name(), "なななななななななな");

  profiles.setPlayChar(CharacterId{3});
  profiles.setPlayChar(CharacterId{25});
  EXPECT_EQ(profiles.playChar(), CharacterId{3});

  profiles.setBubblesWonNum({.star = 4, .heart = 5});
  // A negative count becomes 0 and the other counts stay as they were.
  profiles.setBubblesWonNum(Currency::star, -1);
  EXPECT_EQ(profiles.bubblesWonNum(), BubblesWonNum({.heart = 5}));

  profiles.setName("Nobody", {.id = 2});
  EXPECT_FALSE(profiles.isAvailable(2));

  // By default nlohmann's dump() throws on text that is not UTF-8, so such a name must not stop
  // the save.
  profiles.setName("not \xff text");
  EXPECT_TRUE(profiles.saveProfiles());
  EXPECT_EQ(start().playChar(), CharacterId{3});
}

TEST_F(ProfileStore, NothingHappensBeforeLoading) {
  // A store of its own, because start() would load it.
  UserProfiles profiles(files, settings, log);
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
