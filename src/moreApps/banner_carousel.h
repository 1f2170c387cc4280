#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/services.h"
#include "moreApps/more_apps.h"
#include "platform/display/group.h"

namespace bw {

class PageScrollDots;
class ScrollablePage;

using LinkOpener = std::function<void(const std::string& link)>;

// The strip of wide banners at the top of the more-apps page, one for each advertised app, which the user swipes
// round and round. It is the masked holder of the carousel; the page dots lie in the page's content.
class BannerCarousel : public Group {
 public:
  static constexpr double bannerH = 600;
  static constexpr double bannerW = 600 * 2.075675675675676;

  // The dots go into `dotsParent`.
  BannerCarousel(Attach at, const Services& services, MoreApps& moreApps, const std::vector<BannerEntry>& banners,
                 Group& dotsParent, LinkOpener openLink);

  ScrollablePage& movable() const { return *movable_; }
  // Null for fewer than two banners.
  PageScrollDots* dots() const;
  // Slides to the first banner.
  void gotoFirstPage();
  void onBannerDelivered(const ImageDelivery& delivery);

  // The farthest a drag may go from its start, for a screen that wide.
  static double maxDragDistance(double screenW);

 private:
  struct Piece {
    Group* group;
    std::string id;
    std::string link;
    Node* shadow;
  };

  void fillPiece(int number, const BannerEntry& banner);

  const Services& services_;
  MoreApps& moreApps_;
  LinkOpener openLink_;
  ScrollablePage* movable_ = nullptr;
  std::vector<Piece> pieces_;
};

}  // namespace bw
