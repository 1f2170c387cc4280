/*
 * Keeps the list of advertised apps, picks the one that the corner icon promotes and answers the
 * page's questions about texts, links, banners and pictures. A load takes the list from the cache,
 * the server or the built-in catalogue; applyDocument stores a served list in current_ and
 * appList_, then has an app chosen and its icon built. The page's getters read the same fields, so
 * current_ and appList_ have to change together, and there are banners only once an app has been
 * promoted. Downloads belong to requests_ and answer later through callbacks, by which time the
 * list or the page may have changed.
 */
#include "moreApps/more_apps.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "foundation/common/clean_up.h"
#include "foundation/common/connectivity.h"
#include "foundation/common/lists.h"
#include "foundation/common/random_table.h"
#include "foundation/language.h"
#include "foundation/settings.h"
#include "moreApps/apps_data.h"
#include "navigation/controller/navigation.h"
#include "platform/display/pictures.h"
#include "platform/net/network.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr Ms kRequestTimeout = 5s;
// Far more than any list of apps needs.
constexpr std::size_t kMaxListBytes = 1 << 20;
constexpr std::size_t kMaxPictureBytes = 4 << 20;
// The byte limit does not bound the decoded picture, since a small file can hold a huge one. At
// four bytes a pixel, 4096 by 4096 already takes 64 MiB.
constexpr double kMaxPictureSide = 4096;
constexpr std::string_view kBuiltInFolder = "moreApps/";

std::string secondsSinceEpoch() {
  using namespace std::chrono;
  return std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// The text of the entry in that language, else of the English one when allowed.
std::optional<std::string> localisedText(const AppsDocument& entries, const std::string& language, bool orEnglish) {
  if (!entries.is_array()) return std::nullopt;
  const auto textOf = [&](std::string_view lang) -> std::optional<std::string> {
    for (const AppsDocument& entry : entries) {
      // The first entry with the language decides, even if it yields no text; a later duplicate is
      // not looked at.
      if (entry.is_object() && entry.contains("lang") && entry["lang"] == lang) return textField(entry, "text");
    }
    return std::nullopt;
  };
  std::optional<std::string> text = textOf(language);
  if (!text && orEnglish) text = textOf("en_us");
  return text;
}

// The built-in catalogue names a text id in its first entry.
std::optional<std::string> builtInText(const AppsDocument& entries, Language& language) {
  // Only the first entry counts here, and its text is a key for Language, not words to show. An
  // empty translation is reported as absent.
  if (!entries.is_array() || entries.empty()) return std::nullopt;
  const std::optional<std::string> id = textField(entries[0], "text");
  if (!id) return std::nullopt;
  std::string text = language.getString(*id, TextGroup::moreApps).text;
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// A missing key yields a shared null document, so callers can test is_array() on the result
// directly. Otherwise the reference points into the record and lives no longer than it does.
const AppsDocument& fieldOf(const AppsDocument& record, std::string_view key) {
  static const AppsDocument kNone;
  const auto field = record.find(key);
  return field == record.end() ? kNone : *field;
}

}  // namespace

MoreApps::MoreApps(const Services& services, Navigation& navigation, ParentLock& parentLock)
    : services_(services),
      navigation_(navigation),
      parentLock_(parentLock),
      appLocalName_(services.settings.appLocalName),
      loadMoreAppsFromServer_(services.settings.loadMoreAppsFromServer),
      storeKey_(storeKeyOf(services.runtime.device().info().store)),
      remoteList_(services.settings.serverUrl(listPath)),
      builtIn_(builtInAppsData()) {}

MoreApps::~MoreApps() {
  destroy();
}

void MoreApps::init() {
  navigation_.moreAppsFile = this;
  appList_ = buildAppList(builtIn_, storeKey_, appLocalName_);
}

// Can run more than once, as the destructor calls it again. The request callbacks capture this, so
// they must end here; a new Owner takes the old one's place because later requests dereference
// requests_.
void MoreApps::destroy() {
  // Another instance may have registered itself since init, and its registration must stay.
  if (navigation_.moreAppsFile == this) navigation_.moreAppsFile = nullptr;
  requests_ = std::make_unique<Owner>();
  cleanUpDisplayObjects(icon_);
  icon_ = {};
}

bool MoreApps::isListed(std::string_view id) const {
  return existsInTable(appList_, std::string(id));
}

// The stamp makes the address differ from one second to the next: "a/b.txt" becomes
// "a/b.txt?timeStamp=1700000000". The address must not have a query of its own.
std::string MoreApps::stamped(const std::string& address) const {
  return address + "?timeStamp=" + secondsSinceEpoch();
}

// The list.

std::vector<std::string> MoreApps::getAppNames() {
  // Unlike fallBackToBuiltIn, this changes only the list and leaves the corner icon and
  // promotedApp_ as they were.
  if (!loadMoreAppsFromServer_ || !current_ || !services_.connectivity.testConnection()) useBuiltIn();
  return appList_;
}

// Clearing current_ makes served() return the built-in catalogue, so appList_ is rebuilt from that
// same catalogue in the same step.
void MoreApps::useBuiltIn() {
  current_.reset();
  appList_ = buildAppList(builtIn_, storeKey_, appLocalName_);
}

void MoreApps::fallBackToBuiltIn() {
  useBuiltIn();
  loadBuiltIn();
}

void MoreApps::loadMoreAppsIcon() {
  const Settings& settings = services_.settings;
  if (!settings.externalLinksAllowed || !settings.showMoreApps) return;
  if (!loadMoreAppsFromServer_) return fallBackToBuiltIn();
  // This setting is turned on only after onListArrived has written the cache file, so it stands
  // for a list that was once accepted.
  if (settings.getRemoteDataStoredLocally()) return loadFromCache();
  if (services_.connectivity.testConnection()) return loadFromServer();
  fallBackToBuiltIn();
}

void MoreApps::loadFromCache() {
  // No list longer than a served one is read: only the game writes the cache, from a list it received.
  const FileRead cache = services_.runtime.files().readUpTo(cacheFile, Directory::documents, kMaxListBytes);
  // Only a missing file leads on to the server. A file that was found but gave no content, or
  // content that cannot be decoded or applied, goes straight to the built-in catalogue.
  if (cache.found != FileRead::Found::nothing) {
    const std::optional<AppsDocument> document =
        cache.found == FileRead::Found::content ? decodeAppsDocument(cache.content) : std::nullopt;
    if (!document || !applyDocument(*document, true)) {
      services_.runtime.log().debug("Local json file could not be read.");
      fallBackToBuiltIn();
    }
  } else if (services_.connectivity.testConnection()) {
    loadFromServer();
  } else {
    fallBackToBuiltIn();
  }
}

void MoreApps::loadFromServer() {
  services_.runtime.network().get(*requests_,
                                  {.url = stamped(remoteList_), .timeout = kRequestTimeout, .maxBytes = kMaxListBytes},
                                  [this](const HttpResponse& response) { onListArrived(response); });
}

void MoreApps::onListArrived(const HttpResponse& response) {
  const std::optional<AppsDocument> document = response.ok() ? decodeAppsDocument(response.body) : std::nullopt;
  // A refused document has already replaced current_ and appList_ when applyDocument returns
  // false; the fallback is what undoes that. The cache is not written then.
  if (!document || !applyDocument(*document, false)) {
    services_.runtime.log().debug("Remote txt could not be read.");
    return fallBackToBuiltIn();
  }
  // Printed from the document accepted, whose depth is bounded, and not from the current one: a failed download that
  // was over at once may have dropped that already.
  const bool written = services_.runtime.files().write(cacheFile, Directory::documents, document->dump(2));
  if (written) services_.settings.setRemoteDataStoredLocally(true);
}

// False means that no icon can come of this document, and the caller must fall back. True can also
// mean that a download has only been started, which may still end in fallBackToBuiltIn. The list
// is built before the choice because selectPromoApp checks ids against appList_.
bool MoreApps::applyDocument(const AppsDocument& document, bool checkConnection) {
  current_ = document;
  appList_ = buildAppList(*current_, storeKey_, appLocalName_);

  const PromoSelection selection = selectPromoApp(*current_);
  if (!selection.selectedApp || !selection.filename || !selection.directory) return false;
  // A picture is known by its file name: if the served list names the same icon as the built-in
  // catalogue, the asset is used and nothing is downloaded. A changed picture therefore needs a
  // new name to be fetched.
  if (builtInPictureName(*selection.selectedApp, Picture::icon) == selection.filename) {
    ImageDelivery delivery = promoDelivery(selection);
    delivery.folder = kBuiltInFolder;
    delivery.isLocal = true;
    buildIcon(delivery);
    return true;
  }
  // Tested only now that a download is needed, so a cached list whose icon is built in still works
  // offline. A list fresh from the server skips the test.
  if (checkConnection && !services_.connectivity.testConnection()) return false;
  downloadPromoIcon(selection);
  return true;
}

// Fills in what built-in and downloaded icons share. The caller still has to set where the picture
// lies: folder and isLocal for an asset, fileName and directory for a download.
ImageDelivery MoreApps::promoDelivery(const PromoSelection& selection) const {
  return {.fileName = selection.filename.value_or(""),
          .appName = selection.selectedApp.value_or(""),
          .appIconText = selection.appIconText,
          .sizeOff = selection.sizeOff,
          .directLink = selection.directLink};
}

void MoreApps::downloadPromoIcon(const PromoSelection& selection) {
  // The caller must have checked that selectedApp, filename and directory are present, as all
  // three are dereferenced here.
  const std::string id = *selection.selectedApp;
  // An id that cannot name a file counts as a failed download.
  if (!isSafeAppId(id)) return fallBackToBuiltIn();
  // The local name comes from the id, not from the served file name: id "abc" is stored as
  // "abc_icon.png", whatever the server calls it.
  const std::string fileName = id + "_icon.png";
  ImageDelivery delivery = promoDelivery(selection);
  delivery.fileName = fileName;
  delivery.directory = Directory::temporary;
  // The address is directory and file name joined without a separator, so the list's graphicsDir
  // has to end in a slash. The callback keeps its own copy of the delivery, because the selection
  // may be gone when the answer comes.
  services_.runtime.network().download(*requests_,
                                       {.url = stamped(*selection.directory + *selection.filename),
                                        .timeout = kRequestTimeout,
                                        .maxBytes = kMaxPictureBytes},
                                       fileName, [this, delivery](const HttpResponse& response) {
                                         if (!response.ok() || !isSanePicture(delivery.fileName))
                                           return fallBackToBuiltIn();
                                         buildIcon(delivery);
                                       });
}

void MoreApps::loadBuiltIn() {
  const PromoSelection selection = selectPromoApp(builtIn_);
  // With no app chosen no icon is built, and one that already exists is left alone.
  if (!selection.selectedApp || !selection.filename || !selection.directory) return;
  ImageDelivery delivery = promoDelivery(selection);
  delivery.folder = kBuiltInFolder;
  delivery.isLocal = true;
  buildIcon(delivery);
}

// Has a side effect despite its name: a refused file is deleted. A side of exactly 4096 passes,
// 4097 does not, and a file whose size cannot be read is refused as well.
bool MoreApps::isSanePicture(const std::string& fileName) const {
  const Files& files = services_.runtime.files();
  const std::optional<Size> size = readPictureSize(files.path(fileName, Directory::temporary));
  if (size && size->width <= kMaxPictureSide && size->height <= kMaxPictureSide) return true;
  files.remove(fileName, Directory::temporary);
  return false;
}

// Tries three sources in turn: the store-wide feature, a random pick from this app's own
// "features", then a random pick from the whole list. appList_ must already belong to the document
// passed in. promotedApp_ is emptied first, so a call that finds nothing leaves none promoted and
// getBannersData returns no banners.
PromoSelection MoreApps::selectPromoApp(const AppsDocument& document) {
  const std::optional<std::string> previous = std::exchange(promotedApp_, std::nullopt);
  const std::string suffix = storeFieldSuffix(storeKey_);
  std::optional<std::string> feature = textField(document, "globalFeature" + suffix);
  if (feature && (*feature == appLocalName_ || !isListed(*feature))) feature.reset();

  PromoSelection selection;
  // This app's own record is required whichever source would choose, so even a valid store-wide
  // feature is dropped without it.
  if (!appRecordOf(document, appLocalName_) || !isListed(appLocalName_)) {
    services_.runtime.log().debug("There is no app called ", appLocalName_);
    return selection;
  }
  Random& random = services_.runtime.random();
  const auto firstOf = [&](const std::vector<std::string>& ids, auto&& allowed) -> std::optional<std::string> {
    const auto found = std::ranges::find_if(ids, allowed);
    return found == ids.end() ? std::nullopt : std::optional(*found);
  };
  if (feature) {
    promotedApp_ = feature;
  } else {
    const AppsDocument* own = storeRecordOf(document, appLocalName_, storeKey_);
    if (own && fieldOf(*own, "features").is_array()) {
      std::vector<std::string> listed;
      for (const AppsDocument& id : fieldOf(*own, "features")) {
        if (id.is_string() && isListed(id.get<std::string>())) listed.push_back(id.get<std::string>());
      }
      // The previously promoted app may come up again here; only the pick from the whole list
      // leaves it out.
      promotedApp_ = firstOf(shuffleTable(random, listed), [&](const std::string& id) { return id != appLocalName_; });
    }
    // With A, B and this app in the list and A promoted last time, B is chosen. A fallback after a
    // failed download thus moves on to another app at this step.
    if (!promotedApp_) {
      promotedApp_ = firstOf(shuffleTable(random, appList_),
                             [&](const std::string& id) { return id != appLocalName_ && id != previous; });
    }
  }
  if (!promotedApp_) return selection;

  selection.selectedApp = promotedApp_;
  // Recognised by address, so a copy of builtIn_ would be treated as a served list. The built-in
  // graphicsDir is read as plain text, a served one must pass linkField.
  const bool isBuiltIn = &document == &builtIn_;
  const AppsDocument* store = storeRecordOf(document, *promotedApp_, storeKey_);
  const std::optional<std::string> icon = store ? textField(*store, "appIcon") : std::nullopt;
  const std::optional<std::string> folder =
      isBuiltIn ? textField(document, "graphicsDir") : linkField(document, "graphicsDir");
  if (icon && folder) {
    selection.filename = icon;
    selection.directory = folder;
  }

  Language& language = services_.language;
  // "appIconText2" wins over "appIconText". Both hold a text id, and if it has no text the general
  // "more apps" caption is shown.
  std::optional<std::string> caption = store ? textField(*store, "appIconText2") : std::nullopt;
  if (!caption && store) caption = textField(*store, "appIconText");
  const TextEntry entry = caption ? language.getString(*caption, TextGroup::moreApps) : TextEntry();
  selection.appIconText = entry.text.empty() ? language.getString("more apps", TextGroup::moreApps).text : entry.text;
  selection.sizeOff = entry.sizeOff.value_or(0);
  if (feature) selection.directLink = linkField(document, "directLink" + suffix);
  return selection;
}

// What the page reads.

AppListing MoreApps::getAppData(std::string_view id) {
  const AppsDocument* record = isListed(id) ? appRecordOf(served(), id) : nullptr;
  if (!record) return {};
  Language& language = services_.language;
  // The two kinds of list hold texts differently: the built-in one gives ids for Language, a
  // served one gives the words for each language.
  const bool isBuiltIn = !current_;
  const bool isSelf = id == appLocalName_;

  AppListing listing;
  const AppsDocument& titles = fieldOf(*record, "titles");
  const AppsDocument& descriptions = fieldOf(*record, "descriptions");
  // A served title falls back to English, but a served description does not and stays absent in a
  // language it lacks.
  listing.title = isBuiltIn ? builtInText(titles, language) : localisedText(titles, language.getLanguage(), true);
  if (isSelf) {
    std::string review = language.getString("write a review", TextGroup::moreApps).text;
    if (!review.empty()) listing.description = std::move(review);
  } else {
    listing.description =
        isBuiltIn ? builtInText(descriptions, language) : localisedText(descriptions, language.getLanguage(), false);
  }
  listing.isBundle = textField(*record, "isBundle") == "yes";

  const AppsDocument* store = storeRecordOf(served(), id, storeKey_);
  // Without a record for this store the page still gets the texts, but no button text and no
  // links.
  if (!store) return listing;
  if (const std::optional<std::string> acquire = textField(*store, "acquireType")) {
    listing.isFree = acquire == "get";
    // This app offers a review whatever its acquireType, though isFree still follows that field.
    const char* buttonId = isSelf ? "review" : acquire == "buy" ? "more" : acquire == "get" ? "try for free short" : "";
    const TextEntry button = language.getString(buttonId, TextGroup::moreApps);
    if (!button.text.empty()) {
      listing.buttonText = button.text;
      listing.sizeOff = button.sizeOff.value_or(0);
    }
  }
  listing.appStoreLink = linkField(*store, "appStoreLink");
  listing.videoLink = linkField(*store, "videoLink");
  return listing;
}

std::vector<BannerEntry> MoreApps::getBannersData() const {
  if (!promotedApp_) return {};
  const AppsDocument& document = served();
  std::vector<std::string> candidates;
  for (const std::string& id : appList_) {
    const AppsDocument* record = appRecordOf(document, id);
    // The check on the record matters below, where the records of the candidates are dereferenced
    // without another test.
    if (id != appLocalName_ && record && textField(*record, "bannerGraphic")) candidates.push_back(id);
  }
  if (const auto promoted = std::ranges::find(candidates, *promotedApp_); promoted != candidates.end()) {
    // Moves the promoted app to the front and keeps the order of the rest: A, B, C, D with C
    // promoted becomes C, A, B, D.
    std::rotate(candidates.begin(), promoted, promoted + 1);
  }
  std::vector<BannerEntry> banners;
  for (const std::string& id : candidates) {
    std::optional<std::string> link = linkField(*appRecordOf(document, id), "bannerGraphicLink");
    // The app's store page stands in for a missing banner link; an app with neither gets no
    // banner.
    if (!link) {
      const AppsDocument* store = storeRecordOf(document, id, storeKey_);
      if (store) link = linkField(*store, "appStoreLink");
    }
    if (link) banners.push_back({.link = *link, .id = id});
  }
  return banners;
}

void MoreApps::getAppIcon(PictureRequest request) {
  getPicture(Picture::icon, std::move(request));
}

void MoreApps::getBannerGraphic(PictureRequest request) {
  getPicture(Picture::banner, std::move(request));
}

std::optional<std::string> MoreApps::builtInPictureName(std::string_view id, Picture kind) const {
  // A banner is named in the app's own record and is the same for all stores, while an icon is
  // named in the store's record.
  if (kind == Picture::banner) {
    const AppsDocument* record = appRecordOf(builtIn_, id);
    return record ? textField(*record, "bannerGraphic") : std::nullopt;
  }
  const AppsDocument* store = storeRecordOf(builtIn_, id, storeKey_);
  return store ? textField(*store, "appIcon") : std::nullopt;
}

void MoreApps::getPicture(Picture kind, PictureRequest request) {
  if (!isListed(request.id)) return;
  // Noted when the picture is asked for, so that deliverToPage can tell a page built since then
  // from the one that asked.
  const std::optional<double> instance = pageInstance();
  const auto deliverBuiltIn = [this, kind, instance, request] {
    const std::optional<std::string> name = builtInPictureName(request.id, kind);
    if (!name) return;
    deliverToPage(instance, request,
                  {.fileName = *name, .folder = std::string(kBuiltInFolder), .appName = request.id, .isLocal = true});
  };
  if (!loadMoreAppsFromServer_ || !current_) return deliverBuiltIn();

  const AppsDocument* holder =
      kind == Picture::icon ? storeRecordOf(*current_, request.id, storeKey_) : appRecordOf(*current_, request.id);
  const std::optional<std::string> name =
      holder ? textField(*holder, kind == Picture::icon ? "appIcon" : "bannerGraphic") : std::nullopt;
  const std::optional<std::string> folder = linkField(*current_, "graphicsDir");
  // A served list that names no picture or no folder ends the request without a call to the
  // listener.
  if (!name || !folder) return;
  if (builtInPictureName(request.id, kind) == name || !isSafeAppId(request.id)) return deliverBuiltIn();

  const std::string fileName = request.id + (kind == Picture::icon ? "_icon.png" : "_banner.jpg");
  services_.runtime.network().download(
      *requests_, {.url = stamped(*folder + *name), .timeout = kRequestTimeout, .maxBytes = kMaxPictureBytes}, fileName,
      [this, instance, request, fileName, deliverBuiltIn](const HttpResponse& response) {
        if (!response.ok() || !isSanePicture(fileName)) return deliverBuiltIn();
        deliverToPage(instance, request,
                      {.fileName = fileName, .directory = Directory::temporary, .appName = request.id});
      });
}

std::optional<double> MoreApps::pageInstance() const {
  if (!navigation_.isCurrent(SceneId::moreApps)) return std::nullopt;
  const auto* page = dynamic_cast<const MoreAppsPage*>(navigation_.currentScene());
  return page ? std::optional(page->getInstance()) : std::nullopt;
}

void MoreApps::deliverToPage(std::optional<double> instance, const PictureRequest& request,
                             const ImageDelivery& delivery) {
  // The empty case needs its own test, because two empty optionals compare equal: a request made
  // off the page and answered off the page would otherwise get through.
  if (!instance || pageInstance() != instance || !request.listener) return;
  request.listener(delivery);
}

}  // namespace bw
