#pragma once

#include <vector>

#include "level/model/reaction.h"

// What each reaction does, and how one is chosen. Reactions are started through Figure::setReaction.

namespace bw {

class Block;
class Figure;

// Shows the reaction's face and moves the body. `complete` runs when that face ends undisturbed.
void runReaction(Figure& figure, Reaction reaction, ReactionParams params, Callback complete);
// Ends whatever wobble or tilt a reaction has left.
void resetBody(Figure& figure);

// The two reactions that are a face and a row of glances.
void reactToTrap(Figure& figure, std::optional<TrapOrigin> from);
void reactOutOfPortal(Figure& figure);

// One of the list, if possible not one that was started within `minTime`.
Reaction pickFresh(Figure& figure, const std::vector<Reaction>& list, Ms minTime = 4000ms);
// The robot says each thing in one way only, which wears thin: it keeps quiet every other time.
bool drawRobotMute(Figure& figure);
// The child has touched another block.
void doRandomTouchObject(Figure& figure, const Block& obj);

}  // namespace bw
