/*
 * Builds a row of banners that scrolls page by page, with dots and a mask. The constructor creates
 * the scrolling page first, since the dots are stored in it and fillPiece takes its groups from
 * it. Each piece starts as a grey placeholder with a shadow and asks MoreApps for its picture;
 * onBannerDelivered finds the piece by id and fades the picture in. With more than one banner the
 * row opens on the second, and gotoFirstPage takes it to the first.
 */
#include "moreApps/banner_carousel.h"

#include <algorithm>

#include "foundation/common/page_scroll_dots.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/scrollable_page.h"
#include "foundation/common/tweens.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace bw {
namespace {

constexpr std::string_view kFolder = "moreApps/interface/";
constexpr double kPageGap = 15;
constexpr double kShadowH = 116;
constexpr double kShadowAbove = 70;
constexpr Size kMaskSize{356, 300};
constexpr Color kGrey{0.93, 0.93, 0.93};
constexpr Ms kScrollDur = 1500ms;
constexpr Ms kPictureFade = 400ms;

std::string inFolder(std::string_view name) {
  return std::string(kFolder).append(name);
}

}  // namespace

double BannerCarousel::maxDragDistance(double screenW) {
  const double most = 0.9 * bannerW;
  // With a bannerW of 400, a screen of 1000 gives min(360, 100) = 100, half of what three banners
  // overhang it. A screen of 1300 holds all three, and the limit is 360.
  return 3 * bannerW > screenW ? std::min(most, (3 * bannerW - screenW) / 2) : most;
}

BannerCarousel::BannerCarousel(Attach at, const Services& services, MoreApps& moreApps,
                               const std::vector<BannerEntry>& banners, Group& dotsParent, LinkOpener openLink)
    : Group(at), services_(services), moreApps_(moreApps), openLink_(std::move(openLink)) {
  const int total = static_cast<int>(banners.size());
  movable_ = &createScrollablePage(*this, services_,
                                   {.totalPages = total,
                                    .scrollStep = bannerW + kPageGap,
                                    .firstPageX = ScreenMetrics::halfW,
                                    .touchAreaH = bannerH,
                                    .scrollDur = kScrollDur,
                                    .blockTouchesBelow = true,
                                    .maxDragDist = maxDragDistance(services_.screen.screenW),
                                    .isCarousel = true,
                                    .skipDummyArea = true});
  if (total > 1) movable_->touch.add();

  movable_->dots = createPageScrollDots(
      dotsParent,
      {.total = total,
       .x = ScreenMetrics::halfW,
       .y = bannerH + 20,
       .typeX = RowAlign::center,
       .scRatio = 0.75,
       .isCarousel = true,
       .customGraphic = TintedDots{
           .img = inFolder("dot_white.png"), .size = 26, .color = kGrey, .colorActive = Color{79, 212, 76}}});
  for (int number = 1; number <= total; ++number) fillPiece(number, banners[number - 1]);
  if (total > 1) movable_->gotoPage({.num = 2, .instant = true});

  const ScreenMetrics& screen = services_.screen;
  setMask(inFolder("mask.jpg"));
  mask.x = ScreenMetrics::halfW;
  mask.y = bannerH / 2;
  // kMaskSize is taken as the mask's own size: on a screen 1024 wide the factor is 1424 / 356 = 4.
  mask.xScale = (screen.screenW + 400) / kMaskSize.width;
  mask.yScale = bannerH / kMaskSize.height;
}

PageScrollDots* BannerCarousel::dots() const {
  return movable_->dots.get();
}

void BannerCarousel::fillPiece(int number, const BannerEntry& banner) {
  Group& piece = movable_->getPiece(number);
  piece.y = bannerH / 2;
  Rect& placeholder = piece.add<Rect>(0, 0, bannerW, bannerH);
  placeholder.fill = kGrey;
  Image& shadow = piece.add<Image>(inFolder("shadow.png"), bannerW, kShadowH);
  shadow.setAnchor(0.5, 0);
  // The shadow's upper edge lies 70 above the banner, so of its height of 116 the lower 46 fall on
  // the banner itself.
  shadow.y = -bannerH / 2 - kShadowAbove;
  pieces_.push_back({.group = &piece, .id = banner.id, .link = banner.link, .shadow = &shadow});

  if (!banner.link.empty()) {
    piece.tap.listen([this, link = banner.link](const TapEvent&) {
      openLink_(link);
      return true;
    });
  }
  // Asked for last, so that even a picture delivered during this very call finds its piece in
  // pieces_.
  moreApps_.getBannerGraphic(
      {.id = banner.id, .listener = [this](const ImageDelivery& delivery) { onBannerDelivered(delivery); }});
}

void BannerCarousel::gotoFirstPage() {
  movable_->gotoPage({.num = 1});
}

void BannerCarousel::onBannerDelivered(const ImageDelivery& delivery) {
  const auto piece = std::ranges::find(pieces_, delivery.appName, &Piece::id);
  if (piece == pieces_.end()) return;
  Image& picture = delivery.isLocal ? piece->group->add<Image>(delivery.path(), bannerW, bannerH)
                                    : piece->group->add<Image>(delivery.fileName, bannerW, bannerH, delivery.directory);
  // Without a usable picture the grey placeholder stays in view.
  if (picture.isBlank()) return picture.remove();
  piece->group->insert(1, picture);
  // Keeps the shadow over the picture, as it was over the placeholder.
  piece->shadow->toFront();
  picture.alpha = 0;
  gradualAlpha({.obj = picture, .v1 = 1, .dur = kPictureFade});
}

}  // namespace bw
