#pragma once

#include <string_view>

#include "level/model/element_entry.h"
#include "platform/display/pictures.h"

namespace bw {

class Group;
class Runtime;
class Sprite;

enum class Spacecraft { none, common, own };

// What a chapter's sheets hold.
struct ChapterSprites {
  bool hasFog = false;
  bool hasStars = false;
  bool hasConstellations = false;
  bool hasDrops = false;
  bool hasBlackMonster = false;
  bool hasBigFoot = false;
  Spacecraft hasSpacecraft = Spacecraft::none;
};

// The sprite sheets of the chapter being played.
class ChapterSheets {
 public:
  ChapterSheets(Runtime& runtime, int chapterNum);

  ChapterSprites chapterSprites;
  SheetPtr blocks;
  // Null in a chapter without.
  SheetPtr drops;
  SheetPtr fog;
  SheetPtr blackMonster;
  SheetPtr spacecraft;

  struct Options {
    SpriteFile spriteFile = SpriteFile::chapter;
    bool scaleForOverlap = false;  // slightly enlarged, so that no seam shows between neighbours
  };
  // Adds a still to `parent`.
  Sprite& createObjFromChapterSprite(Group& parent, std::string_view frameName, Options options) const;
  Sprite& createObjFromChapterSprite(Group& parent, std::string_view frameName) const {
    return createObjFromChapterSprite(parent, frameName, {});
  }
};

}  // namespace bw
