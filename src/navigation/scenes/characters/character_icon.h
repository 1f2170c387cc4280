#pragma once

#include <functional>

#include "foundation/services.h"
#include "foundation/types/bubble_kind.h"
#include "foundation/types/character_id.h"
#include "platform/display/group.h"
#include "platform/display/pictures.h"

namespace bw {

class BuyPanel;
class CharacterIcon;
class Figure;
class Text;

// What an icon and its buy panel ask of the scene, and report to it.
class IconHost {
 public:
  virtual bool interactionEnabled() const = 0;
  // Also false for a while after an arrow was tapped, when icons slide by under the finger.
  virtual bool acceptsIcons() const = 0;
  virtual void onTapCharacter(CharacterIcon& icon) = 0;
  virtual void onBuyTapped(CharacterIcon& icon) = 0;
  virtual void onCancelTapped(CharacterIcon& icon) = 0;

 protected:
  ~IconHost() = default;
};

struct IconContext {
  Services& services;
  IconHost& host;
  SheetPtr sheet;
};

struct IconDef {
  CharacterId id{};
  bool unlocked = false;
  bool inTopRow = true;
  int pageNum = 1;
};

// One character's card: its portrait and, until the player owns it, its price.
class CharacterIcon : public Group {
 public:
  CharacterIcon(Attach at, const IconContext& context, const IconDef& def);

  CharacterId myId() const { return def_.id; }
  int pageNum() const { return def_.pageNum; }
  bool unlocked() const { return def_.unlocked; }
  int price() const { return price_; }
  Currency currencyKind() const { return currencyKind_; }
  double frameWidth() const { return frameLocked_->width(); }
  BuyPanel& wFrame() const { return *wFrame_; }
  // The live character, while it stands in for the portrait.
  Figure* dynamicChar() const { return dynamicChar_; }

  // Brings the card to the front and the character to life in the panel.
  void openPanel();
  // A character that has been bought stays alive.
  void closePanel(Callback onDone = {});
  void markOwned();
  void celebrate();

  // A pressed icon takes no focus, so that the pages can be dragged from it; the pager ends the press.
  void releasePress();
  void wobble();
  void pulse();
  // The two ways of leaving when a character has been chosen.
  void shrinkAway();
  void takeABow(Callback onDone);

 private:
  void createFrames();
  void createPhoto();
  void createPrice();
  bool onTouch(const TouchEvent& event);
  void scaleTo(double scale, Ms dur, Ease ease, Ms delay = {}, Callback then = {});
  Ms randomDelay() const;
  void showLiveCharacter();
  void removeLiveCharacter();
  void moveContentsInto(Group& group, double photoY, double priceY, Color priceColor);

  const IconContext context_;
  IconDef def_;
  int price_ = 0;
  Currency currencyKind_ = Currency::star;
  Node* frameUnlocked_ = nullptr;
  Node* frameLocked_ = nullptr;
  Group* photoGr_ = nullptr;
  Node* photo_ = nullptr;
  BuyPanel* wFrame_ = nullptr;
  // These are null where the icon has none.
  Node* backShadow_ = nullptr;
  Text* priceText_ = nullptr;
  Node* kindSymbol_ = nullptr;
  Figure* dynamicChar_ = nullptr;
  bool pressed_ = false;
};

}  // namespace bw
