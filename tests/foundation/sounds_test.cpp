/*
 * Plays short sounds through a SoundsTable and checks the outcome on three levels: the PlayResult,
 * the table's own view of what is playing, and the mixer's channels. The fixture writes one silent
 * file of 500 ms, reserves channels, then loads four entries that share the file and differ only
 * in their flags. Time passes only through wait, so delays, fades and natural endings are compared
 * with that length of 500 ms.
 */
#include "foundation/sounds.h"

#include <gmock/gmock.h>

#include "platform/audio/mixer.h"
#include "support/services_fixture.h"
#include "support/wav.h"

namespace bw::test {
namespace {

using ::testing::ElementsAre;

class SoundTables : public ServicesTest {
 protected:
  SoundTables() {
    // The file has to exist before loadSounds names it. Its length matters to the tests: a play
    // without loops is over after 500 ms, so a wait of 1 s outlasts it.
    EXPECT_TRUE(runtime.files().write("s/beep.wav", Directory::documents, silentWav(500ms)));
    services.sounds.initSounds(kReservedChannels);
    table.loadSounds({.dir = "s/",
                      .soundsInit = {{.id = "beep", .fileName = "beep.wav"},
                                     {.id = "single", .fileName = "beep.wav", .noEcho = true},
                                     {.id = "cutting", .fileName = "beep.wav", .stopCurrent = true},
                                     {.id = "song", .fileName = "beep.wav", .isStream = true, .reserveChannel = 1}}});
  }

  // Asks the mixer itself, whose channels count from 1, so a sound that the table has forgotten
  // but that still plays is counted too.
  int activeChannels() const {
    int active = 0;
    for (int channel = 1; channel <= Mixer::kChannelCount; ++channel) active += mixer.isActive(channel);
    return active;
  }

  Mixer& mixer = runtime.mixer();
  SoundsTable table{services.sounds};
  int completions = 0;
  Callback count = [this] { ++completions; };
};

TEST_F(SoundTables, PlaysOverlapUpToTheirCap) {
  // Starts from silence and plays the same id six times without waiting, so no play can end in
  // between. An index of 0 means that the play was refused.
  const auto slotsOfSixPlays = [this](const char* id, const PlayOptions& options = {}) {
    table.stopAllSounds();
    std::vector<int> slots(6);
    for (int& slot : slots) slot = table.playSound(id, options).index();
    return slots;
  };
  EXPECT_THAT(slotsOfSixPlays("beep"), ElementsAre(1, 2, 3, 4, 5, 0));
  // The option given with the play wins over the flag in the table, so "cutting" overlaps here
  // like "beep".
  EXPECT_THAT(slotsOfSixPlays("cutting", {.stopCurrent = false}), ElementsAre(1, 2, 3, 4, 5, 0));
  EXPECT_THAT(slotsOfSixPlays("single"), ElementsAre(1, 0, 0, 0, 0, 0));
  // Each play stops the one before and takes slot 1 again, which is why six plays leave one active
  // channel.
  EXPECT_THAT(slotsOfSixPlays("cutting"), ElementsAre(1, 1, 1, 1, 1, 1));
  EXPECT_EQ(activeChannels(), 1);
}

TEST_F(SoundTables, ADelayedPlayHoldsItsSlotAndCanBeCalledOff) {
  // The result is false during the delay and gets its channel later, on the same object. Meanwhile
  // the slot is taken, so the second play of this noEcho sound is refused.
  const PlayResult result = table.playSound("single", {.delay = 200ms});
  EXPECT_FALSE(result);
  EXPECT_TRUE(table.isSoundPlaying("single"));
  EXPECT_FALSE(table.playSound("single"));
  wait(200ms);
  EXPECT_EQ(result.channel(), kReservedChannels + 1);

  const PlayResult calledOff = table.playSound("beep", {.delay = 200ms});
  table.stopSound("beep");
  EXPECT_FALSE(table.isSoundPlaying("beep"));
  // Waits past the 200 ms of the delay, to show that the play which was called off does not start
  // late.
  wait(300ms);
  EXPECT_FALSE(calledOff);
}

TEST_F(SoundTables, OnlyAPlayThatEndsByItselfReportsIt) {
  table.playSound("single", {.onCompleteFunc = count});
  table.playSound("cutting", {.onCompleteFunc = count});
  services.sounds.stopSound(table.playSound("song", {.onCompleteFunc = count}).channel());
  table.stopSound("single");
  // The fade of 2 s is longer than the sound, so the sound runs out while it fades. That still
  // counts as stopped and must not reach the callback.
  table.stopSound("cutting", 2s);
  const int channel = table.playSound("beep", {.volume = 0.6, .onCompleteFunc = count}).channel();
  // A volume above 1 leaves the channel at 0.6.
  table.setVolume("beep", 1.5);
  EXPECT_EQ(mixer.volume(channel), 0.6);
  table.setVolume("beep", 0.2, 200ms);
  // Halfway through the fade from 0.6 to 0.2 the volume is 0.6 - 0.4 / 2 = 0.4.
  wait(100ms);
  EXPECT_NEAR(mixer.volume(channel), 0.4, 1e-9);
  wait(3s);
  EXPECT_EQ(completions, 1);
  // The channel is back at full volume after the play, so the next sound on it does not inherit
  // 0.2.
  EXPECT_EQ(mixer.volume(channel), 1);
}

TEST_F(SoundTables, TheEndOfAFadingPlayLeavesItsSuccessorAlone) {
  table.playSound("single", {.loops = -1});
  // A fading play gives up its slot at once; otherwise the noEcho sound could not start again in
  // the next line.
  table.stopSound("single", 200ms);
  const int channel = table.playSound("single", {.loops = -1, .volume = 0.5}).channel();
  // The old fade ends after 200 ms, within this wait. Its end must neither stop the new play nor
  // touch its volume of 0.5.
  wait(1s);
  EXPECT_TRUE(table.isSoundPlaying("single"));
  EXPECT_EQ(mixer.volume(channel), 0.5);
  table.stopSound("single");
  EXPECT_EQ(activeChannels(), 0);
}

TEST_F(SoundTables, ASongCanStartAgainWhileItsChannelFadesOut) {
  table.playSound("song", {.loops = -1});
  services.sounds.stopSound(kHomeMusicReserveChannel, 1s);
  wait(500ms);
  EXPECT_TRUE(table.isSoundPlaying("song"));
  EXPECT_EQ(table.playSound("song", {.loops = -1}).channel(), kHomeMusicReserveChannel);
  // The first fade would have ended 500 ms into this wait, so the song still playing proves that
  // the restart cancelled it.
  wait(2s);
  EXPECT_TRUE(table.isSoundPlaying("song"));

  services.sounds.destroySounds();
  EXPECT_EQ(activeChannels(), 0);
  EXPECT_FALSE(services.sounds.isChannelReserved(kHomeMusicReserveChannel));
}

TEST_F(SoundTables, AnIncompleteTableIsSilent) {
  table.playSound("single", {.loops = -1});
  // "late" brings its own directory, where the file exists, while "lost" falls back to
  // "elsewhere/", where nothing was written. With loadSoundsOnly the table stays silent, even for
  // "beep", until completeSoundTable is called.
  table.loadSounds(
      {.dir = "elsewhere/", .soundsInit = {{"late", "beep.wav", "s/"}, {"lost", "beep.wav"}}, .loadSoundsOnly = true});
  EXPECT_FALSE(table.playSound("beep"));
  table.completeSoundTable();
  EXPECT_TRUE(table.playSound("late"));
  EXPECT_FALSE(table.playSound("lost"));
  EXPECT_FALSE(table.playSound("unknown"));
  table.unloadSounds();
  EXPECT_EQ(activeChannels(), 0);
}

TEST_F(SoundTables, SoundsEndWithTheirNodeEvenFromTheirOwnCallback) {
  struct Noisy : Group {
    Noisy(Attach at, Sounds& sounds) : Group(at), soundsTable(sounds, this) {}
    SoundsTable soundsTable;
  };
  auto& node = stage.add<Noisy>(services.sounds);
  node.soundsTable.loadSounds({.dir = "s/", .soundsInit = {{"beep", "beep.wav"}}});
  // Removes the node, and the table inside it, from within a callback of that same table. The
  // second play has the same length but must not report after that, the looping one must stop, and
  // the one delayed by 800 ms must not begin.
  node.soundsTable.playSound("beep", {.onCompleteFunc = [&node] { node.remove(); }});
  node.soundsTable.playSound("beep", {.onCompleteFunc = count});
  node.soundsTable.playSound("beep", {.loops = -1});
  node.soundsTable.playSound("beep", {.loops = -1, .delay = 800ms});
  wait(1s);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(activeChannels(), 0);
}

}  // namespace
}  // namespace bw::test
