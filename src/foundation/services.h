#pragma once

namespace bw {

class Connectivity;
class Language;
class Runtime;
class Settings;
class Sounds;
class UserProfiles;
struct ScreenMetrics;

// What every part of the game is handed. All of it outlives the nodes on the stage.
struct Services {
  Runtime& runtime;
  Settings& settings;
  ScreenMetrics& screen;
  Sounds& sounds;
  Language& language;
  UserProfiles& profiles;
  Connectivity& connectivity;
};

}  // namespace bw
