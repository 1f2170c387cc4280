#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/services.h"
#include "foundation/sounds.h"
#include "level/model/play_hooks.h"

namespace bw {

// The musical key of a song, 'c', 'd' or 'f', from its id.
char getSongKey(std::string_view songId);

// A chapter's playlist, and the sounds that are pitched to the song that is playing. With the music off they keep to
// one key drawn at the start.
class ChapterMusic {
 public:
  // Nothing starts once `owner` has gone.
  ChapterMusic(Services& services, const Owner& owner, int chapterNum);

  // Plays the songs in turn, for ever, if the player has the music on.
  void playChapterSongs(std::optional<Ms> delay = {});
  void cancelDelayedStart() { delayedStart_.cancel(); }
  // Ends the playlist.
  void fadeOut();

  void playGateSound();
  void stopGateSound();
  void playElevMonsterSound(MouthShape shape, std::optional<int> note);

  char songKey() const { return songKey_; }

 private:
  void loadVoices();
  void playSong(std::size_t index);

  Services& services_;
  const Owner& owner_;
  std::vector<std::string_view> songs_;  // none with the music off
  char songKey_;
  SoundsTable soundsTable_;
  TimerSlot delayedStart_;
};

}  // namespace bw
