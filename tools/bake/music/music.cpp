/*
 * Registers each song and jingle as a path with a closure that arranges its score, which is read
 * and parsed beforehand.
 */
#include "bake/music/music.h"

#include "bake/music/arrangement.h"

namespace bw::bake {
namespace {

constexpr double kSongLufs = -20;
constexpr double kJingleLufs = -18;

}  // namespace

void addMusic(Catalogue& catalogue) {
  const auto scoreOf = [&](const std::string& name) { return parseScore(catalogue.read("_scores/" + name + ".txt")); };
  const auto add = [&](const std::string& path, const Score& score, double lufs) {
    // Captured by copy, since `score` is a reference to a temporary or to `jingle`, which changes
    // for the next key.
    catalogue.sound(path, [score, lufs] { return arrangeAndPlay(score, lufs); });
  };

  add("zSounds/song_splash.mp3", scoreOf("home"), kSongLufs);
  for (const std::string id : {"4a",  "4b",  "4c",  "6a",  "6b",  "11a", "11b", "14a", "14b", "14c", "16a",
                               "16b", "16c", "20a", "20b", "20c", "20e", "21a", "21b", "22a", "22b"}) {
    add("zSounds/chapterSongs/song" + id + ".mp3", scoreOf("song" + id), kSongLufs);
  }

  Score jingle = scoreOf("gate");
  for (const std::string key : {"c", "d", "f"}) {
    // Replaces the key from the score with 0, 2 and 5 in turn.
    jingle.key = keyNamed(key);
    add("blocks/gate/mySounds/gate_pass_" + key + ".mp3", jingle, kJingleLufs);
  }
}

}  // namespace bw::bake
