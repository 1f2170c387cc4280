/*
 * Loads the menu song and the two button sounds into one table, and uses musicPlays_ to decide
 * whether a play request starts the song or only fades its volume.
 */
#include "navigation/controller/menu_sounds.h"

#include "foundation/common/folders.h"

namespace bw {
namespace {

constexpr const char* kSong = "home_song";
constexpr Ms kFadeIn = 500ms;
constexpr Ms kVolumeChange = 400ms;

}  // namespace

MenuSounds::MenuSounds(Sounds& sounds) : sounds_(sounds), table_(sounds) {
  table_.loadSounds(
      {.dir = kSoundsCommonDir,
       .soundsInit = {
           {.id = kSong, .fileName = "song_splash.mp3", .isStream = true, .reserveChannel = kHomeMusicReserveChannel},
           {.id = "home_back", .fileName = "home_back.mp3"},
           {.id = "tick3", .fileName = "tick3.mp3"}}});
}

void MenuSounds::playMenuMusic(double volume) {
  if (musicPlays_) return setMenuMusicVolume(volume);
  // stopMenuMusic clears the flag at once while the song may still be fading out, so that remnant
  // is ended before a new start.
  if (table_.isSoundPlaying(kSong)) table_.stopSound(kSong);
  table_.playSound(kSong, {.loops = -1, .fadeIn = volume == 1 ? kFadeIn : 0ms, .volume = volume});
  musicPlays_ = true;
}

void MenuSounds::setMenuMusicVolume(double volume) {
  table_.setVolume(kSong, volume, kVolumeChange);
}

void MenuSounds::stopMenuMusic(Ms fadeOut) {
  sounds_.stopSound(kHomeMusicReserveChannel, fadeOut);
  musicPlays_ = false;
}

}  // namespace bw
