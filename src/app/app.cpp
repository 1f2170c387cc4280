/*
 * Builds the game from its parts and serves as the host that Navigation calls back for scenes,
 * chapter totals and the more-apps data. The constructor completes the settings, builds the
 * foundation from them and starts navigation last. Scenes are made on request in makeScene, which
 * passes them the App's own chapter index, block kinds and parent lock.
 */
#include "app/app.h"

#include "characters/character_config.h"
#include "level/play/game_scene.h"
#include "moreApps/more_apps_scene.h"
#include "navigation/misc/splash_scene.h"
#include "navigation/scenes/characters/characters_scene.h"
#include "navigation/scenes/home/home_scene.h"
#include "navigation/scenes/levels/levels_scene.h"
#include "navigation/scenes/loading_scene.h"
#include "navigation/scenes/parents/parents_scene.h"
#include "navigation/scenes/settings/settings_scene.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr const char* kAlreadyOpen =
    "Bramblewick is already open. Please keep playing in the game that is open, or close it and then start Bramblewick "
    "again.";

// The address from `def` is applied after loadDefaults, so it wins over whatever the settings hold
// by then; without one, that value stays.
Settings completedSettings(Runtime& runtime, const AppDef& def) {
  Settings settings = def.settings;
  settings.loadDefaults(runtime.device().info().store, [&](const std::vector<CharacterId>& order, int minimum) {
    return validateCharacters(order, minimum, runtime.log());
  });
  settings.serverAddress = def.serverAddress.value_or(settings.serverAddress);
  return settings;
}

}  // namespace

// Needs no App: a short-lived Runtime with just the locale and folders is enough to load the
// texts. An empty text falls back to the English one.
std::string alreadyOpenMessage(const Folders& folders, const Locale& locale) {
  Runtime runtime({.device = {.locale = locale}, .folders = folders});
  const Settings settings;
  Language language(runtime, settings);
  language.loadLanguage();
  std::string text = language.getString("already open").text;
  return text.empty() ? kAlreadyOpen : text;
}

// Navigation receives this object as its host while moreApps_, declared after it, does not exist
// yet. That is why start() waits for the body, when all members are built. foundation_ must stay
// the first member, since parentLock_ and navigation_ are built from services().
App::App(Runtime& runtime, const AppDef& def)
    : foundation_(runtime, completedSettings(runtime, def)), navigation_(services(), *this) {
  runtime.device().hideStatusBar();
  runtime.input().enableMultitouch();
  navigation_.start();
}

App::~App() {
  // Nodes refer to the members, which go next.
  services().runtime.clearStage();
}

NavScene& App::makeScene(SceneId id, Group& parent, const SceneParams& params) {
  switch (id) {
    case SceneId::game: return parent.add<GameScene>(navigation_, chapterIndex_, blockKinds_);

    case SceneId::splash: return parent.add<SplashScene>(navigation_);

    case SceneId::home: return parent.add<HomeScene>(navigation_, parentLock_);

    case SceneId::parents: return parent.add<ParentsScene>(navigation_);

    case SceneId::levels: return parent.add<LevelsScene>(navigation_, chapterIndex_, params);

    case SceneId::characters: return parent.add<CharactersScene>(navigation_);

    case SceneId::settings: return parent.add<SettingsScene>(navigation_, chapterIndex_, parentLock_);

    case SceneId::moreApps:
      if (moreApps_) return parent.add<MoreAppsScene>(navigation_, *moreApps_, parentLock_);
      break;

    case SceneId::loading: return parent.add<LoadingScene>(navigation_, params);
  }
  // Reached for moreApps while moreApps_ is empty. A plain NavScene stands in, so the caller still
  // gets a valid reference.
  return parent.add<NavScene>(navigation_);
}

ChapterTotals App::indexChapters() {
  chapterIndex_ = ChapterIndex::read(services().runtime.log());
  return chapterIndex_.totals();
}

// emplace destroys an earlier MoreApps before building the new one, so references to the old one
// must not be kept across this call.
void App::initMoreApps() {
  moreApps_.emplace(services(), navigation_, parentLock_);
  moreApps_->init();
}

void App::destroyMoreApps() {
  if (moreApps_) moreApps_->destroy();
}

}  // namespace bw
