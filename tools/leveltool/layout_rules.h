#pragma once

#include <string>
#include <vector>

#include "content/design.h"

namespace bw::leveltool {

// The rules of form that a level breaks: its size, its place in the chain, its key and gate, and its bubbles. These
// need no play to be seen.
std::vector<std::string> brokenLayoutRules(const Design& design, int levelNum);

}  // namespace bw::leveltool
