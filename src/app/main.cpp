#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "platform/audio/audio_output.h"
#include "platform/device/folder_lock.h"
#include "platform/device/program_folders.h"
#include "platform/runtime.h"
#include "platform/window/main_loop.h"
#include "platform/window/window.h"

int main() try {
  using namespace bw;
  // Without its pictures and sounds the game would open on an empty screen; a broken install says so instead.
  const std::string assets = assetsFolder(kAppFolderName);
  if (std::error_code absent; !std::filesystem::is_directory(assets, absent)) {
    throw std::runtime_error("its pictures and sounds are missing from " + assets);
  }
  const Folders folders = Folders::ofUser(kAppFolderName, assets);
  const Locale locale = Locale::fromEnvironment();
  // Held until the game ends: a second copy on the same documents would save over the first one's players.
  const std::optional<FolderLock> lock = FolderLock::take(folders.documents);
  if (!lock) {
    const std::string message = alreadyOpenMessage(folders, locale);
    std::fprintf(stderr, "%s\n", message.c_str());
    showMessageBox("Bramblewick", message);
    return EXIT_FAILURE;
  }
  Window window(
      {.title = "Bramblewick", .appId = kDesktopEntryName, .icon = assets + "/moreApps/bramblewick_icon_2.png"});
  Runtime runtime({.seed = std::random_device()(),
                   .screen = {.width = window.pixels().width, .height = window.pixels().height},
                   .device = {.locale = locale},
                   .folders = folders,
                   .openUrl = openInBrowser,
                   .audioOutput = openSoundDevice()});
  const App app(runtime);
  runMainLoop(window, runtime);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  const std::string why = std::string("Bramblewick cannot run: ") + error.what();
  std::fprintf(stderr, "%s\n", why.c_str());
  bw::showMessageBox("Bramblewick", why);
  return EXIT_FAILURE;
}
