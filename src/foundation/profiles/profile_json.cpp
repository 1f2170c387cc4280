/*
 * Reads a player's file into a Profile and writes one back as JSON. Reading is lenient: a member
 * that is missing or of the wrong type gives an empty or default value, and ProfileRules then fits
 * the values to the game. To tell whether anything had to be changed, decodeProfile encodes the
 * result again and compares it with the file. The small readers at the top pass references into
 * the parsed document, which must outlive them.
 */
#include "foundation/profiles/profile_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "foundation/profiles/profile_rules.h"

namespace bw {
namespace {

// Parsing and destroying a document cope with any depth, but copying and printing recurse. So nothing read from a
// file is ever copied, and only what is shallow is printed.
using Json = nlohmann::json;

// Sixteen nested lists pass isShallow, seventeen do not. The limit also bounds the recursion of
// isShallow itself.
constexpr int kMaxForeignDepth = 16;
constexpr int kIndent = 2;

// "bubbles" in hard mode is stored as "bubbles_h".
std::string modeKey(std::string_view field, Difficulty mode) {
  return std::string(field) + (mode == Difficulty::easy ? "_e" : "_h");
}

// Null when there is no such member, or `object` is none.
const Json& member(const Json& object, std::string_view key) {
  // Static because a reference to it is returned. As find on a non-object reports nothing found,
  // lookups can be nested without testing each level.
  static const Json absent;
  const auto found = object.find(key);
  return found == object.end() ? absent : *found;
}

// Empty for anything but a list.
const Json::array_t& items(const Json& list) {
  static const Json::array_t none;
  return list.is_array() ? list.get_ref<const Json::array_t&>() : none;
}

// Empty for anything but a text.
std::string_view textOf(const Json& value) {
  // The view points into the document and lasts no longer than that.
  return value.is_string() ? value.get_ref<const std::string&>() : std::string_view();
}

int saturate(double number) {
  // Casting a double beyond the range of int is undefined, so it is clamped first: 3000000000
  // becomes 2147483647.
  return static_cast<int>(std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int> wholeNumber(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // 3.0 counts as 3, while 3.5 gives nothing.
  if (number != std::floor(number)) return std::nullopt;
  return saturate(number);
}

bool isShallow(const Json& value, int depthLeft) {
  if (!value.is_structured()) return true;
  return depthLeft > 0 &&
         std::all_of(value.begin(), value.end(), [&](const Json& child) { return isShallow(child, depthLeft - 1); });
}

// Reading.

std::vector<CharacterId> readCharacters(const Json& list, const ProfileRules& rules) {
  std::vector<CharacterId> characters;
  for (const Json& item : items(list)) {
    // Unknown names are dropped. The list then differs from the one in the file, which makes
    // isUnrepaired report a repair.
    if (const auto id = rules.characterNamed(textOf(item))) characters.push_back(*id);
  }
  return characters;
}

std::vector<int> readProgressTable(const Json& list) {
  std::vector<int> table;
  // A bad item becomes 0 and is not skipped, so the later chapters keep their places.
  for (const Json& item : items(list)) table.push_back(wholeNumber(item).value_or(0));
  return table;
}

// A progress table that is too short was written before the game had all its present chapters.
int countAddedChapters(const Json& file, const ProfileRules& rules) {
  // Hard is asked first, and the first short table answers for both modes. If the rules have 6
  // chapters and the table 4, the result is 2; an absent table counts as length 0.
  for (const Difficulty mode : {Difficulty::hard, Difficulty::easy}) {
    const Json& table = member(file, modeKey("puzzleProgressTable", mode));
    const bool isShort = std::cmp_less(table.size(), rules.chapters(mode));
    if ((table.is_array() || table.is_null()) && isShort) return rules.chapters(mode) - static_cast<int>(table.size());
  }
  return 0;
}

// A level that is a number but not a whole one names no puzzle; like one out of range, it becomes the chapter's first.
PuzzleId readPuzzleId(const Json& record) {
  const auto chapter = wholeNumber(member(record, "chapter"));
  const Json& level = member(record, "level");
  if (!chapter || !level.is_number()) return {};
  return {*chapter, wholeNumber(level).value_or(0)};
}

BubbleEntry readBubble(const Json& list) {
  const Json::array_t& values = items(list);
  if (values.size() < 3) return {};
  BubbleEntry entry{.levelNum = wholeNumber(values[0]).value_or(0),
                    .row = wholeNumber(values[1]).value_or(0),
                    .column = wholeNumber(values[2]).value_or(0)};
  if (values.size() > 3) entry.bubbleType = validateBubbleKind(textOf(values[3]));
  // What lies beyond an entry's values is never read, however much of it there is.
  const std::size_t end = std::min(values.size(), BubbleEntry::kMaxValues);
  // A fourth value that names no bubble kind is itself foreign, so copying starts at 3 and keeps
  // it. A recognised one is already in bubbleType, and copying starts at 4.
  for (std::size_t i = entry.bubbleType ? 4 : 3; i < end; ++i) {
    // Kept as JSON text, which toJson parses again when the profile is written. A value nested too
    // deeply is replaced by null, because dump recurses.
    entry.foreignValues.push_back(isShallow(values[i], kMaxForeignDepth) ? values[i].dump() : "null");
  }
  return entry;
}

std::vector<BubbleList> readBubbleLists(const Json& chapters) {
  std::vector<BubbleList> lists;
  for (const Json& chapter : items(chapters)) {
    // Added even when the chapter is not a list, so that each list stays at its chapter's index.
    BubbleList& list = lists.emplace_back();
    for (const Json& entry : items(chapter)) list.push_back(readBubble(entry));
  }
  return lists;
}

ModeProgress readProgress(const Json& file, Difficulty mode, const ProfileRules& rules) {
  ModeProgress progress;
  progress.puzzleProgressTable =
      rules.puzzleProgressTable(mode, readProgressTable(member(file, modeKey("puzzleProgressTable", mode))));
  if (const auto finished = wholeNumber(member(member(file, "chaptersUnlockedTable"), toString(mode)))) {
    progress.chaptersUnlocked = rules.chaptersUnlocked(mode, *finished, countAddedChapters(file, rules));
  }
  // Comes after the two steps above, because the rules are given the progress gathered so far.
  progress.puzzleLastPlayed =
      rules.puzzleLastPlayed(mode, progress, readPuzzleId(member(file, modeKey("puzzleLastPlayed", mode))));
  progress.bubbles = rules.allBubbles(mode, readBubbleLists(member(file, modeKey("bubbles", mode))));
  return progress;
}

BubblesWonNum readTotals(const Json& record) {
  BubblesWonNum totals;
  for (const Currency currency : kCurrencies) {
    const Json& total = member(record, toString(currency));
    // Unlike wholeNumber this accepts fractions and cuts them off: 7.9 becomes 7.
    if (total.is_number()) totals[currency] = saturate(total.get<double>());
  }
  return totals;
}

Profile readPlayer(const Json& file, int id, const ProfileRules& rules) {
  Profile player = rules.newPlayer(id);
  // Only a JSON true counts; an absent member, a 1 or the text "true" leaves the player inactive.
  player.isActive = member(file, "isActive") == true;
  if (std::string name = ProfileRules::cutName(textOf(member(file, "name"))); !name.empty())
    player.name = std::move(name);
  player.gameDifficulty = parseDifficulty(textOf(member(file, "gameDifficulty"))).value_or(player.gameDifficulty);
  if (const Json& music = member(file, "musicEnabled"); music.is_boolean()) player.musicEnabled = music.get<bool>();
  player.charsUnlocked = rules.charsUnlocked(readCharacters(member(file, "charsUnlocked"), rules));
  player.playChar = rules.characterNamed(textOf(member(file, "playChar")));
  for (const Difficulty mode : kDifficulties) player.progress[mode] = readProgress(file, mode, rules);
  player.bubblesWonNum = ProfileRules::bubblesWonNum(readTotals(member(file, "bubblesWonNum")));
  return player;
}

// Writing.

Json toJson(const BubbleEntry& entry) {
  if (entry.isBlank()) return Json::array();
  Json values = Json::array({entry.levelNum, entry.row, entry.column});
  if (entry.bubbleType) values.push_back(toString(*entry.bubbleType));
  // parse would throw on text that is not JSON, so accept tests it first. The null put in its
  // place keeps the later values at their positions.
  for (const std::string& text : entry.foreignValues) values.push_back(Json::accept(text) ? Json::parse(text) : Json());
  return values;
}

template <typename T>
Json toJson(const std::vector<T>& list) {
  Json values = Json::array();
  // For the bubbles of a mode this calls the template again for each chapter, and the overload
  // above for each entry.
  for (const T& item : list) values.push_back(toJson(item));
  return values;
}

Json toJson(const Profile& player) {
  Json file{{"isAvailable", true},
            {"isActive", player.isActive},
            {"name", player.name},
            {"gameDifficulty", toString(player.gameDifficulty)},
            {"musicEnabled", player.musicEnabled},
            {"charsUnlocked", Json::array()}};
  for (const CharacterId id : player.charsUnlocked) file["charsUnlocked"].push_back(toString(id));
  // Left out when there is none, which is why isUnrepaired has to test this member separately.
  if (player.playChar) file["playChar"] = toString(*player.playChar);
  for (const Difficulty mode : kDifficulties) {
    const ModeProgress& progress = player.progress[mode];
    file[modeKey("puzzleProgressTable", mode)] = progress.puzzleProgressTable;
    file[modeKey("puzzleLastPlayed", mode)] = {{"chapter", progress.puzzleLastPlayed.chapter},
                                               {"level", progress.puzzleLastPlayed.level}};
    file["chaptersUnlockedTable"][toString(mode)] = progress.chaptersUnlocked;
    file[modeKey("bubbles", mode)] = toJson(progress.bubbles);
  }
  for (const Currency currency : kCurrencies)
    file["bubblesWonNum"][toString(currency)] = player.bubblesWonNum[currency];
  return file;
}

// Whether `file` has every member of `ours` with the same value. Other keys are no reason to rewrite a file, except
// among the currency totals.
bool holdsAllOf(const Json& file, const Json& ours) {
  for (const auto& field : ours.items()) {
    const Json& theirs = member(file, field.key());
    // Nested objects are compared member by member, so foreign keys inside them are tolerated. The
    // totals are compared whole, so an extra key there counts as a difference. The recursion
    // follows `ours`, and its depth does not depend on the file.
    const bool byMembers = field.value().is_object() && field.key() != "bubblesWonNum";
    if (byMembers ? !holdsAllOf(theirs, field.value()) : theirs != field.value()) return false;
  }
  return true;
}

bool isUnrepaired(const Json& file, const Profile& player) {
  // A character in the file that was not recognised leaves no member in `ours`, so the comparison
  // below would miss it.
  if (!player.playChar && !member(file, "playChar").is_null()) return false;
  Json ours = toJson(player);
  // The characters may come in any order.
  if (!std::ranges::is_permutation(items(member(file, "charsUnlocked")), items(ours["charsUnlocked"]))) return false;
  // Already compared without regard to order; holdsAllOf would insist on the same order.
  ours.erase("charsUnlocked");
  return holdsAllOf(file, ours);
}

}  // namespace

DecodedProfile decodeProfile(std::string_view text, int id, const ProfileRules& rules) {
  using State = DecodedProfile::State;
  const Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  const Json& isAvailable = member(file, "isAvailable");
  // Text that does not parse gives a discarded value without members, so it ends here as damaged,
  // like a file that lacks this flag.
  if (!isAvailable.is_boolean()) return {.state = State::damaged};
  if (isAvailable == false) {
    // No player but still active is the form that encodeHandover writes. It is reported as
    // repaired, with handsOver set.
    const bool handsOver = member(file, "isActive") == true;
    return {.state = handsOver ? State::repaired : State::intact, .handsOver = handsOver};
  }

  Profile player = readPlayer(file, id, rules);
  // Has to come before the next line, which moves the player away.
  const State state = isUnrepaired(file, player) ? State::intact : State::repaired;
  return {.state = state, .player = std::move(player)};
}

std::string encodeHandover() {
  return Json{{"isAvailable", false}, {"isActive", true}}.dump(kIndent) + "\n";
}

std::string encodeProfile(const std::optional<Profile>& player) {
  // Without a player only the one flag is written, which decodeProfile reads back as intact and
  // without a handover.
  const Json file = player ? toJson(*player) : Json{{"isAvailable", false}};
  // A name that is not UTF-8 must not cost the player the whole save.
  return file.dump(kIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + "\n";
}

}  // namespace bw
