#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common/touch_feedback.h"
#include "foundation/services.h"
#include "moreApps/app_list.h"
#include "navigation/controller/more_apps_file.h"
#include "platform/device/files.h"
#include "platform/display/group.h"
#include "platform/net/http.h"

namespace bw {

class NavScene;
class Navigation;
class ParentLock;

// What the more-apps page shows of one app. A field that the list does not give is absent.
struct AppListing {
  std::optional<std::string> title;
  std::optional<std::string> description;
  bool isBundle = false;
  bool isFree = false;
  std::optional<std::string> buttonText;
  // Added to the font size of the button's text.
  double sizeOff = 0;
  std::optional<std::string> appStoreLink;
  std::optional<std::string> videoLink;
};

struct BannerEntry {
  std::string link;
  std::string id;
};

// A picture that has arrived: one of the assets (`isLocal`), at `folder` followed by `fileName`, or a download, the
// file `fileName` in the temporary directory.
struct ImageDelivery {
  std::string fileName;
  std::string folder;
  Directory directory = Directory::resource;
  std::string appName;
  bool isLocal = false;
  // For the corner icon only.
  std::string appIconText;
  double sizeOff = 0;
  std::optional<std::string> directLink;

  std::string path() const { return folder + fileName; }
};

// The app that the corner icon promotes; no `selectedApp` when none was chosen.
struct PromoSelection {
  std::optional<std::string> selectedApp;
  // Both or neither.
  std::optional<std::string> filename;
  std::optional<std::string> directory;
  std::string appIconText;
  double sizeOff = 0;
  // Only when the list's feature for the whole store chose the app.
  std::optional<std::string> directLink;
};

struct PictureRequest {
  std::string id;
  // Called at most once, and only while the page that asked is still the current scene.
  std::function<void(const ImageDelivery&)> listener;
};

// The more-apps page, as the data asks it which build of it is showing.
class MoreAppsPage {
 public:
  virtual double getInstance() const = 0;

 protected:
  ~MoreAppsPage() = default;
};

// The corner card of the home scene that shows the promoted app.
class MoreAppsIcon : public Group {
 public:
  static constexpr TransIndex mainTransIndex{1};
  static constexpr TransIndex scTransIndex{2};
  static constexpr TransIndex alphaTransIndex{3};

  using Group::Group;

  double hideY = 0;
  double finalY = 0;
  bool needsParentLock = false;
  std::optional<std::string> directLink;
  TouchFeedback feedback;
  FeedbackParams press;
};

// The maker's apps, for the more-apps page and the corner icon. The list comes from the server once in a run and is
// then read from its cached copy; whatever goes wrong on the way, the built-in catalogue serves instead.
class MoreApps final : public MoreAppsFile {
 public:
  static constexpr std::string_view cacheFile = "serverData.json";
  static constexpr std::string_view listPath = "/more-apps/data/more_apps_info.txt";

  MoreApps(const Services& services, Navigation& navigation, ParentLock& parentLock);
  MoreApps(const MoreApps&) = delete;
  MoreApps& operator=(const MoreApps&) = delete;
  ~MoreApps();

  // Until destroy, the controller hands this module to the scenes.
  void init();
  void destroy();

  // For the page, once as it is built. Without a connection it falls back to the built-in catalogue.
  std::vector<std::string> getAppNames();
  std::vector<BannerEntry> getBannersData() const;
  AppListing getAppData(std::string_view id);
  void getAppIcon(PictureRequest request);
  void getBannerGraphic(PictureRequest request);

  // Starts a load of the list; its delivery builds the corner icon.
  void loadMoreAppsIcon() override;
  void hideMoreAppsIcon() override;
  void showMoreAppsIcon();
  void alphaMoreAppsIcon(double alpha) override;

  PromoSelection selectPromoApp(const AppsDocument& document);

  const std::vector<std::string>& appList() const { return appList_; }
  bool holdsDocument() const { return current_.has_value(); }
  const std::optional<std::string>& promotedApp() const { return promotedApp_; }
  // Null until the first icon is built.
  MoreAppsIcon* icon() const { return icon_.get(); }
  const std::string& storeKey() const { return storeKey_; }
  ParentLock& parentLock() const { return parentLock_; }
  Navigation& navigation() const { return navigation_; }

 private:
  enum class Picture { icon, banner };

  const AppsDocument& served() const { return current_ ? *current_ : builtIn_; }
  bool isListed(std::string_view id) const;
  std::string stamped(const std::string& address) const;

  void fallBackToBuiltIn();
  void useBuiltIn();
  void loadFromCache();
  void loadFromServer();
  void onListArrived(const HttpResponse& response);
  bool applyDocument(const AppsDocument& document, bool checkConnection);
  void downloadPromoIcon(const PromoSelection& selection);
  void loadBuiltIn();
  ImageDelivery promoDelivery(const PromoSelection& selection) const;
  std::optional<std::string> builtInPictureName(std::string_view id, Picture kind) const;

  void getPicture(Picture kind, PictureRequest request);
  std::optional<double> pageInstance() const;
  void deliverToPage(std::optional<double> instance, const PictureRequest& request, const ImageDelivery& delivery);
  // Removes a download that is no picture of a sane size.
  bool isSanePicture(const std::string& fileName) const;

  NavScene* iconScene() const;
  void buildIcon(const ImageDelivery& delivery);
  void layOutIcon(MoreAppsIcon& icon, const ImageDelivery& delivery);
  bool acceptsIconTap() const;
  void onIconTapped();
  void doAction();
  void doShow();
  void stopIconTouch();

  const Services& services_;
  Navigation& navigation_;
  ParentLock& parentLock_;
  const std::string appLocalName_;
  const bool loadMoreAppsFromServer_;
  const std::string storeKey_;
  const std::string remoteList_;
  const AppsDocument builtIn_;
  std::optional<AppsDocument> current_;
  std::vector<std::string> appList_;
  std::optional<std::string> promotedApp_;
  Ref<MoreAppsIcon> icon_;
  // The requests end with it.
  std::unique_ptr<Owner> requests_ = std::make_unique<Owner>();
};

}  // namespace bw
