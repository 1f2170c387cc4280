/*
 * Loads the sprite sheets of one chapter and makes stills from them. A table of flags tells which
 * optional sheets a chapter has; the constructor loads just those and leaves the other pointers
 * null. createObjFromChapterSprite then picks between the spacecraft sheet and the block sheet.
 */
#include "blocks/chapter_sheets.h"

#include <array>

#include "level/model/common_level.h"
#include "platform/display/sprite.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// A sprite 200 units wide is drawn 203 wide.
constexpr double kOverlapScale = 1.015;

// The position in the table is the chapter number less one, so the order of the rows matters.
// Flags that a row does not name stay false, or none for the spacecraft.
constexpr std::array<ChapterSprites, kNumChapters> kChapterSprites{{
    {.hasFog = true, .hasStars = true, .hasConstellations = true},
    {.hasConstellations = true},
    {.hasDrops = true, .hasBlackMonster = true},
    {.hasStars = true, .hasConstellations = true, .hasBigFoot = true, .hasSpacecraft = Spacecraft::common},
    {.hasDrops = true},
    {.hasBigFoot = true, .hasSpacecraft = Spacecraft::common},
    {.hasStars = true, .hasConstellations = true, .hasBlackMonster = true, .hasSpacecraft = Spacecraft::own},
}};

// A number outside the table is logged and gets no optional sheets, yet the constructor still asks
// for its block sheet.
ChapterSprites spritesOf(int chapterNum, Log& log) {
  if (chapterNum >= 1 && chapterNum <= kNumChapters) return kChapterSprites[chapterNum - 1];
  log.console("WARNING: Chapter ", chapterNum, " is missing from blocks/chapterSprites.");
  return {};
}

}  // namespace

// The flags are set before the body runs, since they decide what it loads. For chapter 3 the block
// sheet is "chapters.chapter3.planet3_blocks" and the drops are "chapters.chapter3.drops".
ChapterSheets::ChapterSheets(Runtime& runtime, int chapterNum) : chapterSprites(spritesOf(chapterNum, runtime.log())) {
  Pictures& pictures = runtime.pictures();
  const std::string folder = concat("chapters.chapter", chapterNum, ".");
  const std::string planet = concat(folder, "planet", chapterNum);

  blocks = pictures.sheet(planet + "_blocks");
  if (chapterSprites.hasDrops) drops = pictures.sheet(folder + "drops");
  if (chapterSprites.hasFog) fog = pictures.sheet(folder + "fog");
  if (chapterSprites.hasBlackMonster) blackMonster = pictures.sheet("chapters.black_monster");
  // Chapters marked common share one sheet, while one marked own has it in its folder, as in
  // "chapters.chapter7.planet7_spacecraft".
  if (chapterSprites.hasSpacecraft == Spacecraft::common) spacecraft = pictures.sheet("chapters.planet4_spacecraft");
  if (chapterSprites.hasSpacecraft == Spacecraft::own) spacecraft = pictures.sheet(planet + "_spacecraft");
}

// A chapter without a spacecraft looks in its block sheet, which reports the name as missing.
Sprite& ChapterSheets::createObjFromChapterSprite(Group& parent, std::string_view frameName, Options options) const {
  const bool fromSpacecraft = options.spriteFile == SpriteFile::spacecraft && spacecraft;
  Sprite& sprite = parent.add<Sprite>(fromSpacecraft ? spacecraft : blocks, frameName);
  if (options.scaleForOverlap) sprite.setScale(kOverlapScale);
  return sprite;
}

}  // namespace bw
