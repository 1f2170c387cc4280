/*
 * Turns POSIX locale names into language tags and tells web addresses from others, both by plain
 * text comparison.
 */
#include "platform/device/device.h"

#include <algorithm>
#include <cstdlib>

namespace bw {
namespace {

// Changes ASCII letters only, whatever the C locale is.
std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace

Locale Locale::fromName(std::string_view name) {
  // Drops the encoding, the modifier and later entries of a LANGUAGE list: "de_AT.UTF-8:en" leaves
  // "de_AT".
  name = name.substr(0, name.find_first_of(".@:"));
  if (name.empty() || name == "C" || name == "POSIX") return {};

  const size_t split = name.find('_');
  const std::string language = lowerCase(name.substr(0, split));
  const std::string region = split == std::string_view::npos ? "" : lowerCase(name.substr(split + 1));
  std::string tag = language;
  // "zh_TW" becomes "zh-hant-tw"; a bare "zh" becomes "zh-hans".
  if (language == "zh") tag += region == "tw" || region == "hk" || region == "mo" ? "-hant" : "-hans";
  if (!region.empty()) tag += "-" + region;
  return {.language = language, .identifier = std::string(name), .uiLanguage = tag};
}

Locale Locale::fromEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An empty variable counts as unset, but "C" ends the search with the defaults.
    if (const char* value = std::getenv(variable); value && *value) return fromName(value);
  }
  return {};
}

bool isWebAddress(std::string_view address) {
  const size_t split = address.find("://");
  if (split == std::string_view::npos || split + 3 == address.size()) return false;
  const std::string scheme = lowerCase(address.substr(0, split));
  // Unsigned, since UTF-8 bytes from 0x80 up could otherwise compare below ' ' and be refused.
  const bool hasControls = std::ranges::any_of(address, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
  return (scheme == "http" || scheme == "https") && !hasControls;
}

}  // namespace bw
