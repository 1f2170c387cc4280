#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/group.h"

namespace bw {

// One picture for dots and marker. A colour whose red is above 1 is taken to be on the scale to 255.
struct TintedDots {
  std::string img;
  double size = 30;
  Color color;
  std::optional<Color> colorActive;
};

// One picture for the dots and another for the marker.
struct PictureDots {
  std::string imgEmpty;
  std::string imgActive;
  Size imgEmptySize{30, 30};
  Size imgActiveSize{30, 30};
};

// What a row's x refers to.
enum class RowAlign { left, center };

struct PageScrollDotsDef {
  int total = 0;
  double x = 0;
  double y = 0;
  RowAlign typeX = RowAlign::left;
  // The dots' scale.
  double scRatio = 1;
  // From centre to centre; 55 times the scale unless given.
  std::optional<double> dist;
  bool isCarousel = false;
  std::variant<TintedDots, PictureDots> customGraphic;
  // A tap counts only when this is given and agrees.
  std::function<bool()> tapCondition;
  // Gets the number of a tapped dot other than the marked one.
  std::function<void(int dotNum)> tapAction;
};

// A dot for each page, with a marker on the current one. For a single page it stays empty.
class PageScrollDots : public Group {
 public:
  PageScrollDots(Attach at, PageScrollDotsDef def);

  void goTo(int page);
  // Nothing until the first goTo.
  std::optional<int> activeNum() const { return activeNum_; }

 private:
  Node& addDot(bool isMarker, double offset);
  void onDotTapped(int dotNum) const;

  PageScrollDotsDef def_;
  std::vector<Node*> dots_;
  Node* marker_ = nullptr;
  std::optional<int> activeNum_;
};

inline PageScrollDots& createPageScrollDots(Group& parent, PageScrollDotsDef def) {
  return parent.add<PageScrollDots>(std::move(def));
}

}  // namespace bw
