/*
 * Fills a map from element code to entry for one chapter. The constructor runs that chapter's
 * function first and then adds the tubes, mechanisms and creatures that all chapters share; after
 * that the map only answers lookups. Small helpers build or alter a single entry by value, and
 * larger ones write numbered series. Many entries are copies or corrections of earlier ones, so
 * the order of calls matters: operator[] silently makes a default entry for a code that is not
 * there yet. The codes must agree with the names that scenery.cpp composes.
 */
#include "content/element_codes.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "content/tile_legend.h"

namespace bw {
namespace {

using Entries = ElementCodes::Entries;

struct Offset {
  double x = 0;
  double y = 0;
};

ElementEntry ground(std::string sid) {
  return {.bl = BlockName::earth, .sid = std::move(sid)};
}

ElementEntry ornament(std::string sid, int sortDepth, Offset offset = {}) {
  return {.bl = BlockName::ornamentPassThrough,
          .sid = std::move(sid),
          .offX = offset.x,
          .offY = offset.y,
          .sortDepth = sortDepth};
}

// This and the modifiers below take the entry by value, so an entry already in the map can serve
// as the source and stays unchanged.
ElementEntry fromSpacecraft(ElementEntry entry) {
  entry.spriteFile = SpriteFile::spacecraft;
  return entry;
}

ElementEntry overlapping(ElementEntry entry) {
  entry.overlap = true;
  return entry;
}

ElementEntry tinted(ElementEntry entry, Color color) {
  entry.color = color;
  return entry;
}

// Replaces an earlier ySc instead of multiplying it, so a stretched entry would lose its stretch.
ElementEntry flippedVertically(ElementEntry entry) {
  entry.ySc = -1;
  return entry;
}

// All drops share one sid; `num` and `numFrames` tell them apart.
ElementEntry animatedDrop(int num, int numFrames, int sortDepth, double offY = 0) {
  ElementEntry entry = ornament("animated_drop", sortDepth, {.y = offY});
  entry.num = num;
  entry.numFrames = numFrames;
  return entry;
}

// Stores whole entries, so corrections to single blocks have to come after it.
void addGround(Entries& e, std::string_view codePrefix, std::string_view framePrefix, int count) {
  for (int n = 1; n <= count; ++n) e[numbered(codePrefix, n)] = ground(numbered(framePrefix, n));
}

// The first piece fills its cell; the others are the wall's upper end and sit lower.
void addBackWall(Entries& e, std::string_view codePrefix, std::string_view framePrefix, double topOffY) {
  for (int n = 1; n <= 4; ++n) {
    e[numbered(codePrefix, n)] = overlapping(ornament(numbered(framePrefix, n), 2, {.y = n == 1 ? 0 : topOffY}));
  }
}

// One ornament for each offset, numbered from 1.
void addOrnaments(Entries& e, std::string_view codePrefix, std::string_view framePrefix, int sortDepth,
                  std::initializer_list<Offset> offsets) {
  // An ornament without a shift still needs its {} in the list: leaving it out would give each
  // later picture its neighbour's offset.
  int n = 0;
  for (const Offset& offset : offsets) {
    ++n;
    e[numbered(codePrefix, n)] = ornament(numbered(framePrefix, n), sortDepth, offset);
  }
}

// Numbering starts at `first`: chapter 7 passes 6 and five anchors, which gives flowers 6 to 10.
// TableBuilder::addPlant uses the anchor to work out how high the flower is placed.
void addFlowers(Entries& e, std::string_view codePrefix, std::string_view framePrefix, int first,
                std::initializer_list<double> anchorsY) {
  int n = first;
  for (const double anchorY : anchorsY) {
    ElementEntry& flower = e[numbered(codePrefix, n)] = ornament(numbered(framePrefix, n), 2);
    flower.anchorY = anchorY;
    ++n;
  }
}

// A tile's code equals its frame name, so one string serves as key and sid. The five details match
// the numbers that hullDetailCode picks: 1 or 2 for a hull open below, 3 for one open on the left,
// 4 on the right, and 5 for none of these, which has no offset.
void addHull(Entries& e, int chapterNum, std::string_view detailPrefix, int detailDepth) {
  const TileSet tiles = spacecraftTiles(chapterNum);
  for (const Tile& tile : tiles) {
    const std::string code = numbered(tiles.framePrefix, tile.number);
    e[code] = fromSpacecraft(ground(code));
  }
  addOrnaments(e, detailPrefix, detailPrefix, detailDepth, {{0, 141}, {0, 127}, {-127, 0}, {127, 0}, {}});
  // addOrnaments stores whole entries, so the sprite file can be set only afterwards.
  for (int n = 1; n <= 5; ++n) e[numbered(detailPrefix, n)].spriteFile = SpriteFile::spacecraft;
}

void addSpacecraftSet(Entries& e) {
  addHull(e, 4, "detail", 4);
  // Comes after addHull, which would otherwise overwrite the scale.
  e["ch4_spaceblock_14"].ySc = 0.995;
  e["spacecraft"] = fromSpacecraft(
      {.bl = BlockName::earth, .sid = "spacecraft", .offX = 132, .offY = -106, .sc = 1.66, .skipOverlap = true});

  const auto innerWall = [](std::string sid, Offset offset) {
    return fromSpacecraft(overlapping(ornament(std::move(sid), 1, offset)));
  };
  // innerWallCode picks panel 6 where the wall is open above, and panels 1 to 5 where no side is
  // open.
  for (int n = 1; n <= 6; ++n) {
    ElementEntry& panel = e[numbered("space_back", n)] =
        innerWall(numbered("space_back", n), {.y = n == 6 ? 13.0 : 0.0});
    // Counts on spaceBack1 and the five names after it being consecutive in BlockName: panel 3
    // becomes spaceBack1 + 2.
    panel.forceName = static_cast<BlockName>(static_cast<int>(BlockName::spaceBack1) + n - 1);
  }
  e["space_back1_bot"] = innerWall("space_back1_bot", {.y = -17.7});
  e["space_back1_left"] = innerWall("space_back1_left", {.x = 16.3});
  e["space_back1_right"] = innerWall("space_back1_left", {.x = -16.3});
  e["space_back1_left_half"] = innerWall("space_back1_left_half", {17.7, 49});
}

void addChapter1(Entries& e) {
  addGround(e, "ch1_block_", "block_", 12);
  addBackWall(e, "ch1_back_", "block_back", 13);
  // caveWallCode asks for these two names at the exit of a chapter 1 level. Both are plain copies
  // of the first wall piece.
  e["ch1_back_exit_bot"] = e["block_back_exit_right"] = e["ch1_back_1"];
  addOrnaments(e, "ch1_patch_", "patch", 5, {{0, -11}, {0, 4}, {0, 2}, {0, -19}, {0, -19}, {0, -15}, {0, -17}});
}

void addChapter2(Entries& e, bool lowResolution) {
  addGround(e, "ch2_block_", "ch_2_block_", 11);
  if (!lowResolution) return;
  e["ch2_block_6"].xSc = e["ch2_block_6"].ySc = 1.005;
  e["ch2_block_7"].ySc = 1.006;
}

// Chapter 3's rock bulges past its cell, so each picture is moved back onto the grid.
void addSwampRock(Entries& e, bool lowResolution) {
  // What a picture needs in one image set. A scale left out stays unset in the entry: rock 20 in
  // low resolution is scaled in y only, by 0.995.
  struct Correction {
    Offset offset;
    std::optional<double> xSc;
    std::optional<double> ySc;
  };
  struct Rock {
    int number;
    Correction full;
    Correction low;
  };
  // addGround has already given these blocks their sid. A number above its count of 28 would
  // produce an entry without one.
  static constexpr std::array<Rock, 10> kRocks{{
      {19, {{0, -14}}, {{0.1, -14}, 0.996, 0.999}},
      {20, {{0, -14}}, {{0.1, -14}, {}, 0.995}},
      {21, {{14, 0}}, {{12, 0}, 1.007, 0.995}},
      {22, {{-16, 0}}, {{-17, 0}, 1.008, 0.998}},
      {23, {{0, 19}}, {{0, 17.5}, 1.004, 0.992}},
      {24, {{14, 0}}, {{14, 0}, 0.995, 0.995}},
      {25, {{-14, 0}}, {{-13, 0}, {}, 1.002}},
      {26, {{-1.5, 0}}, {{-3, 0}, 0.993, 1.01}},
      {27, {{0, -14}}, {{0, -12.6}, {}, 1.004}},
      {28, {{0, 19.36}}, {{-1, 18}, 1.003, 0.995}},
  }};
  static constexpr Color kDark{0.232, 0.004, 0.35};

  for (const Rock& rock : kRocks) {
    const Correction& correction = lowResolution ? rock.low : rock.full;
    const std::string code = numbered("ch3_block_", rock.number);
    ElementEntry& entry = e[code];
    entry.offX = correction.offset.x;
    entry.offY = correction.offset.y;
    entry.xSc = correction.xSc;
    entry.ySc = correction.ySc;
    // The dark copy is made last so that it carries the correction. Inserting it leaves `entry`
    // valid, since a std::map does not move its nodes.
    e[code + "_dark"] = tinted(entry, kDark);
  }
  // Starts as a copy of the corrected block 26 and so inherits its offset and xSc; only ySc is
  // replaced. The dark copy has to follow that change.
  ElementEntry& knob = e["ch3_block_26_flipY"] = e["ch3_block_26"];
  knob.ySc = lowResolution ? -1.009 : -1;
  e["ch3_block_26_flipY_dark"] = tinted(knob, kDark);
  e["ch3_block_15_dark"] = tinted(e["ch3_block_15"], kDark);
}

void addChapter3(Entries& e, bool lowResolution) {
  addGround(e, "ch3_block_", "ch3_block_", 28);
  addSwampRock(e, lowResolution);
  addFlowers(e, "ch3_flower_", "flower", 1, {0.16, 0.5, 0.5, 0.5, 0.5});
  int n = 0;
  for (const double anchorX : {0.5, 0.2, 0.5, 0.5, 0.9, 0.86}) {
    ++n;
    ElementEntry& grass = e[numbered("ch3_grass_", n)] = ornament(numbered("grass", n), 3);
    grass.anchorX = anchorX;
    // Anchored at its foot, grass gets the same offY from addPlant whatever its scale, because the
    // factor (1 - anchorY) is 0.
    grass.anchorY = 1;
  }
  e["ch3_drop1"] = ornament("drop1", 5, {.y = 102});
  e["ch3_drop_2"] = animatedDrop(2, 21, 4, -10);
  e["ch3_drop_3"] = animatedDrop(3, 21, 4, 44);
  e["ch3_drop_4"] = animatedDrop(4, 23, 6);
  // Scenery uses this drop for a dripping hole and puts the hole's own element just before it in
  // the same cell.
  e["ch3_drop_4"].takePosFromHole = true;
  // clang-format off
  addOrnaments(e, "ch3_patch_", "patch", 5, {{0, 94.4}, {}, {0, 139}, {0, 141}, {0, 146}, {0, 122.3}, {0, 122}, {},
                                             {0, 78}, {80, -13}, {110, 92.4}, {}, {0, 51.2}, {0, 57}});
  // clang-format on
  e["ch3_patch_1_high"] = ornament("patch1", 5, {.y = -16});
  e["ch3_patch_9_high"] = ornament("patch9", 5, {.y = -32});
}

void addChapter4(Entries& e) {
  addGround(e, "ch4_block_", "ch4_block_", 11);
  // Block 12 is block 9 turned upside down, so block 9 must be in the map first.
  e["ch4_block_12"] = flippedVertically(e["ch4_block_9"]);
  // Chapters 4, 6 and 7 give the same wall codes to different pictures, so caveWallCode can
  // compose one name for all three. They cannot clash, since a map holds a single chapter.
  addBackWall(e, "block_back", "ch4_block_back", 13.6);
  e["hole1"] = ornament("hole1", 5, {.y = 28});
  addOrnaments(e, "patch", "patch", 5,
               {{0, 22}, {4, 66}, {0, 23}, {-114, 39}, {0, 98}, {0, 39}, {6, 17}, {0, 46}, {0, -30}, {114, -15}});
  // Scenery uses 9 and 10 as bushes in open cells, not as patches in the ground, hence the
  // different depth.
  e["patch9"].sortDepth = e["patch10"].sortDepth = 3;
  e["patch1_high"] = ornament("patch1", 5, {.y = -35});
  e["patch3_high"] = ornament("patch3", 5, {.y = -34});
  e["patch8_high"] = ornament("patch8", 5);
  addSpacecraftSet(e);
}

void addChapter5(Entries& e) {
  addGround(e, "ch5_block_", "ch5_block_", 32);
  e["ch5_block_9_flipVer"] = flippedVertically(e["ch5_block_9"]);
  e["ch5_block_23_rot_flip"] = flippedVertically(e["ch5_block_23"]);
  e["ch5_block_23_rot_flip"].rot = 90;
  addFlowers(e, "ch5_flower_", "flower", 1, {0.18, 0.18, 0.18, 0.18, 0.08, 0.18, 0.18, 0.18, 0.05, 0.18});
  e["ch5_drop_1"] = animatedDrop(1, 23, 6);
  e["ch5_drop_1"].format = DropFormat::joined;
  e["ch5_drop_2"] = animatedDrop(2, 21, 4, -10);
  e["ch5_drop_3"] = animatedDrop(3, 21, 4, 44);
  e["ch5_drop_4"] = animatedDrop(4, 23, 6, 215);
}

void addChapter6(Entries& e) {
  int n = 0;
  // Listed in block order: blocks 1 to 7 have a shift of their own, 8 to 11 have none.
  for (const double offY : {-10.6, -9.2, -9.0, -9.0, -10.7, -9.2, -8.6, 0.0, 0.0, 0.0, 0.0}) {
    const std::string code = numbered("ch6_block_", ++n);
    e[code] = {.bl = BlockName::earth, .sid = code, .surfaceType = SurfaceType::grass, .offY = offY};
  }
  addBackWall(e, "block_back", "ch6_block_back", 13.5);
  addOrnaments(e, "patch", "ch6_patch", 3, {{0, -30}, {94, -15}});
  // Chapter 6 borrows the whole set of chapter 4, hull tiles included, since addSpacecraftSet
  // passes 4 to addHull.
  addSpacecraftSet(e);
}

void addChapter7(Entries& e) {
  addGround(e, "ch7_block_", "ch7_block_", 11);
  addBackWall(e, "block_back", "ch7_block_back", 13.3);
  e["hole1"] = ornament("hole1", 5, {.y = 28});
  addFlowers(e, "ch7_flower_", "ch7_flower", 6, {0.28, 0.18, 0.18, 0.12, 0.18});
  // The range must match the flowers just added. Scenery appends "_dark" to whichever flower it
  // draws, so each of the five needs a black copy with the same anchor.
  for (int n = 6; n <= 10; ++n) {
    const std::string code = numbered("ch7_flower_", n);
    e[code + "_dark"] = tinted(e[code], {0, 0, 0});
  }
  addOrnaments(e, "ch7_patch", "ch7_patch", 5,
               {{0, 24}, {0, 22}, {0, 22}, {-80, 39}, {0, 80}, {}, {0, 24}, {0, 61}, {0, -30}, {112, -16}});
  addHull(e, 7, "ch7_detail", 6);
}

void addTubes(Entries& e, bool lowResolution) {
  using enum TubeType;
  const double stretch = lowResolution ? 1.007 : 1.003;
  const double smallStretch = lowResolution ? 1.01 : 1.003;
  const auto tube = [](const char* sid, TubeType type, double rot, std::optional<double> xSc = {}) {
    return ElementEntry{.bl = BlockName::tube, .sid = sid, .tubeType = type, .rot = rot, .xSc = xSc};
  };
  // One bend picture serves six codes by turning and flipping. A path travelled backwards keeps
  // its shape: up then right is, in reverse, left then down, so upRight and leftDown differ only
  // in type. The same holds for rightUp and downLeft, both turned by 90 with xSc -1.
  constexpr const char* kBend = "tube_90_up_right";
  // Vertical pieces are the horizontal picture turned by 90 or -90, so their stretch is given as
  // xSc too.
  e["tubeVer"] = tube("tube_hor", vertical, -90, stretch);
  e["tubeVerflip"] = tube("tube_hor", vertical, 90, stretch);
  e["tubeVert_small"] = tube("tube_hor_small", vertical, 90, smallStretch);
  e["tubeHor"] = tube("tube_hor", horizontal, 0, stretch);
  e["tubeHor_small"] = tube("tube_hor_small", horizontal, 0, smallStretch);
  e["tube_90_down"] = tube(kBend, rightDown, 90);
  e["tube_90_down_right"] = flippedVertically(tube(kBend, downRight, 0));
  e["tube_90_up"] = tube(kBend, rightUp, 90, -1);
  e["tube_90_up_right"] = tube(kBend, upRight, 0);
  e["tube_90_left_down"] = tube(kBend, leftDown, 0);
  e["tube_down_left"] = tube(kBend, downLeft, 90, -1);
}

void addMechanisms(Entries& e) {
  e["key"] = {.bl = BlockName::key};
  e["gate_side"] = e["gate_bot"] = {.bl = BlockName::gate};  // a gate turns itself towards the next level
  e["lever"] = {.bl = BlockName::lever};
  e["portal"] = {.bl = BlockName::portal};
  e["rainbow1"] = {.bl = BlockName::rainbow, .type = 1};
  e["rainbow2"] = {.bl = BlockName::rainbow, .type = 2};
  // Two rounds give six codes, such as antigravityOff with startsOn false and laserHorOn with
  // startsOn true.
  for (const bool on : {false, true}) {
    const std::string state = on ? "On" : "Off";
    e["antigravity" + state] = {.bl = BlockName::antigravity, .startsOn = on};
    e["laserHor" + state] = {.bl = BlockName::laser, .startsOn = on, .direction = LaserDirection::hor};
    e["laserVer" + state] = {.bl = BlockName::laser, .startsOn = on, .direction = LaserDirection::ver};
  }
}

void addPiecesAndCreatures(Entries& e) {
  e["cake"] = {.bl = BlockName::cake};
  e["crate"] = {.bl = BlockName::crate};
  e["goomonster"] = {.bl = BlockName::gooMonster};
  e["cheesemonster"] = {.bl = BlockName::cheeseMonster};
  for (int n = 1; n <= 5; ++n) e[numbered("elevmonster", n)] = {.bl = BlockName::elevMonster, .type = n};
  // The prefix and the number of pictures come from cheeseKind, so these codes follow it when
  // either changes.
  for (const CheeseShape shape : {CheeseShape::left, CheeseShape::mid, CheeseShape::right, CheeseShape::single}) {
    const CheeseKind kind = cheeseKind(shape);
    for (int n = 1; n <= kind.pictures; ++n) {
      const std::string code = numbered(kind.framePrefix, n);
      e[code] = {.bl = BlockName::cheese, .sid = code};
    }
  }
  e["blackMonster"] = ornament("blackMonster", 1);
  e["bigFoot"] = ornament("bigFoot", 1);
  e["ch1_fog"] = ornament("fog", 1, {.x = 9});
}

}  // namespace

// A chapter number outside 1 to 7 is no error here: the map then holds only the shared codes.
ElementCodes::ElementCodes(int chapterNum, bool lowResolution) {
  switch (chapterNum) {
    case 1: addChapter1(entries_); break;
    case 2: addChapter2(entries_, lowResolution); break;
    case 3: addChapter3(entries_, lowResolution); break;
    case 4: addChapter4(entries_); break;
    case 5: addChapter5(entries_); break;
    case 6: addChapter6(entries_); break;
    case 7: addChapter7(entries_); break;
    default: break;
  }
  addTubes(entries_, lowResolution);
  addMechanisms(entries_);
  addPiecesAndCreatures(entries_);
}

// The map compares through std::less<>, so a string_view is looked up without making a
// std::string. The pointer leads into the map and must not outlive it.
const ElementEntry* ElementCodes::find(std::string_view code) const {
  const auto found = entries_.find(code);
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace bw
