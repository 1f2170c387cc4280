/*
 * Translates the device's locale into one of the game's own language ids. The codes are first
 * brought to one spelling; then fromIdentifier on Android, or fromUiTag elsewhere, proposes a
 * regional and a plain id. chooseLanguage takes the first of the two that the game has.
 */
#include "foundation/language_choice.h"

#include "foundation/common/lists.h"
#include "platform/device/device.h"

namespace bw {
namespace {

// A regional variety is preferred to the plain language.
struct Candidates {
  std::string regional;
  std::string plain;
};

// Lets the tables below compare one spelling: with '_' as joiner, "en-GB" becomes "en_gb".
std::string canonical(std::string text, char joiner) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '-' || c == '_') c = joiner;
  }
  return text;
}

bool isNorwegian(const std::string& lang) {
  return lang == "nb" || lang == "nn" || lang == "no";
}

Candidates fromIdentifier(const std::string& lang, const std::string& ident) {
  if (ident == "es_us" || ident == "es_419") return {"es_latin", lang};
  if (ident == "en_gb") return {"en_uk", lang};
  if (ident == "zh_cn") return {"ch_si", lang};
  if (ident == "zh_tw") return {"ch_tr", lang};
  if (!ident.empty() && isNorwegian(lang)) return {"nb", "nb"};
  // "pt_br" with language "pt" is tried as "pt_br" and then as "pt".
  return {ident, lang};
}

Candidates fromUiTag(std::string lang, const std::string& ui) {
  // Traditional Chinese tags are treated as "zh" whatever the language code says, and so end at
  // "ch_tr" below.
  if (ui.starts_with("zh-hant-")) lang = "zh";
  if (lang == "id") return {ui, "in"};
  // "es-mx" asks for "es_latin" and then "es"; "es-es" keeps its own tag.
  if (lang == "es" && !ui.empty()) return {ui == "es-es" ? ui : "es_latin", lang};
  if (lang == "zh" && !ui.empty()) return {ui.find("hans") != std::string::npos ? "ch_si" : "ch_tr", lang};
  if (ui == "en-gb" || ui == "en-ie") return {"en_uk", lang};
  if (isNorwegian(lang)) return {"nb", "nb"};
  return {ui, lang};
}

}  // namespace

std::string chooseLanguage(const DeviceInfo& device, const std::vector<std::string>& languages) {
  const Locale& locale = device.locale;
  const std::string lang = canonical(locale.language, '_');
  const Candidates candidates = device.platform == OperatingSystem::android
                                    ? fromIdentifier(lang, canonical(locale.identifier, '_'))
                                    : fromUiTag(lang, canonical(locale.uiLanguage, '-'));
  if (existsInTable(languages, candidates.regional)) return candidates.regional;
  if (existsInTable(languages, candidates.plain)) return candidates.plain;
  return std::string(kDefaultLanguage);
}

}  // namespace bw
