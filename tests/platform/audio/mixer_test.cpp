/*
 * Checks the mixer from two sides. One group looks at channels, callbacks and end times, which
 * have to be the same with a silent device and with none. The other gives the mixer a recording
 * output that keeps the samples and gains of each voice and consumes them in step with the game's
 * ticks. Both share a rig that writes small WAV files to a temporary folder and notes each end
 * with its channel and tick. The last tests open a sound device and the decoder directly.
 */
#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <deque>

#include "platform/audio/audio_output.h"
#include "platform/audio/media_decoder.h"
#include "support/runtime_fixture.h"
#include "support/wav.h"

namespace bw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kRate = 9000;
// At 30 ticks a second this is exactly 300 samples. The division is whole, so another rate should
// stay a multiple of the ticks or the recorded position drifts from the clock.
constexpr std::size_t kSamplesPerTick = kRate / kTicksPerSecond;

// Samples that count up from 0, so that a gap or a repeat shows.
std::vector<std::int16_t> countingSamples(Ms length, int passes = 1) {
  std::vector<std::int16_t> samples;
  while (passes-- > 0) {
    // 500 ms gives 0.5 * 9000 = 4500 samples. The longest sound used, 3 s, counts to 26999, which
    // still fits in 16 bits, so no value comes twice within one pass.
    for (int i = 0; i < length / 1s * kRate; ++i) samples.push_back(static_cast<std::int16_t>(i));
  }
  return samples;
}

// Keeps what each voice was given, and plays it in step with the game clock.
class RecordingOutput : public AudioOutput {
 public:
  struct Track {
    std::vector<std::int16_t> samples;
    std::size_t heard = 0;
    double gain = -1;
    bool open = true;
  };

  std::unique_ptr<OutputVoice> newVoice() override { return std::make_unique<Recorder>(tracks.emplace_back()); }
  void setPaused(bool value) override { paused = value; }
  void playOneTick() {
    for (Track& track : tracks) {
      // The limit keeps `heard` from passing what was queued; otherwise the unsigned subtraction
      // in secondsQueued() would wrap to a huge number.
      if (track.open) track.heard = std::min(track.heard + kSamplesPerTick, track.samples.size());
    }
  }

  // A deque, because each Recorder keeps a reference to its track and adding at the end of a deque
  // leaves those valid. The track outlives its voice, so tests can read it after the end.
  std::deque<Track> tracks;
  bool paused = false;

 private:
  struct Recorder : OutputVoice {
    explicit Recorder(Track& into) : track(into) {}
    ~Recorder() override { track.open = false; }
    void queue(const Pcm& pcm) override {
      track.samples.insert(track.samples.end(), pcm.samples.begin(), pcm.samples.end());
    }
    double secondsQueued() override { return static_cast<double>(track.samples.size() - track.heard) / kRate; }
    void setGain(double gain) override { track.gain = gain; }
    void setPaused(bool /*paused*/) override {}

    Track& track;
  };
};

class MixerRig : public ::testing::Test {
 protected:
  explicit MixerRig(std::shared_ptr<AudioOutput> device)
      : output(std::move(device)), runtime({.folders = folder.folders(), .audioOutput = output}) {
    write("beep.wav", monoWav(countingSamples(500ms), kRate));
    write("song.wav", monoWav(countingSamples(3s), kRate));
    beep = mixer.loadSound("beep.wav");
    song = mixer.loadStream("song.wav");
  }

  void write(const char* name, const std::string& content) {
    ASSERT_TRUE(runtime.files().write(name, Directory::documents, content));
  }
  void wait(Ms time) { runFor(runtime, time); }
  // Notes the end in `ends`.
  int play(const SoundHandle& sound, PlayDef def = {}) {
    // Replaces any onEnd the caller passed; a test that needs its own callback calls mixer.play()
    // directly. The channel is already free when it runs, so a callback may start a new play on
    // it.
    def.onEnd = [this](const SoundEnd& end) {
      EXPECT_FALSE(mixer.isActive(end.channel));
      ends.push_back(concat(end.channel, end.completed ? " completed at " : " stopped at ", runtime.clock().ticks()));
    };
    return mixer.play(runtime.stage(), sound, def);
  }

  // Folder and output stand before the runtime, which is built from both and is destroyed before
  // them.
  TempFolder folder;
  std::shared_ptr<AudioOutput> output;
  Runtime runtime;
  Mixer& mixer = runtime.mixer();
  SoundHandle beep;
  SoundHandle song;
  std::vector<std::string> ends;
};

// What the game can see must not depend on the device.
class Channels : public MixerRig, public ::testing::WithParamInterface<bool> {
 protected:
  static std::shared_ptr<AudioOutput> openSilentDevice() {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    return openSoundDevice();
  }

  Channels() : MixerRig(GetParam() ? openSilentDevice() : nullptr) { EXPECT_EQ(output != nullptr, GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Channels, ::testing::Bool());

TEST_P(Channels, PlaysEndOnTheGameClock) {
  std::vector<std::string> started;
  mixer.started.connect(runtime.stage(), [&](const std::string& path) { started.push_back(path); });
  // 500 ms is 15 ticks. Two extra loops end at 45, the 3 s song at 90, and the endless play runs
  // until it is stopped at 300. The endless one with a fade stops at 30. Channel 6 runs out at 15,
  // before its fade is over, and still counts as stopped.
  play(beep);
  play(beep, {.loops = 2});
  mixer.setVolume(play(song), 0);
  const int endless = play(beep, {.loops = -1});
  mixer.fadeOut(play(beep, {.loops = -1}), 1s);
  mixer.fadeOut(play(beep), 1s);
  // Drops the rig's own handle while its plays run, so they have to keep the sound alive
  // themselves.
  beep.reset();
  wait(10s);
  mixer.stop(endless);
  EXPECT_THAT(ends, ElementsAre("1 completed at 15", "6 stopped at 15", "5 stopped at 30", "2 completed at 45",
                                "3 completed at 90", "4 stopped at 300"));
  EXPECT_THAT(started, ElementsAre("beep.wav", "beep.wav", "song.wav", "beep.wav", "beep.wav", "beep.wav"));
}

TEST_P(Channels, ReservedOnesAreOnlyForPlaysThatNameThem) {
  EXPECT_EQ(mixer.reserveChannels(2), 2);
  for (int channel = 3; channel <= Mixer::kChannelCount; ++channel) EXPECT_EQ(play(beep), channel);
  // 0 means that no channel was given: the free ones are taken, and the two reserved ones are not
  // handed out unasked.
  EXPECT_EQ(play(beep), 0);
  EXPECT_EQ(play(song, {.channel = 33}), 0);
  EXPECT_EQ(play(song, {.channel = 1}), 1);
  EXPECT_EQ(play(song, {.channel = 1}), 0);
  // A channel that is fading out may be taken over, which ends the old play at once. The song is
  // still active after 2 s, so the 1 s fade was not carried over to it.
  mixer.fadeOut(1, 1s);
  EXPECT_EQ(play(song, {.channel = 1}), 1);
  EXPECT_THAT(ends, ElementsAre("1 stopped at 0"));
  wait(2s);
  EXPECT_TRUE(mixer.isActive(1));
}

TEST_P(Channels, ACallbackMayStartTheNextPlayAndEndsWithItsOwner) {
  Node& owner = runtime.stage().add();
  mixer.play(owner, beep, {.onEnd = [&](const SoundEnd& end) { play(beep, {.channel = end.channel}); }});
  // The song would end at 3 s, but its owner goes at 2 s, so this must not be called. The beep
  // started from the other callback belongs to the stage and is independent of the owner.
  mixer.play(owner, song, {.onEnd = [](const SoundEnd&) { ADD_FAILURE(); }});
  wait(2s);
  owner.remove();
  wait(2s);
  EXPECT_THAT(ends, ElementsAre("1 completed at 30"));
}

TEST_P(Channels, MissingAndCorruptFilesAreReportedAndSilent) {
  write("noise.mp3", "not a sound at all");
  write("empty.wav", monoWav({}, kRate));
  EXPECT_EQ(mixer.loadSound("absent.mp3"), nullptr);
  EXPECT_EQ(play(nullptr), 0);
  EXPECT_EQ(play(mixer.loadSound("noise.mp3")), 0);
  // There is nothing to repeat in an empty file, so an endless loop over it must be refused and
  // not started.
  EXPECT_EQ(play(mixer.loadStream("empty.wav"), {.loops = -1}), 0);
  EXPECT_THAT(runtime.log().missingAssets(), ElementsAre("absent.mp3", "noise.mp3", "empty.wav"));
  EXPECT_THAT(ends, IsEmpty());
}

class Heard : public MixerRig {
 protected:
  Heard() : MixerRig(std::make_shared<RecordingOutput>()) {
    runtime.enterFrame.connect(runtime.stage(), [this] { recording.playOneTick(); });
  }

  RecordingOutput& recording = static_cast<RecordingOutput&>(*output);
};

TEST_F(Heard, LoopsAreWholeAndWithoutGapsAndSongsAreReadAsTheyPlay) {
  play(beep, {.loops = 9});
  play(song, {.loops = 1});
  wait(500ms);
  // After half a second only part of the song has been queued, which shows that it is read while
  // it plays and not all at once.
  EXPECT_LT(recording.tracks[1].samples.size(), countingSamples(3s).size());
  wait(5500ms);
  EXPECT_EQ(recording.tracks[0].samples, countingSamples(500ms, 10));
  EXPECT_EQ(recording.tracks[1].samples, countingSamples(3s, 2));
  EXPECT_EQ(recording.tracks[1].heard, recording.tracks[1].samples.size());
  runtime.tick();
  EXPECT_FALSE(recording.tracks[1].open);
}

TEST_F(Heard, FadesMultiplyTheChannelsVolumeAndLeaveItAlone) {
  const int channel = play(song, {.loops = -1, .fadeIn = 1s});
  const double& gain = recording.tracks[0].gain;
  EXPECT_EQ(gain, 0);
  // Halfway through the fade-in, 0.6 is heard as 0.3. fadeTo() does move the volume: halfway from
  // 0.6 to 0.2 is 0.4. Halfway through the fade-out, 0.2 is heard as 0.1, yet the volume remains
  // 0.2 afterwards.
  mixer.setVolume(channel, 0.6);
  wait(500ms);
  EXPECT_NEAR(gain, 0.3, 1e-9);
  mixer.fadeTo(channel, 0.2, 2s);
  wait(1s);
  EXPECT_NEAR(gain, 0.4, 1e-9);
  wait(1s);
  mixer.fadeOut(channel, 1s);
  wait(500ms);
  EXPECT_NEAR(gain, 0.1, 1e-9);
  wait(500ms);
  EXPECT_FALSE(recording.tracks[0].open);
  EXPECT_EQ(mixer.volume(channel), 0.2);
}

TEST_F(Heard, ASoundIsDecodedOnceForAllWhoLoadIt) {
  play(beep);
  // The file no longer holds a sound, so the second load can only work by sharing what was decoded
  // before.
  write("beep.wav", "spoilt since");
  EXPECT_NE(play(mixer.loadSound("beep.wav")), 0);
}

TEST_F(Heard, NothingWhileSuspended) {
  runtime.device().system.emit(SystemEvent::suspend);
  EXPECT_TRUE(recording.paused);
  runtime.device().system.emit(SystemEvent::resume);
  EXPECT_FALSE(recording.paused);
}

TEST(SoundDevice, WithoutACardOpensNothingAndSaysNothing) {
  // In this style the child runs the test program afresh instead of continuing a fork, which
  // matters once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // An empty configuration, which names no card. The child ends without unwinding, so it must not make a folder.
  EXPECT_EXIT(
      {
        ::setenv("ALSOFT_DRIVERS", "alsa", 1);
        ::setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        std::_Exit(openSoundDevice() ? 2 : 0);
      },
      ::testing::ExitedWithCode(0), IsEmpty());
}

TEST(MediaDecoder, ARemoteSourceIsNeverALocalFile) {
  const TempFolder folder;
  const Files files(folder.folders());
  ASSERT_TRUE(files.write("beep.wav", Directory::documents, monoWav(countingSamples(100ms), kRate)));
  const std::string path = files.path("beep.wav", Directory::documents);
  // The same path opens as a local source, so the two refusals below come from the remote flag and
  // not from the file.
  EXPECT_NE(MediaDecoder::open({.location = path}), nullptr);
  EXPECT_EQ(MediaDecoder::open({.location = path, .remote = true}), nullptr);
  EXPECT_EQ(MediaDecoder::open({.location = "file://" + path, .remote = true}), nullptr);
}

}  // namespace
}  // namespace bw::test
