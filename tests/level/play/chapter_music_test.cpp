/*
 * Checks the order in which a chapter's songs and sounds start, and that the gate and the
 * monster's voice use the key of the song that is playing. The fixture writes short silent files
 * under the names that the game asks for and notes in one list each path that the mixer starts.
 * The tests then compare that list, or the log of missing assets, after letting time run.
 */
#include "level/play/chapter_music.h"

#include <gmock/gmock.h>

#include "foundation/profiles/user_profiles.h"
#include "platform/audio/mixer.h"
#include "support/services_fixture.h"
#include "support/wav.h"

namespace bw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Music : public ServicesTest {
 protected:
  Music() {
    services.sounds.initSounds(kReservedChannels);
    services.profiles.loadProfiles({.easy = {{1, 3}}, .hard = {{1, 3}}});
    for (const char* song : {"11a", "11b", "22a", "22b"}) provide(concat("zSounds/chapterSongs/song", song));
    for (const char* key : {"c", "d", "f"}) provide(concat("blocks/gate/mySounds/gate_pass_", key));
    provide("blocks/elevMonster/mySounds/d/oh2/oh2_d_3");
    runtime.mixer().started.connect(stage, [this](const std::string& path) { heard.push_back(path); });
  }

  void provide(const std::string& name) {
    // Songs of two seconds let the whole playlist go round within a test of a few seconds.
    EXPECT_TRUE(runtime.files().write(name + ".mp3", Directory::documents, silentWav(2s)));
  }

  std::vector<std::string> heard;
};

TEST_F(Music, ThePlaylistGoesRoundAndTheOtherSoundsFollowItsKey) {
  ChapterMusic music(services, stage, 5);
  music.playChapterSongs();
  music.playGateSound();
  // After 5 s the third song, 22a, is playing, so the next gate sound is in d and no longer in c.
  // By 9 s the list has come round to 11a, and after the fade-out nothing else may start.
  wait(5s);
  music.playGateSound();
  music.playElevMonsterSound(MouthShape::eye, 3);
  wait(4s);
  music.fadeOut();
  wait(5s);
  EXPECT_THAT(heard,
              ElementsAre(EndsWith("11a.mp3"), EndsWith("pass_c.mp3"), EndsWith("11b.mp3"), EndsWith("22a.mp3"),
                          EndsWith("pass_d.mp3"), EndsWith("oh2_d_3.mp3"), EndsWith("22b.mp3"), EndsWith("11a.mp3")));
}

TEST_F(Music, LeavingBeforeTheDelayedStartKeepsTheChapterSilent) {
  ChapterMusic music(services, stage, 5);
  music.playChapterSongs(1s);
  // Half of the delay has passed here; the wait after the cancelling goes well beyond the rest of
  // it.
  wait(500ms);
  music.cancelDelayedStart();
  wait(2s);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Music, WithTheMusicOffOnlyTheVoicesOfTheDrawnKeyAreLoaded) {
  services.profiles.setMusicEnabled(false);
  ChapterMusic music(services, stage, 5);
  music.playChapterSongs();
  EXPECT_THAT(heard, IsEmpty());
  // The voices are not provided, save one in d, so the loads can be read from the log of missing
  // assets. With the key c it must name a file ending in hi_c_7.mp3 and nothing outside
  // mySounds/c/.
  const std::vector<std::string>& askedFor = runtime.log().missingAssets();
  EXPECT_THAT(askedFor, Contains(EndsWith(concat("hi_", music.songKey(), "_7.mp3"))));
  EXPECT_THAT(askedFor, testing::Each(HasSubstr(concat("mySounds/", music.songKey(), "/"))));
}

}  // namespace
}  // namespace bw::test
