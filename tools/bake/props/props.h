#pragma once

#include "bake/kit/kit.h"

// What every planet shares: the things that are dragged, taken and travelled through.
namespace bw::bake {

void addProps(Catalogue& catalogue);

namespace props {

// The machines are one family: pale steel, with coral and gold fittings and mint lamps.
constexpr Color kSteel = 0xb4cdf0;
constexpr Color kDeepSteel = 0x5f72b8;
constexpr Color kScreen = 0x232463;
constexpr Color kCoral = 0xff7a66;
constexpr Color kGold = 0xffcf3f;
constexpr Color kLamp = 0x7dffe3;

Svg rivet(Point centre, double radius);

void addGate(Catalogue& catalogue);
void addKey(Sheet& sheet);
void addTubes(Sheet& sheet);
void addBubbles(Catalogue& catalogue);
void addCake(Catalogue& catalogue);
void addRobot(Catalogue& catalogue);
void addUfo(Catalogue& catalogue);
void addPanels(Catalogue& catalogue);

}  // namespace props
}  // namespace bw::bake
