/*
 * Supplies the character order, the language list and server addresses. The constructor fills in
 * the built-in order, and loadDefaults then replaces it with the validated one, on which the
 * default unlocks depend.
 */
#include "foundation/settings.h"

#include <algorithm>
#include <array>

#include "platform/device/device.h"

namespace bw {
namespace {

constexpr std::array kCharacterOrder{22, 16, 6,  2,  10, 13, 7,  1,  12, 3,  15, 8,
                                     5,  11, 18, 21, 9,  24, 14, 17, 4,  23, 20, 19};
constexpr int kCharactersUnlockedByDefault = 3;

}  // namespace

Settings::Settings() : serverAddress(BRAMBLEWICK_SERVER) {
  for (const int number : kCharacterOrder) charIdsInOrder_.push_back(CharacterId{number});
}

void Settings::loadDefaults(Store store, const CharacterValidator& validateCharacters) {
  externalLinksAllowed = store != Store::samsung;
  charIdsInOrder_ = validateCharacters(charIdsInOrder_, kCharactersUnlockedByDefault);
}

// Position decides, not the number itself: in the built-in order 22, 16 and 6 are unlocked. An id
// outside the order is not.
bool Settings::getCharIdIsUnlockedDefault(CharacterId id) const {
  const auto found = std::ranges::find(charIdsInOrder_, id);
  return found != charIdsInOrder_.end() && found - charIdsInOrder_.begin() < kCharactersUnlockedByDefault;
}

std::vector<std::string> Settings::getLanguages() const {
  return {"ch_si", "ch_tr", "da", "de", "en_us", "en_uk", "es", "es_latin", "fi", "fr", "hi", "in",
          "it",    "ja",    "ko", "nb", "nl",    "pl",    "pt", "ru",       "sv", "th", "ms"};
}

std::string Settings::serverUrl(std::string_view path) const {
  if (serverAddress.empty()) return {};
  return serverAddress.substr(0, serverAddress.find_last_not_of('/') + 1) + std::string(path);
}

}  // namespace bw
