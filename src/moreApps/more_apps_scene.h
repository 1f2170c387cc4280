#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/common/dragging.h"
#include "foundation/common/fonts.h"
#include "moreApps/more_apps.h"
#include "moreApps/video_popup.h"
#include "navigation/controller/nav_scene.h"

namespace bw {

class BannerCarousel;

// The sizes of a row, by the screen's size class.
struct RowLayout {
  double iconSide;
  double rowPitch;
  double iconCentre;
  double textColumn;
  double pillFromRight;
  double titleFont;
  double descriptionFont;
  double watchVideoFont;
  double pillFont;
  double descriptionWidthWide;
  double descriptionWidthNarrow;
  double threeLineThreshold;
  Size widePill;
  Size narrowPill;
  // Downwards from the icon's centre, by the layout of the description.
  struct Offsets {
    double titleEmpty, titleOne, titleTwo, titleThreeVideo, titleThree;
    double descriptionOne, descriptionTwoVideo, descriptionTwo, descriptionThreeVideo, descriptionThree;
    double watchOne, watchTwo, watchThree;
  } offsets;

  // "small" below 1400 pixels across, "large" from there.
  static const RowLayout& forPixelWidth(int pixelWidth);
};

// The scrolling part of the page, below its header.
class PageContent : public Group, public Draggable {
 public:
  static constexpr TransIndex moveYTransIndex{1};

  explicit PageContent(Attach at) : Group(at), Draggable(static_cast<Node&>(*this)) { scrollAxis = Axis::y; }

  std::function<void(double step)> onMoved;
  Callback onEnded;

 private:
  void touchMoved(Vec2 /*finger*/) override {
    if (onMoved) onMoved(dragMoveY());
  }
  void touchEnd(TouchEnd /*end*/) override {
    if (onEnded) onEnded();
  }
};

// One app in the list.
class AppRow : public Group {
 public:
  AppRow(Attach at, std::string id, bool isSame, bool isBundle)
      : Group(at), id(std::move(id)), isSame(isSame), isBundle(isBundle) {}

  const std::string id;
  // This game's own row.
  const bool isSame;
  const bool isBundle;
  std::string storeLink;
  Node* placeholder = nullptr;
  Group* pill = nullptr;
  bool widePill = false;
  Node* description = nullptr;
  Node* title = nullptr;
  Group* watchVideo = nullptr;
  Node* icon = nullptr;
};

// The page that advertises the maker's apps: banners at the top, a row for each app with this game first, and the
// bundles at the bottom. Links leave the game only past the parent lock and a test of the connection.
class MoreAppsScene : public NavScene, public MoreAppsPage, private VideoPopupHost {
 public:
  static constexpr double headerHeight = 110;
  static constexpr double flingFactor = 20;

  MoreAppsScene(Attach at, Navigation& navigation, MoreApps& moreApps, ParentLock& parentLock);

  void create() override;
  void willShow() override;
  void didShow() override;
  void willHide() override;
  void destroy() override;

  double getInstance() const override { return instance_; }
  bool backFunction(bool fromDevice) override;

  void openExternalLink(const std::string& link);
  void onTrailerTapped(const std::string& link);

  const std::vector<AppRow*>& rows() const { return rows_; }
  PageContent& content() const { return *content_; }
  BannerCarousel& carousel() const { return *carousel_; }
  VideoPopup* videoPopup() const { return videoPopup_.get(); }
  double scrollTop() const { return scrollTop_; }
  double lowestPosition() const { return lowest_; }
  bool canScroll() const { return lowest_ < scrollTop_; }
  std::optional<double> firstBundleY() const { return firstBundleY_; }
  double totalHeight() const { return totalHeight_; }

 private:
  Group& popupView() override { return *this; }
  bool isPageShown() const override { return shown_; }
  Ref<VideoPopup>& currentPopup() override { return videoPopup_; }

  void buildPageContent();
  void buildHeader();
  void buildAppRows(Group& rowsGroup);
  void buildRow(Group& rowsGroup, const std::string& id);
  void addPill(AppRow& row, const AppListing& listing);
  void addTexts(AppRow& row, const AppListing& listing);
  void placeRow(AppRow& row);
  void onIconDelivered(AppRow& row, const ImageDelivery& delivery);
  void fixScrollRange();

  bool onContentTouch(const TouchEvent& event);
  void trackDragStep();
  void fling();

  void whenReachable(std::function<void()> action);
  void showNoInternetAlert();

  MoreApps& moreApps_;
  ParentLock& parentLock_;
  const RowLayout& layout_;
  const double columnLeft_;
  const double columnRight_;
  const double scrollTop_;
  const std::string language_;
  // The game's own type, as on every other screen.
  const FontsStyle fonts_;

  double instance_ = 0;
  bool shown_ = false;
  std::vector<std::string> appIds_;
  std::vector<BannerEntry> banners_;
  std::vector<AppRow*> rows_;
  int otherRows_ = 0;
  int bundleRows_ = 0;
  std::optional<double> firstBundleY_;
  double totalHeight_ = 0;
  PageContent* content_ = nullptr;
  BannerCarousel* carousel_ = nullptr;
  Ref<VideoPopup> videoPopup_;
  double lowest_ = 0;
  double lastDragStep_ = 0;
  double sampledStep_ = 0;
  bool hasFrameListener_ = false;
};

}  // namespace bw
