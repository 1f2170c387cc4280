/*
 * Walks a display tree and gathers from its pictures where each digit from 1 to 9 stands, and from
 * its texts which digit is wanted. One card is passed down by reference through the recursion, so
 * a later match in depth-first order replaces an earlier one.
 */
#pragma once

#include <map>
#include <string>

#include "foundation/language.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/text.h"

namespace bw::test {

// Where an open parent lock shows its numbers, in content units, and which one its request asks for.
struct LockCard {
  std::map<int, Vec2> shown;
  int asked = 0;

  // Throws std::out_of_range when the wanted digit has no picture, which includes a read that
  // found no request and left `asked` at 0.
  Vec2 askedAt() const { return shown.at(asked); }
};

inline void readLockCard(const Node& node, Language& language, LockCard& card) {
  if (const auto* image = dynamic_cast<const Image*>(&node)) {
    const std::string& file = image->picture().file;
    for (int number = 1; number <= 9; ++number) {
      const std::string name = "parentLock_" + std::to_string(number);
      if (file.ends_with(name + ".png") || file.ends_with(name + "-x05.png")) {
        card.shown[number] = image->localToContent();
      }
    }
  }
  if (const auto* text = dynamic_cast<const Text*>(&node)) {
    for (int number = 1; number <= 9; ++number) {
      if (text->text() == language.getString("press " + std::to_string(number)).text) card.asked = number;
    }
  }
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (int index = 0; index < group->numChildren(); ++index) readLockCard(group->child(index), language, card);
  }
}

inline LockCard readLockCard(const Node& node, Language& language) {
  LockCard card;
  readLockCard(node, language, card);
  return card;
}

}  // namespace bw::test
