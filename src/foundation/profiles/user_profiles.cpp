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
  if (!files_.exists(fileNameOf(id), Directory::documents)) return;
  const std::string text = files_.read(fileNameOf(id), Directory::documents).value_or("");
  const DecodedProfile decoded = decodeProfile(text, id, rules_);
  slots_[id - 1] = {.player = decoded.player,
                    .saved = withSortedCharacters(decoded.player),
                    .savedIsKnown = decoded.state == DecodedProfile::State::intact,
                    .holdsDamagedFile = decoded.state == DecodedProfile::State::damaged};
}

void UserProfiles::ensureOneActivePlayer() {
  const std::vector<int> used = usedIds();
  if (used.empty()) {
    createNewProfile(1);
  } else {
    activate(activeId().value_or(used.front()));
  }
}

bool UserProfiles::saveProfiles(SaveOptions options) {
  bool allSaved = true;
  for (int id = 1; isSlot(id); ++id) {
    if (options.activeOnly && !isActive(id)) continue;
    if (!saveSlot(id, options.skipCheck)) allSaved = false;
  }
  return allSaved;
}

bool UserProfiles::saveSlot(int id, bool skipCheck) {
  Slot& slot = slots_[id - 1];
  std::optional<Profile> sorted = withSortedCharacters(slot.player);
  if (!skipCheck && slot.savedIsKnown && slot.saved == sorted) return true;

  // Somebody may yet rescue a player from a damaged file, so it is never written over.
  const std::string fileName = fileNameOf(id);
  if (slot.holdsDamagedFile && files_.exists(fileName, Directory::documents) && !moveAsideDamaged(fileName)) {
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
  return true;
}

// "profile1.json.damaged", then "profile1.json.damaged.2" and on.
bool UserProfiles::moveAsideDamaged(const std::string& fileName) const {
  const std::string aside = fileName + ".damaged";
  for (int copy = 1; copy <= kDamagedCopies; ++copy) {
    const std::string name = copy == 1 ? aside : aside + "." + std::to_string(copy);
    if (files_.rename(fileName, name, Directory::documents, copy == kDamagedCopies)) return true;
    if (errno != EEXIST) return false;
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
  while (!id && isAvailable(free)) ++free;
  if (!isSlot(free) || isAvailable(free)) return false;
  slots_[free - 1].player = rules_.newPlayer(free);
  activate(free);
  return true;
}

bool UserProfiles::deleteProfile(std::optional<int> id) {
  if (!profile(id) || usedIds().size() == 1) return false;
  const int freed = id ? *id : *activeId();
  slots_[freed - 1].player.reset();
  if (!activeId()) {
    const std::vector<int> used = usedIds();
    const auto above = std::ranges::upper_bound(used, freed);
    activate(above == used.begin() ? *above : *std::prev(above));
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
