#pragma once

#include "foundation/types/bubble_entry.h"

namespace bw {

class Settings;
class UserProfiles;

// Whether the active player may be given a chapter's bubbles again: not while replaying one behind their progress.
bool progressAllowsGifts(const UserProfiles& profiles, int chapterNum);

// Refills the active player's bubbles of a chapter from those that its design offers, when that is due. Bubbles
// left on an earlier visit otherwise stay where they were. Nothing is saved here.
void setBubblesTable(UserProfiles& profiles, const Settings& settings, int chapterNum, BubbleList possible);

}  // namespace bw
