#pragma once

#include <vector>

#include "foundation/common/touch_feedback.h"
#include "foundation/types/puzzle_id.h"
#include "navigation/scenes/levels/map_layout.h"
#include "navigation/scenes/levels/map_planet.h"
#include "platform/display/group.h"

namespace bw {

class Language;
class Sprite;
class Text;

// One numbered puzzle on a chapter's page.
class PuzzleButton : public Group {
 public:
  static constexpr TransIndex scTransIndex{1};
  static constexpr TransIndex moveTransIndex{2};

  PuzzleButton(Attach at, const MapSheets& sheets, const Language& language, int chapter, int num, double hitW);

  const int num;
  const int chapter;
  bool isUnlocked = false;
  // From the end of the button's pop-in until its page is left.
  bool touchEnabled = false;
  double initX = 0;

  Group* numCircle = nullptr;
  Sprite* circle = nullptr;
  Text* numText = nullptr;
  Sprite* selectCircle = nullptr;

  void showSelectCircle();
  void hideSelectCircle();
  void setNumberColour(bool black);
};

// What a page reveals and hides of the last played puzzle.
struct LastPlayedMark {
  Sprite& marker;
  PuzzleId puzzle;
};

// A chapter's page: its planet, its puzzle buttons joined by path lines, and its title.
class ChapterPage : public Group {
 public:
  ChapterPage(Attach at, const MapSheets& sheets, Language& language, int chapter, int totalPuzzles,
              const ChapterLayout& layout, double columnStep, const std::string& subtitle);

  const int chapter;
  MapPlanet* planet = nullptr;
  Group* levelsGr = nullptr;
  Group* linesGr = nullptr;
  Group* titleGr = nullptr;
  std::vector<PuzzleButton*> buttons;
  std::vector<Sprite*> lines;
  TouchFeedback planetFeedback;

  int totalPuzzles() const { return static_cast<int>(buttons.size()); }
  // Run the planet's only when they change.
  void startAnims();
  void stopAnims();
  // The buttons pop in one after another, each with the line that leads to it.
  void revealPage(const LastPlayedMark& mark);
  void resetPage(const LastPlayedMark& mark);

 private:
  void createTitle(const MapSheets& sheets, Language& language, const std::string& subtitle);
  bool animsActive_ = false;
};

}  // namespace bw
