#pragma once

namespace bw {

class ChapterIndex;
class Settings;
class UserProfiles;

// Compares the active player's name with the three codes of the settings and grants what a matching one stands for:
// every chapter finished, at least 1000 stars and hearts, or the chapters of one difficulty up to a given one. The
// name stays, so a player who keeps it is granted the same again next time.
void applyNameCodes(UserProfiles& profiles, const Settings& settings, const ChapterIndex& chapters);

}  // namespace bw
