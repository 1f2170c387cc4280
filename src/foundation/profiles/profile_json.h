#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/profiles/profile.h"

namespace bw {

class ProfileRules;

// What the text of a slot's file turned out to be.
struct DecodedProfile {
  enum class State {
    intact,    // The file says just what `player` holds.
    repaired,  // Some value was missing or invalid.
    damaged,   // Not a profile at all.
  };

  State state = State::damaged;
  std::optional<Profile> player;  // Absent for a free slot.
  // A free slot whose file still says it is the active one: the active player was deleted, and the save of that was
  // cut short before another player took over.
  bool handsOver = false;
};

// Takes any text at all. `id` is the slot, which gives a nameless player a name.
DecodedProfile decodeProfile(std::string_view text, int id, const ProfileRules& rules);

// The file of a player, or of a free slot.
std::string encodeProfile(const std::optional<Profile>& player);
// The file of a free slot whose player was the active one, written first when that player is deleted.
std::string encodeHandover();

}  // namespace bw
