#pragma once

#include <functional>
#include <vector>

#include "foundation/common/dragging.h"
#include "navigation/scenes/characters/character_icon.h"

namespace bw {

struct PagerTurn {
  bool instant = false;
  // Called once this share of the scroll's time has passed, unless a touch or another turn comes first.
  Callback onComplete;
  double onCompleteRatio = 0.35;
};

// All the character icons, on pages of two rows that scroll sideways under the finger.
class CharacterPager : public Group, public Draggable {
 public:
  CharacterPager(Attach at, const IconContext& context);

  int pageCount() const { return static_cast<int>(charsInPage_.size()); }
  int currentPage() const { return currentPage_; }
  // Pages count from 1.
  const std::vector<CharacterIcon*>& charsInPage(int page) const { return charsInPage_[page - 1]; }

  // A page beyond either end stands for that end.
  void gotoPage(int page, PagerTurn turn = {});
  void closePanelsOf(int page);
  void fadeOut(Ms delay, Ms dur);

  // After every gotoPage, also one that stays.
  std::function<void(int page)> onPage;
  // When the pages have visibly begun to move.
  Callback onScroll;

 private:
  void buildCharacterIcons(const IconContext& context, Group& charIcons);
  double xOfPage(int page) const;
  bool onTouch(const TouchEvent& event);
  void releaseIcons();
  void touchBegan(Vec2 finger) override;
  void touchMoved(Vec2 finger) override;
  void touchEnd(TouchEnd end) override;

  const ScreenMetrics& screen_;
  std::vector<std::vector<CharacterIcon*>> charsInPage_;
  int currentPage_ = 1;
  double dragStartX_ = 0;
  bool scrollReported_ = false;
};

}  // namespace bw
