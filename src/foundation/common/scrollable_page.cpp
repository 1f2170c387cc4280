/*
 * Moves a row of pages by changing the group's own x, either under a finger or by a tween to a
 * page's resting place. Every turn goes through gotoPage, whether it comes from a released drag,
 * an arrow or the owner, and that keeps arrows, dots, sound and current index in step. A plain row
 * clamps the index to its pages. A carousel lets it run on without limit and moves its pieces
 * around to where they are needed.
 */
#include "foundation/common/scrollable_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/common/geometry.h"
#include "foundation/common/page_scroll_dots.h"
#include "foundation/common/scroll_arrow.h"
#include "foundation/common/tweens.h"
#include "platform/display/shapes.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// How far a drag must go to turn the page. A release is slow when its last step was shorter than kFlingStep.
constexpr double kTurnDistance = 200;
constexpr double kSlowTurnDistance = 300;
constexpr double kFlingStep = 20;

constexpr double kNearlyThere = 5;
constexpr Ms kNudgeTime = 20ms;
constexpr Ms kSoundGap = 60ms;

// How many of a carousel's pieces start at page 1 or to its right. The others start to its left.
int piecesAhead(int total) {
  // For five pages this gives 3, so the pieces start at pages 1, 2, 3, -1 and 0. For six it also
  // gives 3, and they start at 1, 2, 3, -2, -1 and 0.
  if (total <= 2) return total;
  return total <= 5 ? (total + 1) / 2 : total / 2;
}

}  // namespace

ScrollablePage::ScrollablePage(Attach at, Sounds& sounds, ScrollablePageDef def)
    : Group(at), Draggable(static_cast<Node&>(*this)), soundsTable(sounds, this), def_(std::move(def)) {
  // At least one page must exist: clamping to 1..totalPages needs a valid range, and recyclePiece
  // needs a piece to find.
  def_.totalPages = std::max(def_.totalPages, 1);
  scrollAxis = Axis::x;
  // It travels as a camera does, under the finger or gliding a page at a time.
  isDrawnBetweenTicks = true;
  if (def_.isCarousel) {
    addPieces();
  } else {
    dummyArea_ = addDummyArea(*this, def_.totalPages * def_.scrollStep);
  }
  // A single page gets no touch handler, so it can't be dragged, even as a carousel.
  if (def_.totalPages > 1) touch.setHandler([this](const TouchEvent& event) { return onTouch(event); });
}

Node* ScrollablePage::addDummyArea(Group& container, double width) const {
  if (def_.skipDummyArea) return nullptr;
  auto& area = container.add<Rect>(0, 0, width, def_.touchAreaH);
  area.setAnchor(0, 0);
  area.alpha = 0;
  area.isHitTestable = true;
  return &area;
}

void ScrollablePage::addPieces() {
  const int total = def_.totalPages;
  for (int index = 1; index <= total; ++index) {
    Group& group = add();
    pieces_.push_back({.group = &group, .dummyArea = addDummyArea(group, def_.scrollStep)});
    place(pieces_.back(), index <= piecesAhead(total) ? index : index - total);
  }
}

void ScrollablePage::place(Piece& piece, int page) const {
  piece.page = page;
  piece.group->x = def_.scrollStep * (page - 1);
}

// The piece that was left farthest behind goes to the front.
void ScrollablePage::recyclePiece(int slideDir) {
  // Pieces at pages -1 to 3 become 0 to 4 on a forward turn, as the one at -1 moves to 4. One
  // piece moves per turn, however many pages the turn spans, and none when slideDir is 0.
  const auto [left, right] = std::ranges::minmax_element(pieces_, {}, &Piece::page);
  if (slideDir > 0) place(*left, right->page + 1);
  if (slideDir < 0) place(*right, left->page - 1);
}

void ScrollablePage::addContent(Node& object, std::optional<int> pieceIndex) {
  const Piece* piece = def_.isCarousel && pieceIndex ? &pieces_[normalize(*pieceIndex, def_.totalPages) - 1] : nullptr;
  (piece ? piece->group : this)->insert(object);
  // The touch area has to stay above whatever was just inserted.
  if (Node* area = piece ? piece->dummyArea : dummyArea_) area->toFront();
}

std::vector<Group*> ScrollablePage::getPieces() const {
  std::vector<Group*> groups;
  for (const Piece& piece : pieces_) groups.push_back(piece.group);
  return groups;
}

Group& ScrollablePage::getPiece(int index) const {
  return *pieces_.at(normalize(index, def_.totalPages) - 1).group;
}

double ScrollablePage::xOfPage(int page) const {
  // The group moves against the page order: with a step of 1000 and firstPageX 0, page 3 shows at
  // x -2000.
  return def_.firstPageX - (page - 1) * def_.scrollStep;
}

bool ScrollablePage::isScrollable() const {
  return def_.isCarousel || xOfPage(def_.totalPages) < def_.firstPageX;
}

// A carousel that is caught far from its page could be dragged beyond its pieces.
bool ScrollablePage::acceptsTouch() const {
  const double share = twoDistMatch(def_.scrollDur.count(), 400, 1500, 0.4, 0.2);
  return !def_.isCarousel || std::abs(x - targetX_) <= def_.scrollStep * share;
}

bool ScrollablePage::onTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    // Decided once, when the finger goes down. If the press is refused, the rest of that gesture
    // is ignored too.
    isPageTouched_ = acceptsTouch();
    if (isPageTouched_) startDragX_ = x;
  }
  if (!isPageTouched_ || !isScrollable()) return def_.blockTouchesBelow;

  if (def_.maxDragDist && std::abs(x - startDragX_) > *def_.maxDragDist) {
    forceStopTouch(true);
  } else if (def_.isCarousel) {
    onTouchDragSimple(event);
  } else {
    onTouchDragSimple(event,
                      {.xMin = xOfPage(def_.totalPages) - def_.extraMovePage, .xMax = xOfPage(1) + def_.extraMovePage});
  }
  return def_.blockTouchesBelow;
}

void ScrollablePage::touchEnd(TouchEnd /*end*/) {
  isPageTouched_ = false;
  double threshold = std::abs(dragMoveX()) < kFlingStep ? kSlowTurnDistance : kTurnDistance;
  // The threshold stays 10 below the drag limit, so that a drag cut off at the limit still turns
  // the page: a limit of 150 gives 140.
  if (def_.maxDragDist) threshold = std::min(threshold, *def_.maxDragDist - 10);

  const double dragged = x - startDragX_;
  const int towards = dragged < 0 ? 1 : -1;
  // A drag to the left lowers x and leads to the next page. At -250 with a last step of 25 the
  // threshold is 200 and the page turns. With a last step of 5 it is 300, and the same page is
  // asked for again, which slides it back.
  gotoPage({.num = currIndex_ + (std::abs(dragged) > threshold ? towards : 0)});
}

void ScrollablePage::gotoPage(PageTurn turn) {
  const int page = def_.isCarousel ? turn.num : std::clamp(turn.num, 1, def_.totalPages);
  if (arrowL && arrowR) showArrowsFor(page);
  // The finger and an earlier glide both set x, so both must stop before a new slide begins.
  forceStopTouch();
  cancelTrans(this, moveXTransIndex);
  if (dots) dots->goTo(page);
  if (!turn.mute && !turn.instant && page != currIndex_) playTurnSound();

  // The direction and the sound check above compare with the old index, so currIndex_ may change
  // only after them. The piece is then moved before the slide that brings it into view.
  turn.slideDir = (page > currIndex_) - (page < currIndex_);
  currIndex_ = page;
  if (def_.isCarousel) recyclePiece(turn.slideDir);
  // The callback is taken out of the turn, so customOnGoToPage receives it empty. An instant turn
  // runs the callback before customOnGoToPage.
  slide(turn.instant, std::exchange(turn.onComplete, nullptr));
  if (customOnGoToPage) customOnGoToPage(turn);
}

void ScrollablePage::showArrowsFor(int page) {
  const auto show = [this](ScrollArrow& arrow, bool isAtItsEnd) {
    const bool leadsSomewhere = def_.isCarousel || !isAtItsEnd;
    arrow.showHide({.mode = leadsSomewhere});
  };
  show(*arrowL, page == 1);
  show(*arrowR, page == def_.totalPages);
}

void ScrollablePage::playTurnSound() {
  // Turns within 60 ms of the last sound stay silent. The starting value of lastSoundTime_ lies
  // far enough back for the first turn to be heard.
  if (def_.soundID.empty() || runtime().now() - lastSoundTime_ <= kSoundGap) return;
  soundsTable.playSound(def_.soundID, {.stopCurrent = true});
  lastSoundTime_ = runtime().now();
}

void ScrollablePage::slide(bool instant, Callback onComplete) {
  // A page that can't scroll keeps its x and targetX_, and the callback runs at once.
  if (isScrollable()) {
    targetX_ = xOfPage(currIndex_);
    if (!instant) {
      return moveXY({.obj = this,
                     .x = targetX_,
                     .dur = std::abs(x - targetX_) <= kNearlyThere ? kNudgeTime : def_.scrollDur,
                     .ease = Ease::outExpo,
                     .transIndex = moveXTransIndex,
                     .func = std::move(onComplete)});
    }
    x = targetX_;
  }
  if (onComplete) onComplete();
}

}  // namespace bw
