#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/common/dragging.h"
#include "foundation/services.h"
#include "foundation/sounds.h"
#include "platform/display/group.h"

namespace bw {

class PageScrollDots;
class ScrollArrow;

struct ScrollablePageDef {
  int totalPages = 2;
  // From one page to the next.
  double scrollStep = 1000;
  // The group's x while page 1 shows.
  double firstPageX = 0;
  double touchAreaH = 2048;
  // How far a drag may pull past the first or the last page.
  double extraMovePage = 0;
  Ms scrollDur = 1000ms;
  // The sound of a turn, from the page's soundsTable.
  std::string soundID;
  bool blockTouchesBelow = false;
  // A drag that goes farther ends as if released.
  std::optional<double> maxDragDist;
  // The pages wrap around without end.
  bool isCarousel = false;
  // Only the content can be touched.
  bool skipDummyArea = false;
};

struct PageTurn {
  int num = 1;
  bool mute = false;
  // Jumps there, silently.
  bool instant = false;
  Callback onComplete;
  // Filled in for customOnGoToPage: 1 forward, -1 back, 0 for the same page.
  int slideDir = 0;
};

// Pages side by side that follow a finger and snap into place. It starts at x 0 and frozen: its owner places it with
// an instant gotoPage, lets it respond with `touch.add()` and freezes it again with `touch.suspend()`.
class ScrollablePage : public Group, public Draggable {
 public:
  static constexpr TransIndex moveXTransIndex{1};
  // These two are the owner's to use.
  static constexpr TransIndex alphaTransIndex{2};
  static constexpr TransIndex delTransIndex{3};

  ScrollablePage(Attach at, Sounds& sounds, ScrollablePageDef def);

  void gotoPage(PageTurn turn = {});
  // A carousel counts on past both ends.
  int getCurrIndex() const { return currIndex_; }
  double getTargetX() const { return targetX_; }
  int totalPages() const { return def_.totalPages; }
  bool isPageTouched() const { return isPageTouched_; }

  // Moves a node onto the page or, in a carousel, into that piece, below the touch area.
  void addContent(Node& object, std::optional<int> pieceIndex = {});
  // A carousel's pieces, one for each page. The index is from 1 and wraps around.
  std::vector<Group*> getPieces() const;
  Group& getPiece(int index) const;

  SoundsTable soundsTable;
  // The arrows are shown and hidden only when both are set.
  Ref<ScrollArrow> arrowL;
  Ref<ScrollArrow> arrowR;
  Ref<PageScrollDots> dots;
  // Runs at the end of every gotoPage.
  std::function<void(const PageTurn&)> customOnGoToPage;

 private:
  struct Piece {
    Group* group;
    Node* dummyArea;
    // The page at which it stands now.
    int page;
  };

  Node* addDummyArea(Group& container, double width) const;
  void addPieces();
  void place(Piece& piece, int page) const;
  void recyclePiece(int slideDir);

  double xOfPage(int page) const;
  bool isScrollable() const;
  bool acceptsTouch() const;
  bool onTouch(const TouchEvent& event);
  void touchEnd(TouchEnd end) override;

  void showArrowsFor(int page);
  void playTurnSound();
  void slide(bool instant, Callback onComplete);

  ScrollablePageDef def_;
  std::vector<Piece> pieces_;
  Node* dummyArea_ = nullptr;
  int currIndex_ = 1;
  double targetX_ = 0;
  double startDragX_ = 0;
  bool isPageTouched_ = false;
  Ms lastSoundTime_ = -10000ms;
};

inline ScrollablePage& createScrollablePage(Group& parent, const Services& services, ScrollablePageDef def) {
  return parent.add<ScrollablePage>(services.sounds, std::move(def));
}

}  // namespace bw
