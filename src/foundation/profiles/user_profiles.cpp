#include "foundation/profiles/user_profiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "foundation/profiles/profile_json.h"
#include "foundation/settings.h"
#include "platform/core/log.h"
#include "platform/device/files.h"

namespace bw {
namespace {

// Each damage of a slot keeps its own copy, up to this many; beyond them the newest replaces the last.
constexpr int kDamagedCopies = 5;
// Far beyond any profile that the game writes: one with 750,000 bubbles is about 14 MB. A longer file is no
// profile, and left unread, as a link to a huge file would otherwise cost the memory and the time of every start.
constexpr std::size_t kMaxProfileBytes = 64 * 1024 * 1024;

std::string fileNameOf(int id) {
  return "profile" + std::to_string(id) + ".json";
}

// The order in which characters were unlocked is not kept, and is no change.
std::optional<Profile> withSortedCharacters(std::optional<Profile> player) {
  if (player) std::ranges::sort(player->charsUnlocked);
  return player;
}

}  // namespace

UserProfiles::UserProfiles(const Files& files, const Settings& settings, Log& log)
    : files_(files), settings_(settings), log_(log), rules_(settings) {}

void UserProfiles::loadProfiles(ChapterTotals totals) {
  rules_ = ProfileRules(settings_, std::move(totals));
  slots_.assign(settings_.getMaxNumProfiles(), {});
  for (int id = 1; isSlot(id); ++id) loadSlot(id);
  ensureOneActivePlayer();
  saveProfiles();
}

void UserProfiles::loadSlot(int id) {
  using Found = FileRead::Found;
  Slot& slot = slots_[id - 1];
  const FileRead file = files_.readUpTo(fileNameOf(id), Directory::documents, kMaxProfileBytes);
  switch (file.found) {
    case Found::nothing: return;
    case Found::notAFile:
    case Found::tooLarge: slot.holdsDamagedFile = true; return;
    case Found::unreadable:
      // Rights or a disk that fail now may not fail next time, so the file is neither moved nor written over.
      slot.unreadable = true;
      slot.failureTold = true;
      log_.console("WARNING: in userProfiles/loadProfiles player ", id, " cannot be read from ",
                   files_.path(fileNameOf(id), Directory::documents), ": ", file.why.message());
      return;
    case Found::content: break;
  }
  const DecodedProfile decoded = decodeProfile(file.content, id, rules_);
  slot = {.player = decoded.player,
          .saved = withSortedCharacters(decoded.player),
          .savedIsKnown = decoded.state == DecodedProfile::State::intact,
          .holdsDamagedFile = decoded.state == DecodedProfile::State::damaged,
          .handsOver = decoded.handsOver,
          .savedAt = file.modified};
}

void UserProfiles::ensureOneActivePlayer() {
  const std::vector<int> used = usedIds();
  if (used.empty()) {
    // In the first slot that can be saved; where none can, the player plays unsaved in slot 1.
    int first = 1;
    while (isSlot(first) && slots_[first - 1].unreadable) ++first;
    createNewProfile(isSlot(first) ? first : 1);
  } else if (activeId()) {
    activate(lastSavedActive());
  } else {
    // A deletion of the active player cut short: its successor is the player that the deletion made active.
    const auto deleted = std::ranges::find_if(slots_, &Slot::handsOver);
    activate(deleted == slots_.end() ? used.front() : successorOf(static_cast<int>(deleted - slots_.begin()) + 1));
  }
}

// The nearest player below, else the nearest above.
int UserProfiles::successorOf(int freed) const {
  const std::vector<int> used = usedIds();
  const auto above = std::ranges::upper_bound(used, freed);
  return above == used.begin() ? *above : *std::prev(above);
}

// Of several players flagged active, the one whose file was saved last: a save that changed the active player and
// was cut short has flagged the new one and not yet cleared the old one. Where the times tell nothing, the first.
int UserProfiles::lastSavedActive() const {
  int last = *activeId();
  for (const int id : usedIds()) {
    const Slot& slot = slots_[id - 1];
    if (slot.player->isActive && slot.savedAt > slots_[last - 1].savedAt) last = id;
  }
  return last;
}

bool UserProfiles::saveProfiles(SaveOptions options) {
  if (!options.activeOnly) writeHandovers();
  // The active player's file goes first, so that a save cut short never leaves nobody flagged: only the player of
  // before and the new one, of which loading keeps the one saved last.
  const std::optional<int> active = activeId();
  const bool activeSaved = !active || saveSlot(*active, options.skipCheck);
  if (options.activeOnly) return activeSaved;
  bool allSaved = activeSaved;
  for (int id = 1; isSlot(id); ++id) {
    if (id == active) continue;
    // Nor is a file that flags its player cleared before the active player's own file says so, or neither would be
    // flagged. It is saved with the next save that gets that far.
    if (!activeSaved && isFlaggedOnDisk(id)) {
      allSaved = false;
    } else if (!saveSlot(id, options.skipCheck)) {
      allSaved = false;
    }
  }
  return allSaved;
}

bool UserProfiles::isFlaggedOnDisk(int id) const {
  const Slot& slot = slots_[id - 1];
  return slot.savedIsKnown && slot.saved && slot.saved->isActive;
}

bool UserProfiles::saveSlot(int id, bool skipCheck) {
  Slot& slot = slots_[id - 1];
  std::optional<Profile> sorted = withSortedCharacters(slot.player);
  // Its file was there but could not be read; what it holds must outlive this run.
  if (slot.unreadable) return !slot.player;
  if (!skipCheck && slot.savedIsKnown && slot.saved == sorted) return true;

  // Somebody may yet rescue a player from a damaged file, so it is never written over.
  const std::string fileName = fileNameOf(id);
  if (slot.holdsDamagedFile && !moveAsideDamaged(fileName)) {
    tellFailure(id, std::strerror(errno));
    return false;
  }
  slot.holdsDamagedFile = false;

  if (const std::error_code failure = files_.tryWrite(fileName, Directory::documents, encodeProfile(sorted))) {
    tellFailure(id, failure.message());
    return false;
  }
  slot.player = sorted;
  slot.saved = std::move(sorted);
  slot.savedIsKnown = true;
  slot.handsOver = false;
  return true;
}

// A deleted active player's file says first that its slot is free and hands the active role on, and only then does
// the new active player's file say that it is active: a kill in between leaves the successor to be found at the next
// start, and never a slot of the deletion and a slot flagged by it at once. Its slot's own save then clears the flag.
void UserProfiles::writeHandovers() {
  for (int id = 1; isSlot(id); ++id) {
    Slot& slot = slots_[id - 1];
    // A file known to be free already holds no player to be taken for the active one.
    if (!slot.handsOver || slot.unreadable || (slot.savedIsKnown && !slot.saved)) continue;
    if (files_.tryWrite(fileNameOf(id), Directory::documents, encodeHandover())) continue;
    slot.saved.reset();
    slot.savedIsKnown = false;
  }
}

// "profile1.json.damaged", then "profile1.json.damaged.2" and on. A link is moved itself, never what it leads to.
bool UserProfiles::moveAsideDamaged(const std::string& fileName) const {
  const auto copyName = [&](int copy) {
    return copy == 1 ? fileName + ".damaged" : fileName + ".damaged." + std::to_string(copy);
  };
  for (int copy = 1; copy <= kDamagedCopies; ++copy) {
    if (files_.rename(fileName, copyName(copy), Directory::documents, false)) return true;
    // Gone meanwhile: there is nothing left to keep.
    if (errno == ENOENT) return true;
    if (errno != EEXIST) return false;
  }
  // Every name is taken. The newest damage replaces the last copy that is a file: a folder in the way cannot be
  // replaced, and must not stop the slot from being saved. The first copy, which may hold the most, always stays.
  for (int copy = kDamagedCopies; copy > 1; --copy) {
    if (files_.rename(fileName, copyName(copy), Directory::documents)) return true;
    if (errno == ENOENT) return true;
    if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST && errno != ENOTDIR) return false;
  }
  return false;
}

// Play goes on without the save, which the next one tries again; one line a slot is enough to say so.
void UserProfiles::tellFailure(int id, const std::string& why) {
  if (std::exchange(slots_[id - 1].failureTold, true)) return;
  log_.console("WARNING: in userProfiles/saveProfiles player ", id, " cannot be saved to ",
               files_.path(fileNameOf(id), Directory::documents), ": ", why);
}

bool UserProfiles::createNewProfile(std::optional<int> id) {
  int free = id.value_or(1);
  while (!id && isSlot(free) && (isAvailable(free) || slots_[free - 1].unreadable)) ++free;
  if (!isSlot(free) || isAvailable(free)) return false;
  slots_[free - 1].player = rules_.newPlayer(free);
  activate(free);
  return true;
}

bool UserProfiles::deleteProfile(std::optional<int> id) {
  if (!profile(id) || usedIds().size() == 1) return false;
  const int freed = id ? *id : *activeId();
  Slot& slot = slots_[freed - 1];
  slot.player.reset();
  if (!activeId()) {
    slot.handsOver = true;
    activate(successorOf(freed));
  }
  return true;
}

bool UserProfiles::changeActiveProfile(int id) {
  if (!isAvailable(id) || isActive(id)) return false;
  activate(id);
  return true;
}

void UserProfiles::activate(int id) {
  for (const int used : usedIds()) edit(used)->isActive = used == id;
}

std::optional<int> UserProfiles::activeId() const {
  const auto active =
      std::ranges::find_if(slots_, [](const Slot& slot) { return slot.player && slot.player->isActive; });
  if (active == slots_.end()) return std::nullopt;
  return static_cast<int>(active - slots_.begin()) + 1;
}

std::vector<int> UserProfiles::usedIds() const {
  std::vector<int> used;
  for (int id = 1; isSlot(id); ++id) {
    if (isAvailable(id)) used.push_back(id);
  }
  return used;
}

bool UserProfiles::isSlot(int id) const {
  return id >= 1 && std::cmp_less_equal(id, slots_.size());
}

const Profile* UserProfiles::profile(std::optional<int> id) const {
  if (!id) id = activeId();
  if (!id || !isSlot(*id)) return nullptr;
  const std::optional<Profile>& player = slots_[*id - 1].player;
  return player ? &*player : nullptr;
}

Profile* UserProfiles::edit(std::optional<int> id) {
  return const_cast<Profile*>(profile(id));
}

std::string UserProfiles::name(Whose whose) const {
  const Profile* player = profile(whose.id);
  return player ? player->name : "";
}

void UserProfiles::setName(std::string_view name, Whose whose) {
  Profile* player = edit(whose.id);
  std::string cut = ProfileRules::cutName(name);
  if (player && !cut.empty()) player->name = std::move(cut);
}

std::string UserProfiles::getDefaultProfileName(std::optional<int> id) const {
  if (!id) id = activeId();
  return ProfileRules::defaultName(id && isSlot(*id) ? id : std::nullopt);
}

Difficulty UserProfiles::gameDifficulty(Whose whose) const {
  const Profile* player = profile(whose.id);
  return player ? player->gameDifficulty : settings_.getDifficultyMode();
}

void UserProfiles::setGameDifficulty(Difficulty difficulty, Whose whose) {
  if (Profile* player = edit(whose.id)) player->gameDifficulty = difficulty;
}

bool UserProfiles::musicEnabled(Whose whose) const {
  const Profile* player = profile(whose.id);
  return player ? player->musicEnabled : settings_.getMusicEnabled();
}

void UserProfiles::setMusicEnabled(bool enabled, Whose whose) {
  if (Profile* player = edit(whose.id)) player->musicEnabled = enabled;
}

std::optional<CharacterId> UserProfiles::playChar(Whose whose) const {
  const Profile* player = profile(whose.id);
  return player ? player->playChar : std::nullopt;
}

void UserProfiles::setPlayChar(CharacterId character, Whose whose) {
  Profile* player = edit(whose.id);
  if (player && rules_.isCharacter(character)) player->playChar = character;
}

}  // namespace bw
