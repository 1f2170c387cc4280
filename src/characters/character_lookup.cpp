// Finding characters in the table by id.
#include <algorithm>
#include <array>

#include "characters/character_config.h"
#include "platform/core/log.h"

namespace bw {
namespace {

// Must be in the table, since `at` throws for a key that is missing.
constexpr CharacterId kStandIn{1};
constexpr std::array kDefaultCharacters{CharacterId{22}, CharacterId{16}, CharacterId{6}};

bool holds(const std::vector<CharacterId>& ids, CharacterId id) {
  return std::ranges::find(ids, id) != ids.end();
}

// The characters that a new player owns, then the others by number.
std::vector<CharacterId> defaultList(std::size_t count) {
  std::vector<CharacterId> ids(kDefaultCharacters.begin(), kDefaultCharacters.end());
  for (const auto& entry : characterSetup()) {
    if (!holds(ids, entry.first)) ids.push_back(entry.first);
  }
  // The list holds each table entry by now, so for a count no larger than the table this only cuts
  // and never pads with empty ids. A count of 2 leaves 22 and 16.
  ids.resize(count);
  return ids;
}

}  // namespace

CharacterConfig getConfigFor(std::optional<CharacterId> id, Log& log) {
  if (id && characterSetup().contains(*id)) return {*id, characterSetup().at(*id)};
  log.console("ERROR: in characterConfig.getConfigFor, id ", (id ? toString(*id) : "nil"),
              " does not exist in characterSetup.");
  return {kStandIn, characterSetup().at(kStandIn)};
}

std::vector<CharacterId> validateCharacters(const std::vector<CharacterId>& ids, int minimum, Log& log) {
  std::vector<CharacterId> valid;
  for (const CharacterId id : ids) {
    // Asked first, so a repeated valid id is logged as a duplicate, while a repeated unknown one
    // is logged as missing both times.
    if (holds(valid, id)) {
      log.console("ERROR: id ", toString(id), " is duplicate.");
    } else if (!characterSetup().contains(id)) {
      log.console("ERROR: id ", toString(id), " does not exist in characterConfig.characterSetup");
    } else {
      valid.push_back(id);
    }
  }
  // A negative minimum becomes 0, and one above the table's size is cut to it, so that
  // `defaultList` can supply enough.
  const std::size_t lowerBound = std::min<std::size_t>(std::max(minimum, 0), characterSetup().size());
  if (valid.size() >= lowerBound) return valid;
  log.console(
      "ERROR: The list passed in characterConfig.validateCharacters is shorter than allowed. A default one will be "
      "returned.");
  // The valid ids gathered above are dropped, not topped up.
  return defaultList(lowerBound);
}

}  // namespace bw
