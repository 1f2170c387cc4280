/*
 * Chooses a chapter's songs, loads them with the gate and voice sounds, and plays the songs in a
 * ring. The current key links the two halves: playSong() sets it as each song starts, and the gate
 * and monster sounds build their ids from it when they are played. With the music off the song
 * list is empty, playSong() is not reached, and the key stays as the constructor drew it.
 */
#include "level/play/chapter_music.h"

#include <array>
#include <set>

#include "foundation/common/folders.h"
#include "foundation/profiles/user_profiles.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr std::array kSongKeys{'c', 'd', 'f'};
constexpr int kLastNote = 7;
constexpr Ms kFadeOut = 1500ms;

// An id may stand more than once, to be heard again within a round. The views point at string
// literals, so they can be kept for as long as needed.
std::vector<std::string_view> chapterSongs(int chapterNum) {
  switch (chapterNum) {
    case 2: return {"6a", "11a", "6b", "11b"};
    case 3: return {"21a", "21b", "20b", "20e", "20b"};
    case 4: return {"4a", "4b", "4c", "14a", "14b", "14c"};
    case 5: return {"11a", "11b", "22a", "22b"};
    case 6: return {"6a", "16a", "6b", "16b", "6a", "16c"};
    case 7: return {"20b", "20e", "20a", "20c", "20e", "20a"};
    default: return {"14b", "14c", "14a"};
  }
}

std::string gateSoundId(char key) {
  return concat("gate_pass_", key);
}

// Must return only voices that loadVoices() loads; oh and eye share one.
std::string_view voiceOf(MouthShape shape) {
  switch (shape) {
    case MouthShape::ah: return "ah1";
    case MouthShape::hey: return "hey";
    case MouthShape::hi: return "hi";
    case MouthShape::oh:
    case MouthShape::eye: break;
  }
  return "oh2";
}

std::string noteId(std::string_view voice, char key, int note) {
  return concat(voice, "_", key, "_", note);
}

}  // namespace

// The variants of a song share its key and differ in the last letter of their ids.
char getSongKey(std::string_view songId) {
  // Cuts off the variant letter: "22b" becomes "22", in 'd', and "6a" becomes "6", in 'c'. An
  // empty id is caught first, because size() - 1 would wrap round.
  const std::string_view stem = songId.substr(0, songId.empty() ? 0 : songId.size() - 1);
  if (stem == "4" || stem == "22") return 'd';
  return stem == "10" ? 'f' : 'c';
}

ChapterMusic::ChapterMusic(Services& services, const Owner& owner, int chapterNum)
    : services_(services),
      owner_(owner),
      songKey_(services.runtime.random().pick(kSongKeys)),
      soundsTable_(services.sounds, &owner) {
  if (services.profiles.musicEnabled()) songs_ = chapterSongs(chapterNum);

  std::vector<SoundInit> sounds;
  // The set drops repeats, so that each song is loaded once: the six entries of chapter 7 need
  // four files.
  for (const std::string_view song : std::set(songs_.begin(), songs_.end())) {
    // The songs share one reserved channel, which lets fadeOut() stop whichever is playing without
    // knowing its id.
    sounds.push_back({.id = std::string(song),
                      .fileName = concat("song", song, ".mp3"),
                      .dir = kSoundsCommonDir + "chapterSongs/",
                      .isStream = true,
                      .reserveChannel = kGameMusicReserveChannel});
  }
  for (const char key : kSongKeys) sounds.push_back({.id = gateSoundId(key), .fileName = gateSoundId(key) + ".mp3"});
  soundsTable_.loadSounds({.dir = kBlocksDir + "gate/mySounds/", .soundsInit = sounds});

  // The first chapter has no elevator monster.
  if (chapterNum > 1) loadVoices();
}

// Loads voices only in the keys that the playlist uses, or in the drawn key when there is no
// playlist. Chapter 4 has songs in 'd' and 'c', so it loads 2 keys of 4 voices with 8 notes each,
// 64 sounds.
void ChapterMusic::loadVoices() {
  std::set<char> keys;
  for (const std::string_view song : songs_) keys.insert(getSongKey(song));
  if (keys.empty()) keys.insert(songKey_);

  for (const char key : keys) {
    for (const std::string_view voice : {"ah1", "hey", "hi", "oh2"}) {
      LoadSounds notes{.dir = kBlocksDir + concat("elevMonster/mySounds/", key, "/", voice, "/")};
      for (int note = 0; note <= kLastNote; ++note) {
        notes.soundsInit.push_back({.id = noteId(voice, key, note), .fileName = noteId(voice, key, note) + ".mp3"});
      }
      soundsTable_.loadSounds(notes);
    }
  }
}

void ChapterMusic::playChapterSongs(std::optional<Ms> delay) {
  if (songs_.empty()) return;
  if (delay) {
    delayedStart_ = services_.runtime.timers().after(owner_, *delay, [this] { playSong(0); });
  } else {
    playSong(0);
  }
}

// The index must be within the list. A song's completion starts the next, and the remainder leads
// back to the first: after index 5 of six songs comes 0. A lone song loops by itself instead.
void ChapterMusic::playSong(std::size_t index) {
  songKey_ = getSongKey(songs_[index]);
  soundsTable_.playSound(songs_[index], {.loops = songs_.size() == 1 ? -1 : 0,
                                         .stopCurrent = true,
                                         .onCompleteFunc = [this, index] { playSong((index + 1) % songs_.size()); }});
}

void ChapterMusic::fadeOut() {
  // A delayed start that is still waiting would otherwise begin the playlist after the fade.
  cancelDelayedStart();
  services_.sounds.stopSound(kGameMusicReserveChannel, kFadeOut);
}

void ChapterMusic::playGateSound() {
  soundsTable_.playSound(gateSoundId(songKey_), {.stopCurrent = true});
}

void ChapterMusic::stopGateSound() {
  soundsTable_.stopSound(gateSoundId(songKey_), kFadeOut);
}

// A given note must lie from 0 to 7, as no others are loaded.
void ChapterMusic::playElevMonsterSound(MouthShape shape, std::optional<int> note) {
  constexpr double kVolume = 0.6;
  const int sung = note ? *note : services_.runtime.random().between(0, kLastNote);
  soundsTable_.playSound(noteId(voiceOf(shape), songKey_, sung), {.volume = kVolume});
}

}  // namespace bw
