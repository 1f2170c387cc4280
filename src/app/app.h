#pragma once

#include <optional>
#include <string>

namespace bw {

class Runtime;

// Names the game's folders on the desktop.
inline constexpr const char* kAppFolderName = "bramblewick";

// What a development tool may set. The game itself takes no options.
struct AppDef {
  // Replaces the maker's address that was built in.
  std::optional<std::string> serverAddress;
};

// The whole game. Constructing it is the start-up; from then on the runtime's ticks and events drive it.
class App {
 public:
  explicit App(Runtime& runtime, const AppDef& def = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

 private:
  Runtime& runtime_;
};

}  // namespace bw
