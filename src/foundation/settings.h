#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/types/bubble_kind.h"
#include "foundation/types/character_id.h"
#include "foundation/types/difficulty.h"

namespace bw {

enum class Store;

// When a chapter's bubbles come back, once every chapter of the mode is finished.
struct RefillRule {
  bool always = false;           // On every visit.
  double collectedShare = 0.87;  // Otherwise as soon as this share of them has been collected.
};

// Gives those of `order` that the character table knows, each once, and at least `minimum` ids.
using CharacterValidator = std::function<std::vector<CharacterId>(const std::vector<CharacterId>& order, int minimum)>;

// The build's switches and defaults. A new object holds the release values; the entry point completes it with
// loadDefaults, and from then on only the more-apps value changes.
class Settings {
 public:
  static constexpr std::string_view displayName = "Bramblewick";
  static constexpr std::string_view version = "1.3";
  static constexpr std::string_view packageId = "org.bramblewick.bramblewick";
  static constexpr int maxRows = 7;
  static constexpr int maxColumns = 9;

  Settings();

  // Settles what depends on the store that the build is for, and on the character table.
  void loadDefaults(Store store, const CharacterValidator& validateCharacters);

  Difficulty getDifficultyMode() const { return Difficulty::easy; }
  bool getMusicEnabled() const { return true; }
  int getMaxNumProfiles() const { return 6; }

  BubbleKind getEmptyBubbleType() const { return BubbleKind::e; }
  std::span<const BubbleType> getBubbleTypes() const { return kBubbleTypes; }

  // The order of the selection grid.
  const std::vector<CharacterId>& getCharIdsInOrder() const { return charIdsInOrder_; }
  bool getCharIdIsUnlockedDefault(CharacterId id) const;

  std::vector<std::string> getLanguages() const;

  // Whether a fetched list of the maker's apps has been cached in this run.
  bool getRemoteDataStoredLocally() const { return remoteDataStoredLocally_; }
  void setRemoteDataStoredLocally(bool stored) { remoteDataStoredLocally_ = stored; }

  // The address of `path` ("/a/b") on the maker's server; empty when there is no server.
  std::string serverUrl(std::string_view path) const;

  // The maker's web server, as in "https://example.org". With none, the game never makes a connection.
  std::string serverAddress;

  bool externalLinksAllowed = true;
  std::string appLocalName = "bramblewick";
  bool showMoreApps = true;
  std::string moreAppsIconScenes = "navHome";
  bool loadMoreAppsFromServer = true;
  bool singleXmlTexts = true;
  RefillRule refillCurrenciesOnSecondRound;
  std::string drawMode = "normal";
  bool showSplash = true;
  bool loadFromFile = true;
  bool parentsGate = true;
  bool displayEmptyBubblesInMenu = false;
  bool printsEnabled = false;

  // Player names that act as codes when the settings scene closes.
  std::string unlockCode = "lumbrask5093";
  std::string unlockPrefix = "lumbrask";
  std::string beRichCode = "plumzy704219";

 private:
  std::vector<CharacterId> charIdsInOrder_;
  bool remoteDataStoredLocally_ = false;
};

}  // namespace bw
