/*
 * Checks the language files that ship with the game, both as data and as drawn text. Each file is
 * read twice, once by a plain XML pass that keeps what the game's reader would hide and once
 * through the game's own Language, and the two readings are compared. English is the reference:
 * the other languages must have the same ids and placeholders. Further tests lay the texts out in
 * the fonts used on screen, looking for missing glyphs and for line breaks that the script does
 * not allow. A new language needs an entry in the locale table before these tests can pass.
 */
#include <gmock/gmock.h>

#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "foundation/language.h"
#include "foundation/language_choice.h"
#include "foundation/settings.h"
#include "platform/device/device.h"
#include "platform/display/group.h"
#include "platform/display/text.h"
#include "platform/display/text_layout.h"
#include "support/runtime_fixture.h"

namespace bw::test {
namespace {

using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// A device locale for each language, and the one that the language is chosen for.
const std::map<std::string, std::string> kLocales{
    {"ch_si", "zh_CN"}, {"ch_tr", "zh_TW"},    {"da", "da_DK"}, {"de", "de_DE"}, {"en_us", "en_US"}, {"en_uk", "en_GB"},
    {"es", "es_ES"},    {"es_latin", "es_MX"}, {"fi", "fi_FI"}, {"fr", "fr_FR"}, {"hi", "hi_IN"},    {"in", "id_ID"},
    {"it", "it_IT"},    {"ja", "ja_JP"},       {"ko", "ko_KR"}, {"nb", "nb_NO"}, {"nl", "nl_NL"},    {"pl", "pl_PL"},
    {"pt", "pt_BR"},    {"ru", "ru_RU"},       {"sv", "sv_SE"}, {"th", "th_TH"}, {"ms", "ms_MY"}};

// What the screens ask for, the composed ids spelled out.
const std::vector<std::string> kAskedForMain{"parents",
                                             "get",
                                             "not enough credits",
                                             "grown-up",
                                             "press 1",
                                             "press 2",
                                             "press 3",
                                             "press 4",
                                             "press 5",
                                             "press 6",
                                             "press 7",
                                             "press 8",
                                             "press 9",
                                             "planet",
                                             "levels:easy",
                                             "levels:hard",
                                             "complete previous",
                                             "complete previous levels",
                                             "settings",
                                             "select levels",
                                             "easy word",
                                             "hard word",
                                             "num easy levels",
                                             "num hard levels",
                                             "music",
                                             "new",
                                             "delete round",
                                             "delete popup title1",
                                             "delete popup title2",
                                             "delete popup title3",
                                             "delete popup",
                                             "delete player",
                                             "cancel",
                                             "sound problems",
                                             "sound popup",
                                             "more info",
                                             "no internet",
                                             "internet required",
                                             "switch difficulty title",
                                             "switch difficulty text",
                                             "already open"};
const std::vector<std::string> kAskedForMoreApps{"more apps caps",     "watch video", "no internet b",
                                                 "write a review",     "review",      "more",
                                                 "try for free short", "more apps"};

struct RawEntry {
  std::string text;
  // Only the presence of an attribute is noted here, so one whose value does not parse can still
  // be told from one that is absent.
  std::set<std::string> numbers;  // the names of its number attributes
};
using RawFile = std::map<std::string, RawEntry>;

std::string fileOf(TextGroup group, const std::string& id) {
  // For en_us this gives texts/x_lang_en_us.xml, or moreApps/texts/x_more_lang_en_us.xml for the
  // other group.
  return (group == TextGroup::moreApps ? "moreApps/texts/x_more_lang_" : "texts/x_lang_") + id + ".xml";
}

// The placeholders that a text holds, in order.
std::vector<std::string> placeholdersOf(const std::string& text) {
  // Three forms count: #word#, [word] and {word}. The braces may also be empty, the other two may
  // not. The pattern is static so that it is compiled once and not for each text.
  static const std::regex kPlaceholder(R"(#\w+#|\[\w+\]|\{\w*\})");
  std::vector<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); match != std::sregex_iterator();
       ++match) {
    found.push_back(match->str());
  }
  return found;
}

// The parts of a title are joined in any order that the language needs, so they share their placeholders.
std::string sentenceOf(const std::string& id) {
  // For "delete popup title2" the five characters before the last are "title" and the last is a
  // digit, so the result is "delete popup title". The length test comes first because the
  // subtraction would wrap round on a shorter id.
  const bool isPart = id.size() > 6 && id.substr(id.size() - 6, 5) == "title" && std::isdigit(id.back());
  return isPart ? id.substr(0, id.size() - 1) : id;
}

class LanguageFiles : public ::testing::Test {
 protected:
  // Read apart from the game's reader, so that a repeated id or a lost attribute shows.
  RawFile raw(TextGroup group, const std::string& id) {
    const std::string file = fileOf(group, id);
    const std::string content = runtime.files().read(file, Directory::resource).value_or("");
    pugi::xml_document document;
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(document.load_buffer(content.data(), content.size())) << file;
    RawFile entries;
    for (const pugi::xml_node& element : document.document_element().children()) {
      // Comments between the entries are nodes too and carry no text id.
      if (element.type() != pugi::node_element) continue;
      const std::string name = element.attribute("name").value();
      RawEntry entry{.text = element.child_value()};
      for (const char* number : {"custom1", "custom2", "sizeOff"}) {
        if (element.attribute(number)) entry.numbers.insert(number);
      }
      // emplace keeps the first entry and returns false in second when the name is already there,
      // which is how a repeated id is noticed.
      EXPECT_TRUE(entries.emplace(name, entry).second) << file << " holds " << name << " twice";
    }
    return entries;
  }

  // The order of these members matters: the runtime is built from the folder's paths, and the
  // language from the runtime and the settings. They are destroyed in the reverse order.
  const Settings settings;
  TempFolder folder;
  Runtime runtime{{.folders = {BAKED_ASSETS, folder.folders().documents, folder.folders().temporary}}};
  Language language{runtime, settings};
};

// Whatever the device's locale, which here is English, and whatever fonts are installed.
TEST_F(LanguageFiles, ChineseCharactersTakeTheFormsOfTheGamesLanguage) {
  struct Case {
    const char* id;
    const char* text;
    const char* face;
  };
  // The same two characters are drawn differently in Chinese and Japanese fonts, so the face that
  // the layout picked is what tells the cases apart. English has no form of its own and takes the
  // simplified Chinese one; Korean is tried with Hangul.
  for (const Case& c : {Case{"ch_si", "星球", "Noto Sans CJK SC"}, Case{"ch_tr", "星球", "Noto Sans CJK TC"},
                        Case{"ja", "星球", "Noto Sans CJK JP"}, Case{"en_us", "星球", "Noto Sans CJK SC"},
                        Case{"ko", "행성", "Noto Sans CJK KR"}}) {
    language.loadLanguage(c.id);
    const Text& name = runtime.stage().add<Text>(TextDef{.text = c.text, .font = language.fontsStyle1().bold});
    EXPECT_THAT(name.layout()->families(), ::testing::ElementsAre(c.face)) << c.id;
  }
}

TEST_F(LanguageFiles, EachLanguageIsChosenForItsLocaleAndHasBothFiles) {
  const std::vector<std::string> ids = settings.getLanguages();
  // This stops the test if the two lists differ in length. An id without a locale would make at()
  // throw below.
  ASSERT_EQ(ids.size(), kLocales.size());
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    EXPECT_EQ(chooseLanguage({.locale = Locale::fromName(kLocales.at(id))}, ids), id);
    language.loadLanguage(id);
    // Loading falls back to another language when one of the two files is missing, so getting the
    // same id back shows that both are there.
    EXPECT_EQ(language.getLanguage(), id);
  }
}

TEST_F(LanguageFiles, EveryLanguageHasEveryTextWithItsPlaceholdersAndNumbers) {
  for (const TextGroup group : {TextGroup::main, TextGroup::moreApps}) {
    const RawFile english = raw(group, "en_us");
    // The ids that the screens use are looked up in English alone. The other languages are
    // compared with English below, so they are covered by that.
    for (const std::string& id : group == TextGroup::main ? kAskedForMain : kAskedForMoreApps) {
      EXPECT_TRUE(english.contains(id)) << id;
    }
    for (const std::string& lang : settings.getLanguages()) {
      language.loadLanguage(lang);
      const RawFile texts = raw(group, lang);
      // Both maps are filled side by side under the same sentence key. The ids come in sorted
      // order, so the parts title1, title2 and title3 add their placeholders in the same sequence
      // on both sides.
      std::map<std::string, std::vector<std::string>> placeholders;
      std::map<std::string, std::vector<std::string>> englishPlaceholders;
      for (const auto& [id, reference] : english) {
        SCOPED_TRACE(fileOf(group, lang) + ": " + id);
        const auto entry = texts.find(id);
        if (entry == texts.end()) {
          ADD_FAILURE() << "missing";
          // Skipping before either map is touched keeps a missing text to one failure, without a
          // second one about its placeholders.
          continue;
        }
        const TextEntry read = language.getString(id, group);
        EXPECT_THAT(read.text, Not(IsEmpty()));
        std::ranges::copy(placeholdersOf(read.text), std::back_inserter(placeholders[sentenceOf(id)]));
        std::ranges::copy(placeholdersOf(reference.text), std::back_inserter(englishPlaceholders[sentenceOf(id)]));
        for (const std::string& number : entry->second.numbers) {
          // The attribute is known to be in the file, so an empty value here means that the game's
          // reader could not make a number of it.
          const std::optional<double> value = number == "custom1"   ? read.custom1
                                              : number == "custom2" ? read.custom2
                                                                    : read.sizeOff;
          EXPECT_TRUE(value.has_value()) << number << " is not a number";
        }
      }
      for (const auto& [sentence, expected] : englishPlaceholders) {
        // The lists are compared whole, so a placeholder that is lost, doubled, misspelt or moved
        // past another one fails.
        EXPECT_EQ(placeholders[sentence], expected) << fileOf(group, lang) << ": " << sentence;
      }
      // The reverse check: an id that English lacks is most likely a misspelt or outdated one.
      for (const auto& [id, entry] : texts) EXPECT_TRUE(english.contains(id)) << lang << " has the unknown " << id;
    }
  }
}

// One text as one font draws it.
struct Drawn {
  std::string lang;
  std::string text;
  std::string font;
  // The faces that the layout really used, which may differ from the font asked for when that one
  // lacks a glyph.
  std::vector<std::string> families;
};

class DrawnTexts : public LanguageFiles {
 protected:
  // Every text of the language in each font that a screen may draw it in, wrapped as a screen would.
  std::vector<Drawn> drawAll(const std::string& lang, double width) {
    language.loadLanguage(lang);
    const FontsStyle& style = language.fontsStyle1();
    std::vector<Drawn> drawn;
    for (const TextGroup group : {TextGroup::main, TextGroup::moreApps}) {
      for (const auto& [id, entry] : raw(group, lang)) {
        const std::string text = language.getString(id, group).text;
        // The parent lock and the more-apps page draw in fonts of their own.
        for (const std::string& font : {style.bold, style.regular, std::string(kSystemFont), std::string("Arial")}) {
          const TextLayout layout(text, {.font = font, .fontSize = 50, .width = width, .locale = kLocales.at(lang)});
          // Checked here, so every caller gets the glyph check for each text and font and needs to
          // look only at the families.
          EXPECT_EQ(layout.unknownGlyphs(), 0) << lang << " in " << font << ": " << text;
          drawn.push_back({lang, text, font, layout.families()});
        }
      }
    }
    return drawn;
  }
};

TEST_F(DrawnTexts, EveryLetterHasAGlyphAndTheGamesFontDrawsTheLatinLanguages) {
  for (const std::string& lang : settings.getLanguages()) {
    for (const Drawn& drawn : drawAll(lang, 1000)) {
      // Languages whose style names another font are skipped here, as are the system font and
      // Arial; for those the glyph check in drawAll is the whole test. A Quicksand text that
      // borrows even one letter from another family fails.
      if (drawn.font.starts_with("Quicksand")) {
        EXPECT_THAT(drawn.families, Each(StartsWith("Quicksand"))) << lang << ": " << drawn.text;
      }
    }
  }
}

// Code points that may not begin a line, and ones that may not end it.
bool isThaiMark(char32_t c) {
  // These signs belong to the letter or word before them, so a line that began with one would tear
  // it off.
  return c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E45 && c <= 0x0E4E);
}
bool isThaiLeadingVowel(char32_t c) {
  // These vowels are written before the consonant they are spoken after, so they must stay on the
  // same line as what follows.
  return c >= 0x0E40 && c <= 0x0E44;
}
bool isClosingPunctuation(char32_t c) {
  // The last of these is the Japanese long vowel mark, which is no punctuation but also has to
  // stay with the sound it lengthens.
  return c == U'、' || c == U'。' || c == U'，' || c == U'！' || c == U'？' || c == U'」' || c == U'”' || c == U'ー';
}
bool isDevanagariMark(char32_t c) {
  // Vowel signs and other marks that attach to the consonant before them; the virama, U+094D, is
  // among them.
  return (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F);
}
bool isCyrillic(char32_t c) {
  return c >= 0x0400 && c <= 0x04FF;
}

// Expects valid UTF-8 that starts on a character boundary. Should the text end within a character,
// the inner loop stops at the last byte and nothing beyond it is read.
std::u32string decode(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For the bytes E6 98 9F it leaves 6, and the two steps below make 0x198 and then 0x661F,
    // which is 星.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

TEST_F(DrawnTexts, LongTextsBreakBetweenWordsAndClusters) {
  // A width of 500 at size 50 is narrow enough to force breaks. The list holds the languages whose
  // scripts have rules of their own, and the locale is passed along because the layout may need it
  // to break correctly.
  for (const std::string lang : {"ja", "ch_si", "ch_tr", "ko", "hi", "th", "ru"}) {
    language.loadLanguage(lang);
    for (const char* id : {"sound popup", "no internet", "switch difficulty text", "delete popup"}) {
      const std::string text = language.getString(id).text;
      const TextLayout layout(
          text, {.font = language.fontsStyle1().regular, .fontSize = 50, .width = 500, .locale = kLocales.at(lang)});
      const std::vector<int> starts = layout.lineStarts();
      // A text that fits on one line would leave the loop below with nothing to check.
      EXPECT_GE(starts.size(), 2U) << lang << ": " << id;
      // Starts at 1, since the first line begins with the text and not at a break.
      for (size_t line = 1; line < starts.size(); ++line) {
        // Line starts are byte offsets, so the text is cut as bytes first and decoded afterwards.
        const std::u32string before = decode(std::string_view(text).substr(0, starts[line]));
        const std::u32string after = decode(std::string_view(text).substr(starts[line]));
        // Fatal, because back() and front() on an empty string are undefined.
        ASSERT_FALSE(before.empty() || after.empty());
        const char32_t last = before.back();
        const char32_t first = after.front();
        // Twelve bytes are shown, which is four Chinese characters or six Cyrillic letters.
        SCOPED_TRACE(lang + " " + id + " breaks before: " + text.substr(starts[line], 12));
        EXPECT_FALSE(isThaiMark(first) || isThaiLeadingVowel(last));
        EXPECT_FALSE(isClosingPunctuation(first));
        EXPECT_FALSE(isDevanagariMark(first) || last == 0x094D);  // nor after a virama
        // A space before the break stays at the end of the upper part, so a break between two
        // words has a space as last and passes.
        EXPECT_FALSE(isCyrillic(last) && isCyrillic(first)) << "within a word";
      }
    }
  }
}

}  // namespace
}  // namespace bw::test
