#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/app.h"
#include "platform/audio/audio_output.h"
#include "platform/device/program_folders.h"
#include "platform/runtime.h"
#include "platform/window/main_loop.h"
#include "platform/window/window.h"

int main() try {
  using namespace bw;
  Window window({.title = "Bramblewick"});
  Runtime runtime({.seed = std::random_device()(),
                   .screen = {.width = window.pixels().width, .height = window.pixels().height},
                   .device = {.locale = Locale::fromEnvironment()},
                   .folders = Folders::ofUser(kAppFolderName, assetsFolder(kAppFolderName)),
                   .openUrl = openInBrowser,
                   .audioOutput = openSoundDevice()});
  const App app(runtime);
  runMainLoop(window, runtime);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "Bramblewick cannot run: %s\n", error.what());
  return EXIT_FAILURE;
}
