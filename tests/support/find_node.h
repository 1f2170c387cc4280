#pragma once

#include "platform/display/group.h"
#include "platform/display/node.h"

namespace bw {

// The first node of a kind in a tree, depth first, itself included.
template <class Kind>
Kind* findNode(Node& node) {
  if (auto* found = dynamic_cast<Kind*>(&node)) return found;
  if (auto* group = dynamic_cast<Group*>(&node)) {
    for (int index = 0; index < group->numChildren(); ++index) {
      if (Kind* found = findNode<Kind>(group->child(index))) return found;
    }
  }
  return nullptr;
}

// Every node of a kind in a tree, depth first, itself included.
template <class Kind, class Visit>
void forEachNode(Node& node, const Visit& visit) {
  if (auto* found = dynamic_cast<Kind*>(&node)) visit(*found);
  if (auto* group = dynamic_cast<Group*>(&node)) {
    for (int index = 0; index < group->numChildren(); ++index) forEachNode<Kind>(group->child(index), visit);
  }
}

}  // namespace bw
