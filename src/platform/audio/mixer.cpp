/*
 * Runs plays in numbered channels by the game clock and lets the audible side follow. A new play
 * is put in a channel's slot, and each tick updates its gain, supplies its playback and checks
 * whether its time or its fade-out is over. Stops, fade-outs and natural ends all leave the slot
 * through end(), which also settles the volume and runs the owner's callback. Completed playbacks
 * move to a list of their own, where ticks keep supplying them until the output has caught up.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/audio/sound_library.h"
#include "platform/audio/sound_playback.h"
#include "platform/core/log.h"
#include "platform/device/files.h"

namespace bw {
namespace {

// A value on its way from one level to another, or resting at the second.
struct Ramp {
  double from = 1;
  double to = 1;
  Ms start{};
  Ms time{};

  static Ramp level(double value) { return {.from = value, .to = value}; }
  Ms end() const { return start + time; }
  double at(const Clock& clock) const {
    // Testing the end first lets a ramp of no length give its target without a division by zero.
    // Going from 0.2 to 1 over 400 ms, it gives 0.4 after 100 ms.
    return clock.hasReached(end()) ? to : from + (to - from) * ((clock.now() - start) / time);
  }
};

struct Play {
  Watch owner;
  std::function<void(const SoundEnd&)> onEnd;
  std::optional<Ms> endsAt;  // Nothing for an endless loop.
  Ramp fade;
  bool fadingOut = false;
  std::unique_ptr<SoundPlayback> playback;  // Null without an output.
};

bool isChannel(int channel) {
  return channel >= 1 && channel <= Mixer::kChannelCount;
}

}  // namespace

struct Mixer::Channel {
  Ramp volume;
  std::optional<Play> play;

  // Only for a channel with a play in it. A volume of 0.5 and a fade at 0.4 give 0.2.
  double gain(const Clock& clock) const { return volume.at(clock) * play->fade.at(clock); }
  void applyGain(const Clock& clock) const {
    if (play && play->playback) play->playback->setGain(gain(clock));
  }
};

Mixer::Mixer(const Clock& clock, const Files& files, Log& log, std::shared_ptr<AudioOutput> output)
    : clock_(clock),
      files_(files),
      log_(log),
      output_(std::move(output)),
      library_(std::make_unique<SoundLibrary>()),
      channels_(kChannelCount) {}

Mixer::~Mixer() = default;

SoundHandle Mixer::loadSound(const std::string& path) {
  return load(path, false);
}

SoundHandle Mixer::loadStream(const std::string& path) {
  return load(path, true);
}

SoundHandle Mixer::load(const std::string& path, bool stream) {
  const SoundFile::Kind kind = stream ? SoundFile::Kind::stream : SoundFile::Kind::whole;
  // The kind is part of the key, so one path loaded both ways gives two separate sounds.
  if (SoundHandle shared = library_->find(path, kind)) return shared;
  if (!files_.exists(path, Directory::resource)) {
    log_.missingAsset(path);
    return nullptr;
  }
  return library_->add(path, files_.path(path, Directory::resource), kind);
}

int Mixer::reserveChannels(int count) {
  return reserved_ = std::clamp(count, 0, kChannelCount);
}

Mixer::Channel* Mixer::find(int channel) {
  return isChannel(channel) ? &channels_[channel - 1] : nullptr;
}

bool Mixer::isActive(int channel) const {
  return isChannel(channel) && channels_[channel - 1].play;
}

int Mixer::firstFreeChannel() const {
  // With every channel reserved the loop never runs, and the answer is 0.
  for (int channel = reserved_ + 1; channel <= kChannelCount; ++channel) {
    if (!isActive(channel)) return channel;
  }
  return 0;
}

int Mixer::play(const Owner& owner, const SoundHandle& handle, PlayDef def) {
  // A copy, since the callback of the play that this one cuts may drop the caller's.
  const SoundHandle sound = handle;  // NOLINT(performance-unnecessary-copy-initialization)
  if (!sound) return 0;
  const Ms length = std::chrono::duration<double>(sound->seconds());
  // A corrupt file shows itself by having no length.
  if (length <= 0ms) {
    log_.missingAsset(sound->path());
    return 0;
  }

  Play play{.owner = owner.watch(), .onEnd = std::move(def.onEnd)};
  // When no channel is free this is 0, for which find() gives null, as it does for a number out of
  // range.
  const int number = def.channel != 0 ? def.channel : firstFreeChannel();
  Channel* channel = find(number);
  // Ending the old play runs its callback, which may start another on this same channel. That is
  // why the slot is tested again below.
  if (channel && channel->play && channel->play->fadingOut) end(number, false);
  if (!channel || channel->play) return 0;

  // The first pass comes on top of the repeats: 2 seconds with 2 loops end after 6.
  if (def.loops >= 0) play.endsAt = clock_.now() + length * (def.loops + 1.0);
  play.fade = {.from = 0, .to = 1, .start = clock_.now(), .time = def.fadeIn};
  channel->play = std::move(play);
  if (output_) {
    // The gain is worked out from the slot, so the play must already be in it. A play that fades
    // in thus starts silent, not with a burst at full volume.
    channel->play->playback = std::make_unique<SoundPlayback>(*output_, sound, def.loops, channel->gain(clock_));
  }
  started.emit(sound->path());
  return number;
}

void Mixer::stop(int channel) {
  if (isActive(channel)) end(channel, false);
}

void Mixer::fadeOut(int channel, Ms time) {
  if (!isActive(channel)) return;
  if (time <= 0ms) return stop(channel);
  Play& play = *find(channel)->play;
  // Asking again never puts the end off.
  if (play.fadingOut && play.fade.end() <= clock_.now() + time) return;
  // Starts from wherever a fade-in has got to, so the loudness does not jump.
  play.fade = {.from = play.fade.at(clock_), .to = 0, .start = clock_.now(), .time = time};
  play.fadingOut = true;
}

double Mixer::volume(int channel) const {
  return isChannel(channel) ? channels_[channel - 1].volume.at(clock_) : 0;
}

void Mixer::setVolume(int channel, double volume) {
  fadeTo(channel, volume, 0ms);
}

void Mixer::fadeTo(int channel, double volume, Ms time) {
  Channel* found = find(channel);
  if (!found) return;
  // The old ramp is read before it is replaced, so a fade can take over from another midway. A
  // time of 0 gives the new value at once.
  found->volume = {
      .from = found->volume.at(clock_), .to = std::clamp(volume, 0.0, 1.0), .start = clock_.now(), .time = time};
  found->applyGain(clock_);
}

void Mixer::setPaused(bool paused) {
  paused_ = paused;
  if (output_) output_->setPaused(paused);
}

void Mixer::tick() {
  for (int channel = 1; channel <= kChannelCount; ++channel) {
    // Checked channel by channel, since a callback from an earlier one may have started or stopped
    // plays further on.
    if (isActive(channel)) advance(channel);
  }
  for (const auto& playback : ringingOut_) playback->supply();
  // A tick during a pause drops these at once, without waiting for them to be heard to the end.
  std::erase_if(ringingOut_, [this](const auto& playback) { return paused_ || playback->isOver(); });
}

void Mixer::advance(int channel) {
  const Play& play = *find(channel)->play;
  // Checked before the natural end, and a play that reaches its natural end while fading out still
  // counts as not completed. After end() the reference is dead, so both cases return at once.
  if (play.fadingOut && clock_.hasReached(play.fade.end())) return end(channel, false);
  if (play.endsAt && clock_.hasReached(*play.endsAt)) return end(channel, !play.fadingOut);
  find(channel)->applyGain(clock_);
  if (play.playback) play.playback->supply();
}

void Mixer::end(int channel, bool completed) {
  Channel& ended = *find(channel);
  // Emptied before the callback runs, so that the callback finds the channel free and may play on
  // it.
  Play play = *std::exchange(ended.play, std::nullopt);
  // Halts a running volume fade where it stands; the next play on the channel starts from that
  // level.
  ended.volume = Ramp::level(ended.volume.at(clock_));
  if (completed && play.playback) ringingOut_.push_back(std::move(play.playback));
  // Silences a play that was cut short before its owner hears of it. A completed one has already
  // been moved away.
  play.playback.reset();
  if (play.onEnd && play.owner.isLive()) play.onEnd({.channel = channel, .completed = completed});
}

}  // namespace bw
