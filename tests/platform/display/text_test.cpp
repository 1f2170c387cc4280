#include "platform/display/text.h"

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "platform/display/bitmap.h"
#include "platform/display/font_config.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

using ::testing::ElementsAre;

class TextTest : public test::RuntimeTest {
 protected:
  Text& make(TextDef def) { return stage.add<Text>(std::move(def)); }
  double widthOf(std::string text, std::string font = kSystemFont) {
    return make({.text = std::move(text), .font = std::move(font), .fontSize = 100}).width();
  }
};

TEST_F(TextTest, IsMeasuredAsSoonAsItChanges) {
  Text& text = make({.fontSize = 40});
  EXPECT_EQ(text.width(), 0);
  text.setText("Planet");
  const double width = text.width();
  EXPECT_GT(width, 80);
  text.setFontSize(80);
  EXPECT_NEAR(text.width(), 2 * width, 1);
}

TEST_F(TextTest, WrapsAndAlignsWithinItsWidth) {
  const double line = make({.text = "one"}).height();
  const Text& wrapped = make({.text = "one two three", .width = 100});
  EXPECT_EQ(wrapped.width(), 100);
  EXPECT_GE(wrapped.height(), 2 * line);
  EXPECT_LE(make({.text = "Unbreakablewordofgreatlength", .width = 100}).layout()->ink().xMax, 101);

  const auto inkOf = [this](TextAlign align) {
    return make({.text = "o", .width = 400, .align = align}).layout()->ink();
  };
  EXPECT_NEAR(inkOf(TextAlign::left).xMin, 0, 4);
  EXPECT_NEAR(inkOf(TextAlign::center).centre().x, 200, 4);
  EXPECT_NEAR(inkOf(TextAlign::right).xMax, 400, 4);
}

TEST_F(TextTest, EveryNamedFontIsItsOwn) {
  double lighter = 0;
  for (const char* font : {"Quicksand-Light", "Quicksand-Regular", "Quicksand-Medium", "Quicksand-Bold"}) {
    const double width = widthOf("Bramblewick", font);
    EXPECT_GT(width, lighter) << font;
    lighter = width;
  }
  EXPECT_GT(widthOf("Bramblewick", kSystemFontBold), widthOf("Bramblewick"));
  EXPECT_NE(widthOf("Bramblewick", "Quicksand-Regular"), widthOf("Bramblewick"));
}

// Set in the game's own fonts, whatever else is installed: emoji in colour, and Chinese characters in the forms of the
// locale that the text is shaped in.
TEST_F(TextTest, DrawsEmojiAndChineseInTheGamesOwnFonts) {
  const TextLayout emoji("Mia 🐸🌟", {.fontSize = 100});
  EXPECT_EQ(emoji.unknownGlyphs(), 0);
  EXPECT_THAT(emoji.families(), ElementsAre("Noto Sans", "Noto Color Emoji"));
  // In colours of their own, whatever the ink of the letters.
  EXPECT_TRUE(emoji.hasColourGlyphs());
  EXPECT_FALSE(TextLayout("Mia", {}).hasColourGlyphs());
  const Bitmap drawn = emoji.render(1, {0, 0}, static_cast<int>(emoji.ink().xMax) + 1,
                                    static_cast<int>(emoji.ink().yMax) + 1, {0.3, 0.3, 0.3});
  int mostColour = 0;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const std::uint8_t* pixel = drawn.at(x, y);
      mostColour =
          std::max(mostColour, std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]}));
    }
  }
  EXPECT_GT(mostColour, 100);
  for (const auto& [locale, face] : {std::pair{"zh_TW", "Noto Sans CJK TC"}, std::pair{"ja_JP", "Noto Sans CJK JP"},
                                     std::pair{"en_US", "Noto Sans CJK SC"}}) {
    EXPECT_THAT(TextLayout("星球", {.font = "Quicksand-Bold", .locale = locale}).families(), ElementsAre(face));
  }
}

TEST_F(TextTest, ShapesOtherScriptsAndTakesAnyBytesLiterally) {
  EXPECT_NEAR(widthOf("星球", "Quicksand-Bold"), 200, 1);
  EXPECT_LT(widthOf("क्ष"), widthOf("कष")) << "a conjunct is one glyph";
  EXPECT_EQ(widthOf("ที่"), widthOf("ท")) << "marks stack";
  EXPECT_GT(widthOf("<b>a</b>"), 4 * widthOf("a"));
  EXPECT_GT(widthOf("a\xff\xc3"), widthOf("a"));
}

// A package of more weights and widths of Noto puts its files beside those of the packages that the game depends
// on. Out of a folder that holds both, the game's configuration takes the fonts of its own packages, and none of the
// others. The folder is one of ours, with the one font copied under each name.
TEST(FontConfiguration, TakesTheStylesOfItsOwnPackagesAndNoOthers) {
  const test::TempFolder folder;
  const std::string noto = folder.path() + "/noto";
  std::filesystem::create_directories(noto);
  const std::set<std::string> own{"NotoColorEmoji.ttf",  "NotoSans-Regular.ttf",    "NotoSans-Bold.ttf",
                                  "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf", "NotoSansArabic-Regular.ttf"};
  const std::set<std::string> others{"NotoSans-Light.ttf",     "NotoSans-Medium.ttf",
                                     "NotoSans-ExtraBold.ttf", "NotoSans-CondensedBold.ttf",
                                     "NotoSans-Condensed.ttf", "NotoSansArabic-SemiBold.ttf"};
  for (const std::set<std::string>& names : {own, others}) {
    for (const std::string& name : names) {
      std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", noto + "/" + name);
    }
  }
  // Nothing of this folder goes into the caches of the system or of the player.
  std::string configuration = std::regex_replace(kFontConfiguration, std::regex("<cachedir[^\n]*\n"), "");
  configuration = std::regex_replace(configuration, std::regex("/usr/share/fonts/truetype/noto"), noto);

  FcConfig* config = FcConfigCreate();
  ASSERT_TRUE(FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration.c_str()), FcTrue));
  ASSERT_TRUE(FcConfigBuildFonts(config));
  std::set<std::string> taken;
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  for (int font = 0; fonts && font < fonts->nfont; ++font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[font], FC_FILE, 0, &file) != FcResultMatch) continue;
    const std::filesystem::path path(reinterpret_cast<const char*>(file));
    if (path.parent_path() == noto) taken.insert(path.filename().string());
  }
  FcConfigDestroy(config);
  EXPECT_EQ(taken, own);
}

}  // namespace
}  // namespace bw
