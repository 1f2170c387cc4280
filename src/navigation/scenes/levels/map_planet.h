#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/group.h"
#include "platform/display/pictures.h"

namespace bw {

class Emitter;
class Sprite;

// The three sheets of the level map; the menu backdrop has its own.
struct MapSheets {
  SheetPtr one;
  SheetPtr two;
  SheetPtr three;

  static MapSheets loadSheets(Pictures& pictures);
};

// The folder of the map's pictures and particle descriptions.
inline constexpr std::string_view kMapImagesDir = "navigation/myImages/navLevels/";

Sprite& newSheetSprite(Group& parent, std::string_view frame, const SheetPtr& sheet);

// The animated planet of one chapter. It is built still, with every timer paused; startAnims and stopAnims run as its
// page becomes the current one and is left.
class MapPlanet : public Group {
 public:
  static constexpr TransIndex moveTransIndex{1};
  static constexpr TransIndex scTransIndex{2};
  static constexpr TransIndex rotTransIndex{3};
  static constexpr TransIndex moveXTransIndex{4};
  static constexpr TransIndex moveYTransIndex{5};
  static constexpr double kY = 90;

  MapPlanet(Attach at, const MapSheets& sheets, int num);

  int num() const { return num_; }
  Sprite& picture() const { return *picture_; }
  void startAnims();
  void stopAnims();
  // Chapter 5: sends the crate through a portal that it has come to.
  void checkCratePos();

 private:
  void buildCheesePlanet(const MapSheets& sheets);
  void buildElevatorPlanet(const MapSheets& sheets);
  void buildGooPlanet(const MapSheets& sheets);
  void buildEmitterPlanet(std::string_view file);
  void buildPortalPlanet(const MapSheets& sheets);
  void buildMonsterPlanet(const MapSheets& sheets);
  std::vector<Sprite*> addEyes(const MapSheets& sheets, std::string_view base);

  void cycleEyes(std::vector<Sprite*> eyes, Ms delay);
  void playGooMonster(int index);
  void teleportCrate(int portal);
  void moveMonster(Ms delay);
  void stopCrate();
  void stopMonster();
  // Moves a node into another group without moving it on the screen.
  static void reparentKeepingPlace(Node& node, Group& to);

  struct Goo {
    Sprite* monster;
    Vec2 rest;
    Vec2 out;
  };

  const int num_;
  Group* rotating_ = nullptr;
  Sprite* picture_ = nullptr;
  std::array<TimerSlot, 2> timers_;

  Sprite* cheeseMonster_ = nullptr;
  std::vector<Sprite*> elevMonsters_;
  std::vector<Goo> gooMonsters_;
  std::vector<Sprite*> greenSoils_;
  Emitter* emitter_ = nullptr;

  std::vector<Sprite*> portals_;
  Group* dummyGlobeGr_ = nullptr;
  Sprite* crate_ = nullptr;
  bool animActive_ = false;
  std::optional<int> lastPortal_;

  Sprite* monster_ = nullptr;
  double monsterInitY_ = 0;
  double monsterFinY_ = 0;
};

}  // namespace bw
