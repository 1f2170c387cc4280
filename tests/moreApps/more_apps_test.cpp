/*
 * Runs the game through a scripted driver, mostly against a local test server, and checks how the
 * catalogue of other apps is fetched, cached, judged and shown by the corner icon. A test first
 * scripts the server's answers and then builds a driver, which takes the game to its home scene.
 * The order matters, because the list is asked for on the way there. Afterwards the icon, the
 * cache file, the settings and the server's log of requests are compared; the log tells a fetch
 * from a reuse. A driver built without a server shows the built-in catalogue alone.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/app.h"
#include "foundation/language.h"
#include "foundation/settings.h"
#include "moreApps/apps_data.h"
#include "moreApps/banner_carousel.h"
#include "moreApps/more_apps_scene.h"
#include "navigation/misc/parent_lock.h"
#include "navigation/misc/video_player.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/scenes/scenes.h"
#include "platform/views/alert.h"
#include "playtest/driver.h"
#include "support/test_server.h"

namespace bw {
namespace {

using playtest::Driver;
using test::ScriptedAnswer;
using test::TestServer;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Optional;
using ::testing::StartsWith;

constexpr const char* kListPath = "/more-apps/data/more_apps_info.txt";

template <class T>
void collect(Node& node, std::vector<T*>& found) {
  if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
  if (Group* group = node.asGroup()) {
    for (const Ref<Node>& child : group->children()) collect(*child, found);
  }
}

template <class T>
std::vector<T*> allOf(Node& root) {
  std::vector<T*> found;
  collect(root, found);
  return found;
}

// The list on the server: the built-in one, with texts of its own and pictures on the server.
AppsDocument remoteList(const TestServer& server) {
  // Starting from the built-in list keeps its picture names, so a test that wants a download has
  // to rename a picture first. The new texts carry the app's id, which tells a fetched title from
  // a built-in one.
  AppsDocument list = builtInAppsData();
  list["graphicsDir"] = server.url("/graphics/");
  for (auto& [id, app] : list["apps"].items()) {
    app["titles"] = {{{"lang", "en_us"}, {"text", "Remote " + id}}};
    if (app.contains("descriptions")) app["descriptions"] = {{{"lang", "en_us"}, {"text", "About " + id}}};
  }
  return list;
}

// The list with one more member, an empty list inside lists that deep.
std::string nestedInside(const AppsDocument& list, int depth) {
  std::string text = list.dump();
  // Drops the closing brace so that a member can be appended: depth 2 ends the text in
  // ,"more":[[]]}. The list must already have a member, or the comma would make the JSON invalid.
  text.pop_back();
  return text + R"(,"more":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

class MoreAppsTest : public ::testing::Test {
 protected:
  void serveList(const AppsDocument& list) { serveList(list.dump()); }
  void serveList(std::string body) { server.answer(kListPath, {.body = std::move(body)}); }
  void servePicture(const std::string& name, const std::string& asset) {
    server.answer("/graphics/" + name, {.body = read(asset)});
  }
  std::string read(const std::string& asset) {
    std::ifstream in(std::string(BAKED_ASSETS) + "/" + asset, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Runs the game up to the home scene with its corner icon in place.
  void start(bool trusted = true, DeviceInfo device = {}) {
    // A second call replaces the driver, so references taken through data() or navigation() before
    // it no longer hold. A failed ASSERT here ends only this helper, and the calling test runs on.
    driver = std::make_unique<Driver>(playtest::DriverDef{
        .device = device, .server = server.url(), .certificate = trusted ? server.certificateFile() : ""});
    ASSERT_TRUE(driver->until("navHome"));
    ASSERT_TRUE(waitForIcon());
  }
  bool waitForIcon() {
    return driver->waitUntil([&] {
      // Besides the end of the slide this waits for an idle network; otherwise a test could count
      // requests or read the cache too early.
      MoreAppsIcon* icon = data().icon();
      return icon && icon->y == icon->finalY && !driver->runtime().network().isBusy();
    });
  }
  void visitHomeAgain() {
    navigation().onGoToCharacters();
    ASSERT_TRUE(driver->until("navCharacters"));
    navigation().backToHome();
    ASSERT_TRUE(driver->until("navHome"));
    ASSERT_TRUE(waitForIcon());
  }
  MoreAppsScene& openPage() {
    navigation().loadMoreAppsScene();
    // ASSERT needs a function that returns void, hence EXPECT. If another scene is up, the cast to
    // a reference below throws std::bad_cast.
    EXPECT_TRUE(driver->until("moreApps.code.navMoreApps"));
    return dynamic_cast<MoreAppsScene&>(*driver->runtime().scenes().current());
  }

  MoreApps& data() { return *driver->app().moreApps(); }
  Navigation& navigation() { return driver->app().navigation(); }
  const Settings& settings() { return driver->app().services().settings; }
  std::optional<std::string> cached() {
    return driver->runtime().files().read(MoreApps::cacheFile, Directory::documents);
  }
  int listRequests() {
    return static_cast<int>(std::ranges::count_if(server.requests(), [](const std::string& request) {
      return request.starts_with(std::string(kListPath) + "?timeStamp=");
    }));
  }
  // The file that the corner icon shows.
  std::string iconFile() { return dynamic_cast<Image&>(data().icon()->child(2)).picture().file; }

  // Declared before the driver and so destroyed after it. GoogleTest builds a new fixture for each
  // test, so the log of requests starts empty.
  TestServer server;
  std::unique_ptr<Driver> driver;
};

TEST_F(MoreAppsTest, WithoutAServerTheBuiltInCatalogueServesAndNobodyIsDialled) {
  driver = std::make_unique<Driver>();
  ASSERT_TRUE(driver->until("navHome"));
  ASSERT_TRUE(waitForIcon());
  EXPECT_THAT(iconFile(), AllOf(HasSubstr("/moreApps/"), HasSubstr("_icon_1")));
  EXPECT_THAT(data().appList(), ElementsAre("bramblewick", "pebblepond", "cloudcrafts", "bramble_box"));
  EXPECT_FALSE(data().holdsDocument());
  EXPECT_THAT(data().getBannersData(), Not(IsEmpty()));
  EXPECT_FALSE(driver->runtime().network().isBusy());
  EXPECT_FALSE(cached());
}

TEST_F(MoreAppsTest, TheListIsFetchedOnceARunAndCached) {
  const AppsDocument list = remoteList(server);
  serveList(list);
  start();
  EXPECT_EQ(listRequests(), 1);
  ASSERT_TRUE(cached());
  // Compared as parsed JSON, so the content counts and not the layout of the text.
  EXPECT_EQ(AppsDocument::parse(*cached()), list);
  EXPECT_TRUE(settings().getRemoteDataStoredLocally());
  EXPECT_TRUE(data().holdsDocument());

  visitHomeAgain();
  EXPECT_EQ(listRequests(), 1);
  // Every picture is named as the built-in one, so none is fetched.
  EXPECT_THAT(server.requests(), Each(StartsWith(kListPath)));
  EXPECT_THAT(iconFile(), HasSubstr("/moreApps/"));

  // The page reads the list that was fetched.
  MoreAppsScene& page = openPage();
  EXPECT_EQ(data().getAppData("pebblepond").title, "Remote pebblepond");
  EXPECT_EQ(page.rows().size(), 4u);
  EXPECT_THAT(server.requests(), Each(StartsWith(kListPath)));
}

TEST_F(MoreAppsTest, OnlyAPictureWithANewNameIsDownloaded) {
  AppsDocument list = remoteList(server);
  list["globalFeature_ios"] = "pebblepond";
  list["directLink_ios"] = "https://store.example/direct";
  // Only this picture's name differs from the built-in list, so it is the one file expected from
  // the server.
  list["apps"]["pebblepond"]["ios"]["appIcon"] = "pebblepond_icon_2.png";
  serveList(list);
  servePicture("pebblepond_icon_2.png", "moreApps/cloudcrafts_icon_1.png");
  start();

  EXPECT_THAT(server.requests(), Contains(StartsWith("/graphics/pebblepond_icon_2.png?timeStamp=")));
  // The download is stored under the app's id and not its served name: pebblepond_icon_2.png ends
  // as pebblepond_icon.png.
  EXPECT_EQ(iconFile(), driver->runtime().files().path("pebblepond_icon.png", Directory::temporary));
  EXPECT_TRUE(data().icon()->needsParentLock);
  EXPECT_EQ(data().promotedApp(), "pebblepond");
  EXPECT_EQ(data().getBannersData().front().id, "pebblepond");

  // The direct link waits behind the parent lock, and the icon dims meanwhile.
  driver->tap(data().icon()->localToContent({145, -130}));
  ASSERT_TRUE(data().parentLock().isOpen());
  driver->wait(200ms);
  EXPECT_EQ(data().icon()->alpha, 0.4);
  driver->back();
  driver->wait(1s);
  EXPECT_FALSE(data().parentLock().isOpen());
  EXPECT_EQ(data().icon()->alpha, 1);
  // The back key must close the lock and nothing else: no link opens and the home scene stays.
  EXPECT_THAT(driver->openedUrls(), IsEmpty());
  EXPECT_EQ(driver->runtime().scenes().currentName(), "navHome");
}

// Each ends in the built-in catalogue without a word to the user.
TEST_F(MoreAppsTest, EveryFaultEndsQuietlyInTheBuiltInCatalogue) {
  const AppsDocument good = remoteList(server);
  // Works on a copy, so a fault put into one case does not reach the next.
  const auto changed = [&](const std::function<void(AppsDocument&)>& change) {
    AppsDocument list = good;
    change(list);
    return ScriptedAnswer{.body = list.dump()};
  };
  // Makes the given app the global feature and renames its icon, which forces a download. A new id
  // starts as a copy of pebblepond's entry, so it is complete; for pebblepond itself the copy
  // changes nothing.
  const auto featured = [](const std::string& id, const std::string& folder) {
    return [id, folder](AppsDocument& list) {
      list["apps"][id] = list["apps"]["pebblepond"];
      list["apps"][id]["index"] = 9;
      list["apps"][id]["ios"]["appIcon"] = "new_icon.png";
      list["globalFeature_ios"] = id;
      if (!folder.empty()) list["graphicsDir"] = folder;
    };
  };
  // Several answers hold a list that is good but for one fault, so that only the check in question
  // can refuse it. The 404 has a valid body. The oversized one puts 2 << 20 = 2,097,152 blanks,
  // legal in JSON, before the list. The nested one adds 60,000 opening and 60,000 closing
  // brackets, which is still valid JSON. The two cases that expect a cache fail only at the icon,
  // so the list stays stored while the built-in catalogue takes over.
  const struct {
    const char* name;
    ScriptedAnswer answer;
    // False starts the driver without the server's certificate, so the connection itself has to
    // fail.
    bool trusted = true;
    // A failed download of the icon leaves the cache in place.
    bool cachedAfter = false;
  } cases[] = {
      {"404", {.status = 404, .body = good.dump()}},
      {"time-out", {.fault = ScriptedAnswer::Fault::silence}},
      {"bad JSON", {.body = "{\"apps\": {"}},
      {"wrong types", changed([](AppsDocument& list) {
         // The text still parses; the index is merely a string where a number belongs.
         for (auto& [id, app] : list["apps"].items()) app["index"] = "4";
       })},
      {"untrusted", {.body = good.dump()}, false},
      {"oversized", {.body = std::string(2 << 20, ' ') + good.dump()}},
      {"nested 60,000 deep", {.body = nestedInside(good, 60'000)}},
      {"redirect to a file", {.status = 302, .location = "file:///etc/hosts"}},
      {"path in the id", changed(featured("../../x", "")), true, true},
      {"file folder", changed(featured("pebblepond", "file:///tmp/"))},
      {"file store link",
       changed([](AppsDocument& list) { list["apps"]["bramblewick"]["ios"]["appStoreLink"] = "file:///etc/hosts"; })},
      {"not a picture", changed(featured("pebblepond", "")), true, true},
  };
  server.answer("/graphics/new_icon.png", {.body = "not a picture"});
  for (const auto& [name, answer, trusted, cachedAfter] : cases) {
    SCOPED_TRACE(name);
    // Replaces the answer of the case before. It has to be in place before start(), which already
    // fetches the list.
    server.answer(kListPath, answer);
    start(trusted);
    EXPECT_FALSE(data().holdsDocument());
    EXPECT_THAT(iconFile(), HasSubstr("/moreApps/"));
    EXPECT_EQ(static_cast<bool>(cached()), cachedAfter);
    EXPECT_EQ(settings().getRemoteDataStoredLocally(), cachedAfter);
    EXPECT_THAT(driver->openedUrls(), IsEmpty());
    // Asks for the path of a file that need not exist, just to learn the folder. The folder may be
    // missing if nothing was written, so absent and empty both pass.
    const std::filesystem::path temporary =
        std::filesystem::path(driver->runtime().files().path("any", Directory::temporary)).parent_path();
    EXPECT_TRUE(!std::filesystem::exists(temporary) || std::filesystem::is_empty(temporary));
    // With the id ../../x, a file named after the id would land two folders above the temporary
    // one, as x_icon.png.
    EXPECT_FALSE(std::filesystem::exists(temporary.parent_path().parent_path() / "x_icon.png"));
  }
}

TEST_F(MoreAppsTest, ACacheThatIsGoneIsFetchedAgain) {
  serveList(remoteList(server));
  start();
  // Only the file goes. The setting that records a stored list is not touched here, so it alone
  // must not prevent a new fetch.
  ASSERT_TRUE(driver->runtime().files().remove(MoreApps::cacheFile, Directory::documents));
  visitHomeAgain();
  EXPECT_EQ(listRequests(), 2);
  EXPECT_TRUE(cached());
}

TEST_F(MoreAppsTest, ACacheLongerThanAServedListIsNotReadAndTheBuiltInCatalogueServes) {
  serveList(remoteList(server));
  start();
  const std::optional<std::string> list = cached();
  ASSERT_TRUE(list);
  // Zero blanks is the control: the same text written back is read as before. The 1 << 20 =
  // 1,048,576 blanks at the end keep the JSON valid, so only the length can rule it out.
  for (const std::size_t blanks : {std::size_t{0}, std::size_t{1} << 20}) {
    SCOPED_TRACE(blanks);
    ASSERT_TRUE(
        driver->runtime().files().write(MoreApps::cacheFile, Directory::documents, *list + std::string(blanks, ' ')));
    visitHomeAgain();
    EXPECT_EQ(data().holdsDocument(), blanks == 0);
  }
  EXPECT_EQ(listRequests(), 1);
}

TEST_F(MoreAppsTest, AListThatCouldNotBeCachedIsFetchedAgain) {
  serveList(remoteList(server));
  // A folder where the cache should go makes its write fail.
  const std::filesystem::path documents = std::filesystem::path(::testing::TempDir()) / "cache-in-the-way";
  // Clears what an earlier run may have left, since a failed ASSERT returns before the clean-up at
  // the end.
  std::filesystem::remove_all(documents);
  // The inner folder keeps the one at the cache's path from being empty, so it cannot be removed
  // as simply as an empty one.
  std::filesystem::create_directories(documents / MoreApps::cacheFile / "in-the-way");
  driver = std::make_unique<Driver>(playtest::DriverDef{
      .documents = documents.string(), .server = server.url(), .certificate = server.certificateFile()});
  ASSERT_TRUE(driver->until("navHome"));
  ASSERT_TRUE(waitForIcon());
  // The list is in use although it could not be saved. The setting stays false, and the next visit
  // to the home scene fetches again.
  EXPECT_TRUE(data().holdsDocument());
  EXPECT_FALSE(settings().getRemoteDataStoredLocally());
  visitHomeAgain();
  EXPECT_EQ(listRequests(), 2);
  std::filesystem::remove_all(documents);
}

TEST_F(MoreAppsTest, TheGlobalFeatureCountsOnlyForAnotherListedApp) {
  driver = std::make_unique<Driver>();
  ASSERT_TRUE(driver->until("navHome"));
  AppsDocument list = builtInAppsData();
  list["directLink_ios"] = "https://store.example/direct";
  // The first is this game itself and the second is not listed, so neither may be promoted, and
  // the direct link is left out with them.
  for (const char* feature : {"bramblewick", "nowhere"}) {
    SCOPED_TRACE(feature);
    list["globalFeature_ios"] = feature;
    const PromoSelection selection = data().selectPromoApp(list);
    // This game's own features decide instead.
    EXPECT_THAT(selection.selectedApp, Optional(AnyOf("pebblepond", "cloudcrafts")));
    EXPECT_FALSE(selection.directLink);
  }
  // The feature may choose the same app again, and only it carries the direct link.
  list["globalFeature_ios"] = "cloudcrafts";
  for (int time = 0; time < 2; ++time) {
    const PromoSelection selection = data().selectPromoApp(list);
    EXPECT_EQ(selection.selectedApp, "cloudcrafts");
    EXPECT_EQ(selection.directLink, "https://store.example/direct");
  }
  // Features that name only this game leave it to the whole list, which never repeats its last choice.
  list.erase("globalFeature_ios");
  list["apps"]["bramblewick"]["ios"]["features"] = {"bramblewick"};
  // Starts from the app promoted so far, so that the first round too has an earlier choice to
  // differ from.
  std::optional<std::string> previous = data().promotedApp();
  for (int time = 0; time < 12; ++time) {
    const PromoSelection selection = data().selectPromoApp(list);
    // Has to come before the comparisons: an empty optional is unequal to any id and would pass
    // them.
    ASSERT_TRUE(selection.selectedApp);
    EXPECT_NE(selection.selectedApp, "bramblewick");
    EXPECT_NE(selection.selectedApp, previous);
    previous = selection.selectedApp;
  }
}

TEST_F(MoreAppsTest, AListingFallsBackToTheEnglishTitleButNotToTheEnglishDescription) {
  AppsDocument list = remoteList(server);
  AppsDocument& pond = list["apps"]["pebblepond"];
  // The title has a German entry and an English one, and the English text is expected. The
  // description has only an English one, and none is expected.
  pond["titles"] = {{{"lang", "de"}, {"text", ""}}, {{"lang", "en_us"}, {"text", "Pond"}}};
  pond["descriptions"] = {{{"lang", "en_us"}, {"text", "About the pond"}}};
  pond["ios"]["acquireType"] = "rent";
  list["apps"]["bramblewick"]["ios"]["acquireType"] = "get";
  serveList(list);
  start(true, {.locale = Locale::fromName("de_DE")});
  ASSERT_TRUE(data().holdsDocument());

  const AppListing other = data().getAppData("pebblepond");
  EXPECT_EQ(other.title, "Pond");
  EXPECT_FALSE(other.description);
  EXPECT_FALSE(other.buttonText);
  EXPECT_FALSE(other.isFree);
  EXPECT_EQ(other.appStoreLink, "https://store.example/ios/pebblepond");

  // This game asks for a review, whatever it costs.
  Language& language = driver->app().services().language;
  const AppListing self = data().getAppData("bramblewick");
  EXPECT_EQ(self.description, language.getString("write a review", TextGroup::moreApps).text);
  EXPECT_EQ(self.buttonText, language.getString("review", TextGroup::moreApps).text);
  EXPECT_EQ(data().getAppData("nowhere").title, std::nullopt);
}

TEST_F(MoreAppsTest, APictureThatArrivesAfterThePageWasLeftIsDropped) {
  AppsDocument list = remoteList(server);
  list["apps"]["cloudcrafts"]["ios"]["appIcon"] = "cloudcrafts_icon_2.png";
  serveList(list);
  server.answer("/graphics/cloudcrafts_icon_2.png", {.fault = ScriptedAnswer::Fault::silence});
  start();

  // Staying on the page is the control: it shows that a delivery, here the local picture, does
  // come within the wait. Without it, the empty result after leaving would prove nothing.
  for (const bool leave : {false, true}) {
    openPage();
    std::vector<ImageDelivery> deliveries;
    data().getAppIcon({.id = "cloudcrafts", .listener = [&](const ImageDelivery& got) { deliveries.push_back(got); }});
    if (leave) navigation().backToHome();
    driver->wait(6s);
    ASSERT_EQ(deliveries.size(), leave ? 0u : 1u);
    if (!leave) {
      EXPECT_TRUE(deliveries.front().isLocal);
      navigation().backToHome();
    }
    ASSERT_TRUE(driver->until("navHome"));
  }
}

TEST_F(MoreAppsTest, TheIconTakesNoTapWhileItSlides) {
  driver = std::make_unique<Driver>();
  ASSERT_TRUE(driver->until("navHome"));
  ASSERT_TRUE(waitForIcon());
  // Worked out while the icon rests, because localToContent follows the icon and would give
  // another point during the slide.
  const Vec2 onIcon = data().icon()->localToContent({145, -130});

  data().hideMoreAppsIcon();
  data().showMoreAppsIcon();
  driver->wait(50ms);
  driver->tap(onIcon);
  // Lets the slide end and shows that the early tap was not kept for later.
  driver->wait(1s);
  EXPECT_EQ(driver->runtime().scenes().currentName(), "navHome");

  driver->tap(onIcon);
  EXPECT_TRUE(driver->until("moreApps.code.navMoreApps"));
}

TEST_F(MoreAppsTest, NoStoreThatForbidsLinksGetsAnIcon) {
  serveList(remoteList(server));
  driver = std::make_unique<Driver>(playtest::DriverDef{
      .device = {.store = Store::samsung}, .server = server.url(), .certificate = server.certificateFile()});
  ASSERT_TRUE(driver->until("navHome"));
  // waitForIcon() cannot serve here, as the icon must not come, so a fixed time takes its place.
  // The list is on offer, so an empty log shows that it was not even asked for.
  driver->wait(3s);
  EXPECT_EQ(data().icon(), nullptr);
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace bw
