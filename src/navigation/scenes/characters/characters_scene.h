#pragma once

#include "foundation/sounds.h"
#include "navigation/controller/nav_scene.h"
#include "navigation/scenes/characters/character_icon.h"

namespace bw {

class CharacterPager;
class PageScrollDots;
class PointsDisplay;
class ScrollArrow;
class ToastMessage;
enum class ArrowType;

// Character selection. A tap on a character that the player owns leads on to the level map; one on any other offers
// it for stars or hearts. The buying half is in character_buying.cpp.
class CharactersScene : public NavScene, private IconHost {
 public:
  CharactersScene(Attach at, Navigation& navigation);

  void create() override;
  void didShow() override;
  void willHide() override;

 private:
  void loadSounds();
  void createSky(const SheetPtr& sheet);
  void createDots();
  ScrollArrow& createPageArrow(ArrowType type);
  void createToast();
  void moveStars();
  void showPageNumber(int page);
  bool onArrowTapped(ScrollArrow& arrow);
  void listenToPages(bool listen);

  bool interactionEnabled() const override { return interactionEnabled_; }
  bool acceptsIcons() const override;
  void onTapCharacter(CharacterIcon& icon) override;
  void chooseCharacter(CharacterIcon& icon);

  void onBuyTapped(CharacterIcon& icon) override;
  void onCancelTapped(CharacterIcon& icon) override;
  bool canAfford(const CharacterIcon& icon) const;
  void offer(CharacterIcon& icon);
  void refuse(CharacterIcon& icon);
  void unlockCharacter(CharacterIcon& icon);
  void closePanelAndWait(CharacterIcon& icon);
  void showHint();

  const double parallaxRatio_;
  SoundsTable soundsTable_;
  Node* stars_ = nullptr;
  PointsDisplay* points_ = nullptr;
  PageScrollDots* dots_ = nullptr;
  ScrollArrow* arrowL_ = nullptr;
  ScrollArrow* arrowR_ = nullptr;
  CharacterPager* pager_ = nullptr;
  ToastMessage* toast_ = nullptr;
  bool interactionEnabled_ = true;
  Ms lastArrowTapTime_ = -5000ms;
  int failedTapCount_ = 0;
};

}  // namespace bw
