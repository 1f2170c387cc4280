#pragma once

#include <optional>
#include <string_view>

namespace bw {

enum class SceneId { game = 1, splash, home, parents, levels, characters, settings, moreApps, loading };

constexpr std::string_view nameOfScene(SceneId id) {
  switch (id) {
    case SceneId::game: return "game";
    case SceneId::splash: return "misc.navSplash.navSplash";
    case SceneId::home: return "navHome";
    case SceneId::parents: return "navParents";
    case SceneId::levels: return "navLevels";
    case SceneId::characters: return "navCharacters";
    case SceneId::settings: return "navSettings";
    case SceneId::moreApps: return "moreApps.code.navMoreApps";
    case SceneId::loading: return "navLoading";
  }
  return {};
}

// What a request hands to the scene that it opens.
struct SceneParams {
  // For the loading scene.
  std::optional<SceneId> nextScene;
  // For the level map.
  bool fromFinishChapter = false;
};

}  // namespace bw
