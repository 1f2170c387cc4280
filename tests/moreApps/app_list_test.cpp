/*
 * Checks how a document of apps becomes the ordered list of ids shown for one store, and which
 * texts are accepted as such a document. Most tests build their documents with app and listOf,
 * then pass them to buildAppList with a store key and the id of the app itself, here "me". The
 * reading of text is tested apart from that, on the list kept in the site folder and on variations
 * of it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "moreApps/app_list.h"
#include "platform/device/device.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// An app listed with that index in the given stores.
AppsDocument app(AppsDocument index, std::vector<std::string> stores = {"ios"}) {
  // The index is itself a document value, so a test can also pass text or null where a number
  // belongs.
  AppsDocument record{{"index", index}};
  for (const std::string& store : stores) record[store] = {{"appStoreLink", "https://store.example/" + store}};
  return record;
}

AppsDocument listOf(const std::vector<std::pair<std::string, AppsDocument>>& apps) {
  // An explicit empty object, so that a list without apps still has an object under its key.
  AppsDocument document{{"apps", AppsDocument::object()}};
  for (const auto& [id, record] : apps) document["apps"][id] = record;
  return document;
}

TEST(AppList, RunsFromTheHighestIndexAndKeepsTheWrittenOrderOfEqualOnes) {
  EXPECT_THAT(buildAppList(listOf({{"a", app(1)}, {"b", app(2)}, {"c", app(3)}}), "ios", "me"),
              ElementsAre("c", "b", "a"));
  // Gaps, repeats and indexes that are no numbers.
  const AppsDocument odd = listOf({{"a", app(7)}, {"b", app(2)}, {"c", app(7)}, {"d", app("1")}, {"e", app(nullptr)}});
  // The apps a and c share index 7 and stay as written, b follows with 2, and d and e drop out
  // because text and null do not count as an index.
  EXPECT_THAT(buildAppList(odd, "ios", "me"), ElementsAre("a", "c", "b"));
}

TEST(AppList, ListsOnlyAppsWithAWebLinkInThisStore) {
  AppsDocument document = listOf({{"both", app(4, {"ios", "amazon"})},
                                  {"amazonOnly", app(3, {"amazon"})},
                                  {"fileLink", app(2)},
                                  {"notText", app(1)}});
  // A link has to be text and lead to the web, so neither this one nor the number below gets its
  // app listed.
  document["apps"]["fileLink"]["ios"]["appStoreLink"] = "file:///etc/passwd";
  document["apps"]["notText"]["ios"]["appStoreLink"] = 5;
  EXPECT_THAT(buildAppList(document, "ios", "me"), ElementsAre("both"));
  EXPECT_THAT(buildAppList(document, "google", "me"), IsEmpty());
  EXPECT_THAT(buildAppList(document, "amazon", "me"), ElementsAre("both", "amazonOnly"));
}

TEST(AppList, KeepsOneEditionOfEachApp) {
  // The app's own id beats its other editions. Otherwise a plain id beats its _full edition and
  // gives way to _freemium, whichever has the higher index. An _undergr edition replaces the plain
  // one on amazon, while ios lists both.
  const struct {
    std::vector<std::string> ids;  // Highest index first.
    std::string store;
    std::vector<std::string> listed;
  } cases[] = {
      {{"me", "me_full", "y"}, "ios", {"me", "y"}},
      {{"me_freemium", "me"}, "ios", {"me"}},
      {{"y_full", "y", "z", "z_freemium"}, "ios", {"y", "z_freemium"}},
      {{"w", "w_undergr"}, "ios", {"w", "w_undergr"}},
      {{"w", "w_undergr"}, "amazon", {"w_undergr"}},
      {{"me", "me_undergr", "w"}, "amazon", {"me", "w"}},
  };
  for (const auto& [ids, store, listed] : cases) {
    std::vector<std::pair<std::string, AppsDocument>> apps;
    int index = static_cast<int>(ids.size());
    // Counts down from the number of ids, so three ids get 3, 2 and 1 and the expected order is
    // the written one.
    for (const std::string& id : ids) apps.emplace_back(id, app(index--, {store}));
    EXPECT_THAT(buildAppList(listOf(apps), store, "me"), ElementsAreArray(listed)) << ids.front() << " " << store;
  }
}

TEST(AppList, ToleratesFieldsOfTheWrongType) {
  // Parsed directly and not through decodeAppsDocument, so buildAppList itself has to cope with a
  // wrong type at each level: the document, the apps, a record and a store entry.
  for (const char* text : {R"([1, 2])", R"({"apps": [1]})", R"({"apps": {"a": 5, "b": {"index": 1, "ios": []}}})"}) {
    EXPECT_THAT(buildAppList(AppsDocument::parse(text), "ios", "me"), IsEmpty()) << text;
  }
}

// A list nests five deep; one that goes deeper is refused while it is read, however deep it goes.
TEST(AppList, ADocumentIsReadOnlyAsDeepAsAListOfAppsGoes) {
  std::ifstream site(SITE_FOLDER "/more-apps/data/more_apps_info.txt");
  const std::string served{std::istreambuf_iterator<char>(site), {}};
  ASSERT_FALSE(served.empty());
  const auto withMember = [&](const std::string& value) {
    // Cuts the text at its last closing brace, adds the member and closes the object again. The
    // comma needs a served object that already has a member.
    return served.substr(0, served.rfind('}')) + R"(, "more": )" + value + "}";
  };
  // The document, a and b make three levels, so two arrays inside b reach five and pass, and a
  // third makes six and is refused. Brackets within a string do not count.
  const struct {
    std::string text;
    bool accepted;
  } cases[] = {
      {served, true},
      {withMember(R"({"a": {"b": [["[[[[{{{{"]]}})"), true},
      {withMember(R"({"a": {"b": [[[1]]]}})"), false},
      {withMember(std::string(60'000, '[') + std::string(60'000, ']')), false},
      {withMember(std::string(60'000, '[')), false},
      {R"([{"apps": {}}])", false},
      {R"({"apps": {)", false},
  };
  for (const auto& [text, accepted] : cases) {
    const std::optional<AppsDocument> document = decodeAppsDocument(text);
    // Prints just the end of the text, since some cases run to 120,000 brackets. The minimum keeps
    // the subtraction from wrapping round for a short text.
    EXPECT_EQ(document.has_value(), accepted) << text.substr(text.size() - std::min<std::size_t>(text.size(), 120));
    // What is accepted can be printed and read back.
    if (document) {
      EXPECT_EQ(decodeAppsDocument(document->dump(2)), document);
    }
  }
}

TEST(AppList, StoreKeysAndFileSafeIds) {
  EXPECT_EQ(storeKeyOf(Store::apple), "ios");
  EXPECT_EQ(storeKeyOf(Store::none), "ios");
  EXPECT_EQ(storeKeyOf(Store::google), "google");
  // A store without a suffix of its own falls back to the one for ios.
  EXPECT_EQ(storeFieldSuffix("samsung"), "_ios");
  EXPECT_EQ(storeFieldSuffix("amazon"), "_amazon");
  // Letters, digits, hyphens and underscores pass. An empty id, dots, slashes, spaces and letters
  // outside ASCII do not, so an id cannot lead out of its folder when it becomes part of a file
  // name.
  for (const char* id : {"pebble-pond_2", "A9"}) EXPECT_TRUE(isSafeAppId(id)) << id;
  for (const char* id : {"", "../../x", "a/b", "a.b", "a b", "é"}) EXPECT_FALSE(isSafeAppId(id)) << id;
}

}  // namespace
}  // namespace bw
