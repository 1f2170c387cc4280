/*
 * Turns a player's name that equals a configured code into progress or currency for that player.
 * The full codes are compared first, and then a name built from a prefix, a difficulty and a
 * chapter is taken apart, unless all levels are unlocked already.
 */
#include "navigation/scenes/settings/name_codes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/profiles/user_profiles.h"
#include "foundation/settings.h"
#include "level/play/chapter_index.h"

namespace bw {
namespace {

// A floor and not a gift: a balance of 200 rises to 1000, while 1500 stays.
constexpr int kRichAtLeast = 1000;

struct PartialCode {
  int chapter = 0;
  Difficulty mode = Difficulty::easy;
};

// The prefix, "-e-" or "-h-", "ch" and a single digit from 1 to that difficulty's number of chapters.
std::optional<PartialCode> readPrefixCode(const std::string& name, const std::string& prefix,
                                          const ChapterIndex& chapters) {
  // The six characters after the prefix are those of "-h-ch3". An empty prefix is refused, since
  // "-h-ch3" alone would otherwise be a code.
  if (prefix.empty() || name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return std::nullopt;
  const std::string rest = name.substr(prefix.size());
  std::optional<Difficulty> mode;
  if (rest.starts_with("-e-")) mode = Difficulty::easy;
  if (rest.starts_with("-h-")) mode = Difficulty::hard;
  if (!mode || rest.compare(3, 2, "ch") != 0) return std::nullopt;
  // In "-h-ch3" index 5 holds '3', which gives chapter 3 of the hard mode.
  const char digit = rest[5];
  if (digit < '1' || digit > '9') return std::nullopt;
  const int chapter = digit - '0';
  if (chapter > chapters.getTotalChapters(*mode)) return std::nullopt;
  return PartialCode{chapter, *mode};
}

}  // namespace

void applyNameCodes(UserProfiles& profiles, const Settings& settings, const ChapterIndex& chapters) {
  const std::string name = profiles.name();
  // An empty code counts as switched off, so an empty name cannot match it.
  if (!settings.unlockCode.empty() && name == settings.unlockCode && !profiles.getAllLevelsUnlocked()) {
    profiles.forceFullProgress();
  } else if (!settings.beRichCode.empty() && name == settings.beRichCode) {
    for (const Currency currency : {Currency::star, Currency::heart}) {
      profiles.setBubblesWonNum(currency, std::max(profiles.bubblesWonNum(currency), kRichAtLeast));
    }
  }

  if (profiles.getAllLevelsUnlocked()) return;
  if (const std::optional<PartialCode> code = readPrefixCode(name, settings.unlockPrefix, chapters)) {
    profiles.forcePartialProgress(code->chapter, code->mode);
  }
}

}  // namespace bw
