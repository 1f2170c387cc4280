/*
 * Settles the current language, reads its texts from one XML file per group and finds them by id.
 * loadLanguage fixes the id first, because file names, fonts and text locale all derive from it.
 * The groups lie in a cache that getString fills on demand. The constructor reads no file and only
 * sets the default language's fonts.
 */
#include "foundation/language.h"

#include <array>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "foundation/common/lists.h"
#include "foundation/language_choice.h"
#include "foundation/settings.h"
#include "platform/runtime.h"

namespace bw {
namespace {

std::optional<double> numberOf(const pugi::xml_attribute& attribute) {
  std::string_view text = attribute.value();
  // from_chars takes a minus but no plus, so "+12" has its sign removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12px" and an absent attribute give nothing. from_chars
  // also accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Nothing when the content is not XML.
std::optional<std::vector<TextEntry>> parseEntries(const std::string& content) {
  pugi::xml_document document;
  if (!document.load_buffer(content.data(), content.size())) return std::nullopt;

  std::vector<TextEntry> entries;
  for (const pugi::xml_node& element : document.document_element()) {
    // The `text` attribute wins; without it the element's own content is the text.
    entries.push_back({.text = element.attribute("text").as_string(element.child_value()),
                       .name = element.attribute("name").value(),
                       .custom1 = numberOf(element.attribute("custom1")),
                       .custom2 = numberOf(element.attribute("custom2")),
                       .sizeOff = numberOf(element.attribute("sizeOff"))});
  }
  return entries;
}

// The locale that the language's texts, and the players' names among them, are shaped in, whatever the device's is.
// It picks the regional forms of Chinese characters: a Chinese name in a game shown in English takes the simplified
// ones. Most ids are language codes already.
std::string textLocaleOf(std::string_view id) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kOthers{{{"ch_si", "zh_CN"},
                                                                                  {"ch_tr", "zh_TW"},
                                                                                  {"en_us", "en_US"},
                                                                                  {"en_uk", "en_GB"},
                                                                                  {"es_latin", "es_419"},
                                                                                  {"in", "id"}}};
  // "en_uk" becomes "en_GB", while an id outside the table, such as "de", is returned as it is.
  for (const auto& [game, locale] : kOthers) {
    if (id == game) return std::string(locale);
  }
  return std::string(id);
}

}  // namespace

Language::Language(Runtime& runtime, const Settings& settings)
    : runtime_(runtime), settings_(settings), current_(kDefaultLanguage) {
  fontsStyle1_.setFonts(current_);
}

void Language::loadLanguage(std::string_view id) {
  const std::vector<std::string> languages = settings_.getLanguages();
  current_ = existsInTable(languages, id) ? std::string(id) : chooseLanguage(runtime_.device().info(), languages);

  const auto hasFile = [this](TextGroup group) { return runtime_.files().exists(fileOf(group), Directory::resource); };
  // fileOf builds its names from current_, so this test has to follow the assignment. One missing
  // file of the two is enough for the fallback, which keeps both groups in the same language.
  if (!hasFile(TextGroup::main) || !hasFile(TextGroup::moreApps)) current_ = kDefaultLanguage;

  // The cache is keyed by group alone, so texts left from the previous language would be taken for
  // the new one's.
  cache_.clear();
  loadStringsOfGroup(TextGroup::main);
  fontsStyle1_.setFonts(current_);
  runtime_.setTextLocale(textLocaleOf(current_));
}

TextEntry Language::getString(std::string_view id, TextGroup group) {
  // An element without a name has an empty one, which an empty id would otherwise match.
  if (id.empty()) return {};
  loadStringsOfGroup(group);
  for (const TextEntry& entry : cache_[group]) {
    // Of entries with the same name the first wins. The caller gets a copy, which stays valid when
    // the group is unloaded.
    if (entry.name == id) return entry;
  }
  return {};
}

void Language::loadStringsOfGroup(TextGroup group) {
  if (cache_.contains(group)) return;
  const std::string file = fileOf(group);
  auto entries = parseEntries(runtime_.files().read(file, Directory::resource).value_or(""));
  if (!entries) runtime_.log().missingAsset(file);
  // A file that cannot be read or parsed is cached as an empty list, so it is logged once and not
  // read again at each lookup.
  cache_[group] = std::move(entries).value_or(std::vector<TextEntry>());
}

std::string Language::fileOf(TextGroup group) const {
  return (group == TextGroup::moreApps ? "moreApps/texts/x_more_lang_" : "texts/x_lang_") + current_ + ".xml";
}

}  // namespace bw
