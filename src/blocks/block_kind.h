#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/model/block.h"

namespace bw {

class Blocks;

// The friction of movable bodies and of the top strip of solid ones.
inline constexpr double kDefaultFriction = 0.3;

// What the factory hands to a kind's constructor, which passes it on to its base class. The entry does not outlive
// the call.
struct BlockArgs : BlockSite {
  const ElementEntry& entry;
  Blocks& blocks;

  // The kind's asset folder, as in "blocks/crate/".
  std::string dir() const { return "blocks/" + std::string(toString(entry.bl)) + "/"; }
};

// Adds one block to `parent`.
using BlockMaker = std::function<Block&(Group& parent, const BlockArgs& args)>;

// Tells the factory how to build the entries named `bl`.
struct BlockKind {
  BlockName bl;
  // Runs once in each game scene, so that whatever the maker keeps starts afresh.
  std::function<BlockMaker()> load;
};

using BlockKinds = std::vector<BlockKind>;

// For a kind with the constructor T(Attach, const BlockArgs&).
template <class T>
BlockKind kindOf(BlockName bl) {
  return {bl, [] { return [](Group& parent, const BlockArgs& args) -> Block& { return parent.add<T>(args); }; }};
}

// For a kind whose blocks share some state: T(Attach, const BlockArgs&, std::shared_ptr<Shared>).
template <class T, class Shared>
BlockKind kindOf(BlockName bl) {
  return {bl, [] {
            return [shared = std::make_shared<Shared>()](Group& parent, const BlockArgs& args) -> Block& {
              return parent.add<T>(args, shared);
            };
          }};
}

}  // namespace bw
