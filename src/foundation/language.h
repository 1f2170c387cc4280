#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common/fonts.h"

namespace bw {

class Runtime;
class Settings;

// Each group has one file for each language.
enum class TextGroup { main, moreApps };

// A text with the numbers that its translator has given to make it fit.
struct TextEntry {
  std::string text;
  // The id; empty when no entry has it.
  std::string name;
  // Added to the font size.
  std::optional<double> custom1;
  // Means what the screen that shows the text says: an offset, a distance or a limit.
  std::optional<double> custom2;
  // The font-size offset of the more-apps texts.
  std::optional<double> sizeOff;
};

// The texts and fonts of the current language, which is "en_us" until loadLanguage.
class Language {
 public:
  Language(Runtime& runtime, const Settings& settings);

  // Without a known id the device's language is taken. One whose files are missing falls back to "en_us".
  void loadLanguage(std::string_view id = {});
  const std::string& getLanguage() const { return current_; }
  const FontsStyle& fontsStyle1() const { return fontsStyle1_; }

  // Reads the group's file on first use. An unknown id gives an empty text.
  TextEntry getString(std::string_view id, TextGroup group = TextGroup::main);
  void loadStringsOfGroup(TextGroup group = TextGroup::main);
  void unloadStringsOfGroup(TextGroup group = TextGroup::main) { cache_.erase(group); }

 private:
  std::string fileOf(TextGroup group) const;

  Runtime& runtime_;
  const Settings& settings_;
  std::string current_;
  FontsStyle fontsStyle1_;
  std::map<TextGroup, std::vector<TextEntry>> cache_;
};

}  // namespace bw
