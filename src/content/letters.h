#pragma once

// The letters that designs are written in. designs/README.md shows them at work.

#include <optional>
#include <string_view>

#include "level/model/cell.h"

namespace bw {

// What a cell of a level's map holds.
enum class MapLetter : char {
  nowhere = ' ',  // outside every level
  air = '.',

  soil = '#',
  rock = '&',      // chapter 3's stone, chapter 5's crystal
  darkRock = '%',  // chapter 3
  hull = '=',
  spacecraft = 'S',      // the landed craft, four cells by four, written in the second cell of its third row
  spacecraftPart = 's',  // the other cells that it covers

  key = 'k',
  gate = 'G',
  tubeRight = '>',  // a tube piece points to where the character leaves it
  tubeLeft = '<',
  tubeUp = '^',
  tubeDown = 'v',

  cheese = 'c',
  cheeseMonster = 'M',
  crate = 'R',
  cake = 'C',
  gooMonster = 'O',
  elevator1 = '1',  // the digit is the monster's height at the start
  elevator2 = '2',
  elevator3 = '3',
  elevator4 = '4',
  elevator5 = '5',
  rainbow = '~',

  fanOn = 'F',
  fanOff = 'f',
  lever = 'L',
  portal = '@',
  plasmaHorOn = 'H',
  plasmaHorOff = 'h',
  plasmaVerOn = 'I',
  plasmaVerOff = 'i',

  star = '*',
  heart = '+',
  bigBubble = '$',  // the chapter's own: a star in odd chapters, a heart in even ones
};

inline constexpr std::string_view kMapLetters = ".#&%=SskG><^vcMRCO12345~FfL@HhIi*+$";

// What decorates a cell.
enum class SceneryLetter : char {
  none = '.',

  caveWall = ':',   // behind whatever the cell holds
  innerWall = ';',  // the same, inside a spacecraft

  // On ground.
  patch = 'p',
  eye = 'e',
  hole = 'o',
  drippingHole = 'O',
  hullDetail = 'x',

  // In an open cell.
  drip = 'd',  // from the ceiling
  puddle = '_',
  flower = 'Y',
  darkFlower = 'y',
  grass = 'w',
  bush = 't',
  fog = 'f',
  blackMonster = 'B',
  giantLegs = 'L',
  trunk = 'T',  // far behind the level
};

inline constexpr std::string_view kSceneryLetters = ".:;peoOxd_YywtfBLT";

constexpr bool isGround(MapLetter letter) {
  using enum MapLetter;
  return letter == soil || letter == rock || letter == darkRock || letter == hull;
}

constexpr bool isBubble(MapLetter letter) {
  return letter == MapLetter::star || letter == MapLetter::heart || letter == MapLetter::bigBubble;
}

// True where the grid holds no block.
constexpr bool isAir(MapLetter letter) {
  return letter == MapLetter::air || isBubble(letter);
}

// 0 for a letter that is no elevator monster.
constexpr int elevatorHeight(MapLetter letter) {
  const bool isElevator = letter >= MapLetter::elevator1 && letter <= MapLetter::elevator5;
  return isElevator ? static_cast<char>(letter) - '0' : 0;
}

// The side by which the character leaves a tube piece; nothing for other letters.
constexpr std::optional<Side> tubeExit(MapLetter letter) {
  switch (letter) {
    case MapLetter::tubeRight: return Side::right;
    case MapLetter::tubeLeft: return Side::left;
    case MapLetter::tubeUp: return Side::top;
    case MapLetter::tubeDown: return Side::bottom;
    default: return std::nullopt;
  }
}

}  // namespace bw
