/*
 * Builds and runs a scrolling page of banners, app rows and bundle rows under a fixed header.
 * create() loads the app ids and banners, places the rows while adding up their heights, and
 * derives from the result how far the page may scroll. Dragging moves the content, a sampler keeps
 * the latest step, and lifting the finger turns that step into a fling. Pills, icons and banners
 * share openExternalLink(), while trailers go through onTrailerTapped(). The scroll handler is
 * attached in didShow() and detached in willHide(), and destroy() drops the pointers into the node
 * tree.
 */
#include "moreApps/more_apps_scene.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/clean_up.h"
#include "foundation/common/connectivity.h"
#include "foundation/common/geometry.h"
#include "foundation/common/listeners.h"
#include "foundation/common/page_scroll_dots.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/touch_feedback.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "foundation/settings.h"
#include "moreApps/banner_carousel.h"
#include "navigation/controller/navigation.h"
#include "navigation/misc/parent_lock.h"
#include "navigation/misc/video_player.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/runtime.h"
#include "platform/views/alert.h"
#include "platform/views/full_screen_player.h"

namespace bw {
namespace {

constexpr std::string_view kFolder = "moreApps/interface/";
constexpr int kLargePixelWidth = 1400;
// Half of a column 1536 units wide, centred on the screen: icons are measured from its left edge,
// pills from its right.
constexpr double kColumnHalf = 768;
// Added to the screen's width for the header and backgrounds, so that 200 units stick out on each
// side.
constexpr double kOverscan = 400;
// How far the content's bottom edge stays below the screen's at the end of the scroll; see
// fixScrollRange().
constexpr double kBottomMargin = 25;
constexpr double kFirstRowGap = 40;
constexpr double kBundleGap = 120;
constexpr double kBundleBandAbove = 72;
constexpr double kBundleBandBelow = 5;
constexpr double kBackgroundBelowRows = 140;
constexpr double kLongestTitle = 890;
constexpr double kWidePillFrom = 124;
constexpr double kPillPadding = 48;
constexpr double kPillGrowth = 28;
constexpr double kIconPressScale = 1.15;
constexpr double kPillPressScale = 1.2;
constexpr Ms kIconFade = 250ms;
constexpr Ms kLongestFling = 2000ms;
constexpr double kFlingSpeed = 50;

constexpr Color kPink = convertColorFrom255(213, 107, 167);
constexpr Color kCyan = convertColorFrom255(34, 188, 202);
constexpr Color kGreen = convertColorFrom255(79, 212, 76);
constexpr Color kGrey{0.93, 0.93, 0.93};
constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};

// The offsets are filled by position, so their order must follow the struct's declaration. With a
// one-line description the title lies at -60, the description at -3 and the video link at 56 from
// the icon's centre. A pitch of 320 leaves 100 units between icons.
constexpr RowLayout kSmall{.iconSide = 220,
                           .rowPitch = 320,
                           .iconCentre = 156,
                           .textColumn = 140,
                           .pillFromRight = 177,
                           .titleFont = 40,
                           .descriptionFont = 32,
                           .watchVideoFont = 32,
                           .pillFont = 40,
                           .descriptionWidthWide = 875,
                           .descriptionWidthNarrow = 905,
                           .threeLineThreshold = 90,
                           .widePill = {280, 117},
                           .narrowPill = {200, 117},
                           .offsets = {0, -60, -71, -79, -68, -3, 3, 17, 7, 29, 56, 74, 92}};

constexpr RowLayout kLarge{.iconSide = 176,
                           .rowPitch = 236,
                           .iconCentre = 148,
                           .textColumn = 118,
                           .pillFromRight = 150,
                           .titleFont = 30,
                           .descriptionFont = 24,
                           .watchVideoFont = 25,
                           .pillFont = 32,
                           .descriptionWidthWide = 950,
                           .descriptionWidthNarrow = 972,
                           .threeLineThreshold = 75,
                           .widePill = {224, 93.6},
                           .narrowPill = {160, 93.6},
                           .offsets = {0, -48, -54, -59, -59, 2, 10, 14, 6, 21, 46, 61, 66}};

enum class Lines { none, one, two, three };

std::string inFolder(std::string_view name) {
  return std::string(kFolder).append(name);
}

// This game's page in the Apple store opens on its review form.
std::string withReviewAction(std::string link) {
  // The first "?" is swapped for the action and an "&", so the existing query follows it:
  // "id1?mt=8" becomes "id1?action=write-review&mt=8". A link without a query comes back
  // unchanged.
  if (const std::size_t mark = link.find('?'); mark != std::string::npos) {
    link.replace(mark, 1, "?action=write-review&");
  }
  return link;
}

// ".mp4" or ".m4v", the dot standing for any character.
bool isVideoFile(std::string_view link) {
  const auto has = [&](std::string_view tail) {
    // Starts at 1 because one character must stand before the tail. The match may lie anywhere
    // after that, so "a.mp4?x=1" counts as a video and a bare "mp4" does not.
    for (std::size_t at = 1; at + tail.size() <= link.size(); ++at) {
      if (link.substr(at, tail.size()) == tail) return true;
    }
    return false;
  };
  return has("mp4") || has("m4v");
}

// With this anchor, x is the text's left edge and y its vertical middle, which is what the row
// offsets are measured to. Without a width the text stays on one line, so its natural width can be
// measured.
Text& leftText(Group& parent, const std::string& text, const std::string& font, double size, double x, Color fill,
               double width = 0) {
  Text& made = parent.add<Text>(TextDef{.text = text, .font = font, .fontSize = size, .width = width, .fill = fill});
  made.setAnchor(0, 0.5);
  made.x = x;
  return made;
}

}  // namespace

const RowLayout& RowLayout::forPixelWidth(int pixelWidth) {
  return pixelWidth < kLargePixelWidth ? kSmall : kLarge;
}

MoreAppsScene::MoreAppsScene(Attach at, Navigation& navigation, MoreApps& moreApps, ParentLock& parentLock)
    : NavScene(at, navigation),
      moreApps_(moreApps),
      parentLock_(parentLock),
      layout_(RowLayout::forPixelWidth(services().screen.pixelWidth)),
      columnLeft_(ScreenMetrics::halfW - kColumnHalf),
      columnRight_(ScreenMetrics::halfW + kColumnHalf),
      scrollTop_(services().screen.topEdge + headerHeight),
      language_(services().language.getLanguage()),
      fonts_(services().language.fontsStyle1()) {}

void MoreAppsScene::create() {
  instance_ = std::floor(runtime().now().count());
  shown_ = false;
  lastDragStep_ = 0;
  // placeRow() counts these up and takes each row's position from them, so they must be zero
  // before the first row is built.
  otherRows_ = bundleRows_ = 0;
  appIds_ = moreApps_.getAppNames();
  banners_ = moreApps_.getBannersData();
  buildPageContent();
  // Added after the content, so it is drawn over the rows that scroll beneath it.
  buildHeader();
  // The flag keeps a second create() from adding another listener; willHide() removes the listener
  // and clears the flag together.
  if (!std::exchange(hasFrameListener_, true)) addRuntimeListener([this] { trackDragStep(); });
}

void MoreAppsScene::buildHeader() {
  const ScreenMetrics& screen = services().screen;
  Group& header = add();
  const double barW = screen.screenW + kOverscan;
  Rect& bar = header.add<Rect>(ScreenMetrics::halfW, screen.topEdge + headerHeight / 2, barW, headerHeight);
  bar.fill = kWhite;
  // Two unseen areas enlarge what the header catches: a strip 15 units deeper than the bar, and a
  // corner 300 wide and 80 deeper at the left. Both start at the screen's top edge, hence the
  // halved heights in their centres.
  Rect& strip =
      header.add<Rect>(ScreenMetrics::halfW, screen.topEdge + (headerHeight + 15) / 2, barW, headerHeight + 15);
  Rect& corner =
      header.add<Rect>(screen.leftEdge + 150, screen.topEdge + (headerHeight + 80) / 2, 300, headerHeight + 80);
  for (Rect* area : {&strip, &corner}) {
    area->isVisible = false;
    area->isHitTestable = true;
  }
  header.add<Text>(TextDef{.text = services().language.getString("more apps caps", TextGroup::moreApps).text,
                           .x = ScreenMetrics::halfW,
                           .y = screen.topEdge + headerHeight / 2,
                           .font = fonts_.bold,
                           .fontSize = 65,
                           .align = TextAlign::center,
                           .fill = kBlack});
  // Keeps touches on the header from reaching a pill or icon that has scrolled under it.
  addDummyTouchTap(header);
}

void MoreAppsScene::buildPageContent() {
  const ScreenMetrics& screen = services().screen;
  content_ = &add<PageContent>();
  content_->y = scrollTop_;

  const double left = screen.leftEdge - kOverscan / 2;
  const double width = screen.screenW + kOverscan;
  // Added first so that it lies at the back. Its height is known once the rows are placed, and is
  // set further down.
  Rect& background = content_->add<Rect>(0, 0, width, 0);
  background.setAnchor(0, 0);
  background.x = left;
  background.fill = kWhite;

  carousel_ = &content_->add<BannerCarousel>(services(), moreApps_, banners_, *content_,
                                             [this](const std::string& link) { openExternalLink(link); });
  // The dots lie under the bundles' band and the banners.
  if (PageScrollDots* dots = carousel_->dots()) content_->insert(1, *dots);
  Group& rowsGroup = content_->add();
  buildAppRows(rowsGroup);

  // With the small layout, three apps and two bundles give a totalHeight_ of 3 * 320 + 120 + 320 +
  // 320 = 1720, so the background is 1860 units plus the banner's height.
  const double backgroundH = totalHeight_ + BannerCarousel::bannerH + kBackgroundBelowRows;
  background.setSize({width, backgroundH});
  if (firstBundleY_) {
    // Runs from above the first bundle to 5 units past the background's end. Without bundles
    // firstBundleY_ is empty and there is no band.
    Rect& band = content_->add<Rect>(0, 0, width, backgroundH + kBundleBandBelow - *firstBundleY_);
    band.setAnchor(0, 0);
    band.setPosition({left, *firstBundleY_});
    band.fill = kGrey;
    // Taking the carousel's index puts the band just beneath it. From back to front the order is
    // background, dots, band, carousel, rows.
    content_->insert(content_->indexOf(*carousel_), band);
  }
  // Must follow the background, the band and the rows, since the range is read from the bounds
  // they give the content.
  fixScrollRange();

  // Sets the handler without attaching it; didShow() does that, so the page cannot be dragged
  // while it is still coming in.
  content_->touch.setHandler([this](const TouchEvent& event) { return onContentTouch(event); });
  content_->onMoved = [this](double step) { lastDragStep_ = step; };
  content_->onEnded = [this] { fling(); };
}

// With scrollTop_ at 110, content 2000 high and a screen ending at 1500, the overflow is 2110 -
// 1500 - 25 = 585 and lowest_ is -475, where the content ends at 1525. If the content fits,
// lowest_ equals scrollTop_ and canScroll() is false. So lowest_ is never above scrollTop_, which
// the clamp in fling() depends on.
void MoreAppsScene::fixScrollRange() {
  const ScreenMetrics& screen = services().screen;
  const double bottom = scrollTop_ + content_->localBounds().yMax;
  const double overflow = bottom - (screen.topEdge + screen.screenH) - kBottomMargin;
  lowest_ = overflow > 0 ? scrollTop_ - overflow : scrollTop_;
}

void MoreAppsScene::buildAppRows(Group& rowsGroup) {
  const std::string& self = services().settings.appLocalName;
  if (const auto own = std::ranges::find(appIds_, self); own != appIds_.end()) {
    // Moves this game to the front and shifts the ids before it by one, keeping their order: a, b,
    // self, c becomes self, a, b, c.
    std::rotate(appIds_.begin(), own, own + 1);
  }
  for (const std::string& id : appIds_) buildRow(rowsGroup, id);
  // Bundles wait for this second pass because their position depends on the final count of other
  // rows. buildRow() has already placed those others, wherever they stood in the list.
  for (AppRow* row : rows_) {
    if (row->isBundle) placeRow(*row);
  }
}

void MoreAppsScene::buildRow(Group& rowsGroup, const std::string& id) {
  const AppListing listing = moreApps_.getAppData(id);
  AppRow& row = rowsGroup.add<AppRow>(id, id == services().settings.appLocalName, listing.isBundle);
  rows_.push_back(&row);
  // Set before addPill(), which subtracts row.x to turn a position in the column into one inside
  // the row.
  row.x = columnLeft_ + layout_.iconCentre;
  if (!row.isBundle) placeRow(row);

  const bool android = runtime().device().info().platform == OperatingSystem::android;
  Image& placeholder = row.add<Image>(inFolder(android ? "empty_icon_gp.png" : "empty_icon_ios.png"), layout_.iconSide,
                                      layout_.iconSide);
  placeholder.fill = kGrey;
  row.placeholder = &placeholder;

  row.storeLink = listing.appStoreLink.value_or("");
  if (row.isSame && runtime().device().info().store == Store::apple) row.storeLink = withReviewAction(row.storeLink);
  // Must come before addTexts(), which reads widePill to choose the description's width. A row
  // without a link gets no pill and keeps the narrow pill's limit.
  if (!row.storeLink.empty()) addPill(row, listing);
  addTexts(row, listing);

  // Asked for last, because the delivery reads the row's placeholder and storeLink. The Ref turns
  // empty when the row is gone, so a late delivery is dropped.
  moreApps_.getAppIcon({.id = id, .listener = [this, rowRef = Ref<AppRow>(row)](const ImageDelivery& delivery) {
                          if (rowRef) onIconDelivered(*rowRef, delivery);
                        }});
}

void MoreAppsScene::addPill(AppRow& row, const AppListing& listing) {
  Group& pill = row.add();
  pill.x = columnRight_ - layout_.pillFromRight - row.x;
  Text& label = pill.add<Text>(TextDef{.text = listing.buttonText.value_or(""),
                                       .font = fonts_.bold,
                                       .fontSize = layout_.pillFont + listing.sizeOff,
                                       .align = TextAlign::center,
                                       .fill = kWhite});
  const bool wide = label.width() > kWidePillFrom;
  // In the small layout, a label up to 124 wide takes the 200 pill and a wider one the 280 pill.
  // Beyond 232 the pill grows to keep 48 units of padding, by 28 at most: a label of 250 gives
  // 298, one of 300 stops at 308.
  Size size = wide ? layout_.widePill : layout_.narrowPill;
  if (wide && size.width - label.width() < kPillPadding) {
    size.width = std::min(label.width() + kPillPadding, size.width + kPillGrowth);
  }
  Image& back = pill.add<Image>(inFolder(wide ? "pill-big.png" : "pill-small.png"), size.width, size.height);
  // This game's own colour wins over the free one, so a free game still shows pink in its own row.
  back.fill = row.isSame ? kPink : listing.isFree ? kCyan : kGreen;
  // The picture is sized from the label and so is added after it; this puts it behind the label
  // again.
  back.toBack();
  row.pill = &pill;
  row.widePill = wide;

  addTouchFeedback({.obj = pill, .sc = kPillPressScale, .disableTouchesBelow = true});
  pill.tap.listen([this, link = row.storeLink](const TapEvent&) {
    openExternalLink(link);
    return true;
  });
}

void MoreAppsScene::addTexts(AppRow& row, const AppListing& listing) {
  const RowLayout::Offsets& at = layout_.offsets;
  const bool withVideo = listing.videoLink.has_value();
  const std::string description = listing.description.value_or("");
  const double limit = row.widePill ? layout_.descriptionWidthWide : layout_.descriptionWidthNarrow;

  // Laid out on one line first to measure it. If it is wider than the limit it is replaced by a
  // wrapped text, whose height then tells two lines from three. In the small layout a height of 76
  // is under 90 and means two; longer texts also count as three.
  Text* text = &leftText(row, description, fonts_.regular, layout_.descriptionFont, layout_.textColumn, kBlack);
  Lines lines = description.empty() ? Lines::none : Lines::one;
  if (text->width() > limit) {
    text->remove();
    text = &leftText(row, description, fonts_.regular, layout_.descriptionFont, layout_.textColumn, kBlack, limit);
    lines = text->height() < layout_.threeLineThreshold ? Lines::two : Lines::three;
  }
  switch (lines) {
    case Lines::none:
    case Lines::one: text->y = at.descriptionOne; break;
    case Lines::two: text->y = withVideo ? at.descriptionTwoVideo : at.descriptionTwo; break;
    case Lines::three: text->y = withVideo ? at.descriptionThreeVideo : at.descriptionThree; break;
  }
  row.description = text;

  Text& title = leftText(row, listing.title.value_or(""), fonts_.bold, layout_.titleFont, layout_.textColumn, kBlack);
  // Long titles are shrunk, not wrapped: one 1000 wide is scaled by 0.89 to end at 890.
  if (title.width() > kLongestTitle) title.setScale(kLongestTitle / title.width());
  switch (lines) {
    case Lines::none: title.y = at.titleEmpty; break;
    case Lines::one: title.y = at.titleOne; break;
    case Lines::two: title.y = at.titleTwo; break;
    case Lines::three: title.y = withVideo ? at.titleThreeVideo : at.titleThree; break;
  }
  row.title = &title;

  // This game's own row gets no video link. Past this line videoLink holds a value, which the
  // dereference below needs.
  if (row.isSame || !withVideo) return;
  Group& watch = row.add();
  Text& label = leftText(watch, services().language.getString("watch video", TextGroup::moreApps).text, fonts_.bold,
                         layout_.watchVideoFont, layout_.textColumn, kPink);
  label.y = lines == Lines::two ? at.watchTwo : lines == Lines::three ? at.watchThree : at.watchOne;
  // An unseen tap area around the small label. It starts 25 units to the left and ends 45 to the
  // right, and reaches 32 above and 48 below.
  Rect& area = watch.add<Rect>(0, 0, label.width() + 70, label.height() + 80);
  area.setAnchor(0, 0.5);
  area.setPosition({label.x - 25, label.y + 8});
  area.isVisible = false;
  area.isHitTestable = true;
  area.toBack();
  watch.tap.listen([this, link = *listing.videoLink](const TapEvent&) {
    onTrailerTapped(link);
    return true;
  });
  row.watchVideo = &watch;
}

// Gives the row the next free position of its kind and advances that count, so it must run once
// per row, with the bundles after the others. The first bundle also fixes where the grey band
// starts, 72 units above its icon.
void MoreAppsScene::placeRow(AppRow& row) {
  const double firstCentre = BannerCarousel::bannerH + layout_.iconSide / 2 + kFirstRowGap;
  if (row.isBundle) {
    row.y = firstCentre + (otherRows_ + bundleRows_) * layout_.rowPitch + kBundleGap;
    if (bundleRows_++ == 0) firstBundleY_ = row.y - layout_.iconSide / 2 - kBundleBandAbove;
  } else {
    row.y = firstCentre + otherRows_++ * layout_.rowPitch;
  }
  // Overwritten by each row, so it ends up measured from the last one placed, which is the lowest.
  totalHeight_ = row.y - firstCentre + layout_.rowPitch;
}

void MoreAppsScene::onIconDelivered(AppRow& row, const ImageDelivery& delivery) {
  Image& icon = delivery.isLocal
                    ? row.add<Image>(delivery.path(), layout_.iconSide, layout_.iconSide)
                    : row.add<Image>(delivery.fileName, layout_.iconSide, layout_.iconSide, delivery.directory);
  // A picture that could not be loaded is dropped, and the row keeps its placeholder or the icon
  // it already had.
  if (icon.isBlank()) return icon.remove();
  // A further delivery for the same row replaces the earlier icon, so they don't pile up.
  if (row.icon) row.icon->remove();
  row.icon = &icon;
  icon.alpha = 0;
  // The placeholder stays until the fade has ended, so the row doesn't show a gap meanwhile.
  gradualAlpha({.obj = icon, .v1 = 1, .dur = kIconFade, .func = [placeholder = Ref<Node>(row.placeholder)] {
                  if (placeholder) placeholder->isVisible = false;
                }});
  if (row.storeLink.empty()) return;
  addTouchFeedback({.obj = icon, .sc = kIconPressScale, .disableTouchesBelow = true});
  icon.tap.listen([this, link = row.storeLink](const TapEvent&) {
    openExternalLink(link);
    return true;
  });
}

// Scrolling.

bool MoreAppsScene::onContentTouch(const TouchEvent& event) {
  // Returning false leaves the touch unhandled when the whole page fits on the screen.
  if (!canScroll()) return false;
  return content_->onTouchDragSimple(event, {.axis = Axis::y, .yMin = lowest_, .yMax = scrollTop_});
}

// A step equal to the one sampled last time counts as a finger at rest, and both values go to
// zero. After a move of 12 the first run samples 12; if no move follows, the next run clears it,
// so lifting a resting finger starts no fling.
void MoreAppsScene::trackDragStep() {
  if (sampledStep_ == lastDragStep_) sampledStep_ = lastDragStep_ = 0;
  sampledStep_ = lastDragStep_;
}

void MoreAppsScene::fling() {
  // Aims 20 steps ahead, within the scroll range. From -100 a step of -12 aims at -340, while a
  // step of -30 would reach -700 and stops at lowest_ if that is -475.
  const double target = std::clamp(content_->y + sampledStep_ * flingFactor, lowest_, scrollTop_);
  if (target == content_->y) return;
  const Ms time = std::min(kLongestFling, setDuration({0, content_->y}, {0, target}, kFlingSpeed));
  moveXY(
      {.obj = content_, .y = target, .dur = time, .ease = Ease::outExpo, .transIndex = PageContent::moveYTransIndex});
}

// Phases.

void MoreAppsScene::willShow() {
  NavScene::willShow();
  carousel_->gotoFirstPage();
}

void MoreAppsScene::didShow() {
  NavScene::didShow();
  // The video popup reads this through isPageShown() before it starts to play.
  shown_ = true;
  content_->touch.add();
}

void MoreAppsScene::willHide() {
  NavScene::willHide();
  shown_ = false;
  removeRuntimeListener();
  hasFrameListener_ = false;
  // A drag still under way is stopped before the handler is detached, and clearing the callbacks
  // then cuts the content's link to this scene.
  content_->forceStopTouch(true);
  content_->touch.remove();
  content_->onMoved = nullptr;
  content_->onEnded = nullptr;
  services().language.unloadStringsOfGroup(TextGroup::moreApps);
  // The video is destroyed here, but the popup's nodes stay until destroy(). Clearing the
  // reference also tells the popup's close() that the video has been dealt with.
  if (VideoPopup* popup = videoPopup_.get()) {
    if (popup->video()) popup->video()->destroyVideo();
    videoPopup_ = {};
  }
}

void MoreAppsScene::destroy() {
  if (VideoPopup* popup = videoPopup_.get(); popup && popup->video()) popup->video()->destroyVideo();
  // Removing the nodes leaves the raw pointers below dangling, hence the resets. The video is
  // destroyed first, while the popup can still be reached.
  cleanUpDisplayObjects(this, true);
  videoPopup_ = {};
  content_ = nullptr;
  carousel_ = nullptr;
  rows_.clear();
}

// Takes the device's key alone and closes one thing per press, the parent lock before the popup.
// False tells the caller that nothing was closed here.
bool MoreAppsScene::backFunction(bool fromDevice) {
  if (!fromDevice) return false;
  if (parentLock_.isOpen()) {
    parentLock_.onExitTouched();
    return true;
  }
  if (VideoPopup* popup = videoPopup_.get()) {
    popup->close();
    return true;
  }
  return false;
}

// Leaving the game.

void MoreAppsScene::openExternalLink(const std::string& link) {
  if (link.empty()) return;
  // The link is copied into the closures because they may run after this call has returned. The
  // connection is tested after the parent lock has been passed, so a failed lock raises no alert.
  const auto open = [this, link] { whenReachable([this, link] { runtime().device().openUrl(link); }); };
  if (!services().settings.parentsGate) return open();
  parentLock_.show({.groupToInsert = *this, .returnFunc = [open](bool passed) {
                      if (passed) open();
                    }});
}

// Video files play inside the game and so skip the parent lock, but need a connection first. Other
// links leave the game through openUrl() and pass the lock when parentsGate is on.
void MoreAppsScene::onTrailerTapped(const std::string& link) {
  if (isVideoFile(link)) {
    return whenReachable([this, link] {
      if (runtime().device().info().platform == OperatingSystem::ios) {
        runtime().stage().add<FullScreenPlayer>(link);
      } else {
        openVideoPopup(services(), link, *this);
      }
    });
  }
  const auto open = [this, link] { runtime().device().openUrl(link); };
  if (!services().settings.parentsGate) return open();
  parentLock_.show({.groupToInsert = *this, .returnFunc = [open](bool passed) {
                      if (passed) open();
                    }});
}

// On Android the test answers at once and the action runs before this returns. Elsewhere the
// answer comes through a callback, so the action must own whatever it captures.
void MoreAppsScene::whenReachable(std::function<void()> action) {
  if (runtime().device().info().platform == OperatingSystem::android) {
    return services().connectivity.testConnection() ? action() : showNoInternetAlert();
  }
  services().connectivity.testIsReachable(
      *this, [this, action](bool reachable) { reachable ? action() : showNoInternetAlert(); });
}

void MoreAppsScene::showNoInternetAlert() {
  const bool english = language_ == "en_us" || language_ == "en_uk";
  runtime().stage().add<Alert>(
      AlertDef{.title = english ? "Warning" : "",
               .message = services().language.getString("no internet b", TextGroup::moreApps).text,
               .button = "Ok",
               .onDismiss = [&navigation = navigation()] { navigation.hideNavigationBar(); }});
}

}  // namespace bw
