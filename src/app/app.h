#pragma once

#include <optional>
#include <string>

#include "app/block_kinds.h"
#include "foundation/foundation.h"
#include "level/play/chapter_index.h"
#include "moreApps/more_apps.h"
#include "navigation/controller/navigation.h"
#include "navigation/misc/parent_lock.h"
#include "platform/device/device.h"
#include "platform/device/files.h"

namespace bw {

// Names the game's folders on the desktop.
inline constexpr const char* kAppFolderName = "bramblewick";
// Of the desktop entry, which a dock matches to the window.
inline constexpr const char* kDesktopEntryName = "org.bramblewick.Bramblewick";

// What a second copy of the game on the same documents tells the player before it stops: in the player's language
// where the game's texts can be read, else in English.
std::string alreadyOpenMessage(const Folders& folders, const Locale& locale);

// What a development tool may set. The game itself takes no options.
struct AppDef {
  // Replaces the maker's address that was built in.
  std::optional<std::string> serverAddress;
  Settings settings;
};

// The whole game. Constructing it is the start-up; from then on the runtime's ticks and events drive it.
class App final : private NavigationHost {
 public:
  explicit App(Runtime& runtime, const AppDef& def = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  Services& services() { return foundation_.services(); }
  Navigation& navigation() { return navigation_; }
  // Null outside the life of the more-apps data.
  MoreApps* moreApps() { return moreApps_ ? &*moreApps_ : nullptr; }

 private:
  NavScene& makeScene(SceneId id, Group& parent, const SceneParams& params) override;
  ChapterTotals indexChapters() override;
  void initMoreApps() override;
  void destroyMoreApps() override;

  Foundation foundation_;
  ParentLock parentLock_{services()};
  ChapterIndex chapterIndex_;
  BlockKinds blockKinds_ = blockKinds();
  Navigation navigation_;
  std::optional<MoreApps> moreApps_;
};

}  // namespace bw
