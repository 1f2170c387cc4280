#pragma once

#include "foundation/sounds.h"

namespace bw {

// The song of the menus and the back button's two sounds. Make it after the music channels have been reserved.
class MenuSounds {
 public:
  explicit MenuSounds(Sounds& sounds);

  // Starts the song at this volume, or fades it there when it plays already.
  void playMenuMusic(double volume);
  void setMenuMusicVolume(double volume);
  void stopMenuMusic(Ms fadeOut);

  void playBack() { table_.playSound("home_back"); }
  void playTick() { table_.playSound("tick3"); }

 private:
  Sounds& sounds_;
  SoundsTable table_;
  bool musicPlays_ = false;
};

}  // namespace bw
