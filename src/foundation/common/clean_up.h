#pragma once

#include "platform/display/node.h"

namespace bw {

// Removes a tree that may be gone already; removal releases all that its nodes own. With `keepRoot` only the children
// go and the root's tweens stop.
void cleanUpDisplayObjects(const Ref<Node>& root, bool keepRoot = false);

// Stops the simulation, when the app ends.
void destroyCommon(Runtime& runtime);

// A debugging aid: marks a group's origin with a blue circle, or a picture's anchor with a red square on the stage.
Node& testAnchorPoint(Node& obj, std::optional<double> size = {});

}  // namespace bw
