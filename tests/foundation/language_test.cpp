/*
 * Checks how a language is chosen from the device's locale, and how its texts are read from XML
 * files. The choice is a plain function tried on a table of locales, once for Android and once for
 * the default platform. The reading tests write small files into the documents folder and ask the
 * shared Language for entries, so a file has to be written before its group is first read.
 */
#include "foundation/language.h"

#include "foundation/language_choice.h"
#include "support/services_fixture.h"

namespace bw::test {
namespace {

TEST(LanguageChoice, FollowsTheDevicesLocale) {
  struct Case {
    Locale locale;
    const char* onAndroid;
    const char* elsewhere;
  };
  // Android is stricter about which locales count: en_IE gets British English elsewhere but en_us
  // there, and es_MX gets plain es. A British region is not enough by itself, as cy_GB shows:
  // without a language of its own in the list it ends at en_us.
  const std::vector<Case> cases{
      {{"en", "en_US", "en-US"}, "en_us", "en_us"},
      {{"en", "en_GB", "en-GB"}, "en_uk", "en_uk"},
      {{"en", "en_IE", "en-IE"}, "en_us", "en_uk"},
      {{"es", "es_MX", "es-MX"}, "es", "es_latin"},
      {{"es", "es_US", "es-US"}, "es_latin", "es_latin"},
      {{"es", "es_ES", "es-ES"}, "es", "es"},
      {{"zh", "zh_CN", "zh-Hans-CN"}, "ch_si", "ch_si"},
      {{"zh", "zh_HK", "zh-Hant-HK"}, "en_us", "ch_tr"},
      {{"yue", "zh_TW", "zh-Hant-TW"}, "ch_tr", "ch_tr"},
      {{"nn", "nn_NO", "nn-NO"}, "nb", "nb"},
      {{"no", "", ""}, "en_us", "nb"},
      {{"id", "id_ID", "id-ID"}, "en_us", "in"},
      {{"PT", "pt_BR", "pt-BR"}, "pt", "pt"},
      {{"cy", "cy_GB", "cy-GB"}, "en_us", "en_us"},
  };
  const std::vector<std::string> ids = Settings().getLanguages();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.identifier);
    EXPECT_EQ(chooseLanguage({.platform = OperatingSystem::android, .locale = c.locale}, ids), c.onAndroid);
    EXPECT_EQ(chooseLanguage({.locale = c.locale}, ids), c.elsewhere);
  }
}

class Texts : public ServicesTest {
 protected:
  void write(const std::string& file, const std::string& entries) {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(runtime.files().write(file, Directory::documents, "<texts>" + entries + "</texts>"));
  }

  Language& language = services.language;
};

TEST_F(Texts, ALanguageNeedsBothOfItsFiles) {
  write("texts/x_lang_en_us.xml", "<t name='hello'>Hello</t>");
  write("texts/x_lang_ru.xml", "<t name='hello'>Привет</t>");
  language.loadLanguage("ru");
  // The Russian main file exists, but without its partner in moreApps the whole language is
  // refused, fonts included, and English takes over.
  EXPECT_EQ(language.getString("hello").text, "Hello");
  EXPECT_EQ(language.fontsStyle1().bold, "Quicksand-Bold");

  write("moreApps/texts/x_more_lang_ru.xml", "");
  language.loadLanguage("ru");
  EXPECT_EQ(language.getString("hello").text, "Привет");
  EXPECT_TRUE(language.fontsStyle1().isNative);
}

TEST_F(Texts, AnEntryIsTheFirstOfItsIdWithItsNumbers) {
  // The second entry named a must lose to the first, and 4x must give no number at all instead of
  // a 4.
  write("texts/x_lang_en_us.xml",
        "<t name='a' custom1='-4' custom2='0.8'>Salt &amp; &#233;</t><t name='a'>later</t>"
        "<t name='blank' custom1='4x'>  </t>");
  const TextEntry entry = language.getString("a");
  EXPECT_EQ(entry.text, "Salt & é");
  EXPECT_EQ(entry.custom1, -4);
  EXPECT_EQ(entry.custom2, 0.8);
  EXPECT_EQ(language.getString("blank").text, "");
  EXPECT_EQ(language.getString("blank").custom1, std::nullopt);
  EXPECT_EQ(language.getString("unknown").text, "");
}

TEST_F(Texts, AGroupIsReadOnceUntilItIsUnloadedEvenWhenItsFileIsBroken) {
  const std::string file = "moreApps/texts/x_more_lang_en_us.xml";
  write(file, "<t name='a'>torn");
  EXPECT_EQ(language.getString("a", TextGroup::moreApps).text, "");
  // The torn file is logged as a missing asset, and just once.
  EXPECT_EQ(runtime.log().missingAssets(), std::vector{file});
  write(file, "<t name='a'>whole</t>");
  // The file is whole by now, but the failed reading was kept, so the group has to be unloaded
  // before it is read again.
  EXPECT_EQ(language.getString("a", TextGroup::moreApps).text, "");
  language.unloadStringsOfGroup(TextGroup::moreApps);
  EXPECT_EQ(language.getString("a", TextGroup::moreApps).text, "whole");
}

}  // namespace
}  // namespace bw::test
