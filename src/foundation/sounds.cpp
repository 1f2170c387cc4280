/*
 * Plays sounds by id on the mixer's channels and tracks each play until the mixer reports its end.
 * Loading creates records, and completing the table gives them slots; before that no id is found.
 * A play takes a slot, perhaps waits there for its delay, then gets a channel, and the end
 * callback frees the slot. Stopping only marks the slot and silences the channel, so a fading
 * sound keeps its slot until that callback. Stop orders for reserved channels are kept apart, in
 * the manager that all tables share.
 */
#include "foundation/sounds.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/motion/timers.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr int kSlotsOfASound = 5;

bool isVolume(double volume) {
  return volume >= 0 && volume <= 1;
}

void silence(Mixer& mixer, int channel, Ms fadeOut) {
  if (fadeOut > 0ms) {
    mixer.fadeOut(channel, fadeOut);
  } else {
    mixer.stop(channel);
  }
}

}  // namespace

// Sized by what the mixer returns, not by the number asked for. Every earlier stop order is
// forgotten.
void Sounds::initSounds(int reserveChannels) {
  stopOrdered_.assign(runtime_.mixer().reserveChannels(reserveChannels), false);
}

bool Sounds::isChannelReserved(int channel) const {
  return channel >= 1 && channel <= std::ssize(stopOrdered_);
}

void Sounds::stopSound(int channel, Ms fadeOut) {
  setStopOrdered(channel, true);
  silence(runtime_.mixer(), channel, fadeOut);
}

void Sounds::destroySounds() {
  for (int channel = 1; channel <= Mixer::kChannelCount; ++channel) stopSound(channel);
  initSounds(0);
}

bool Sounds::isStopOrdered(int channel) const {
  return isChannelReserved(channel) && stopOrdered_[channel - 1];
}

// Other channels are ignored, so finish can pass a reservedChannel of 0.
void Sounds::setStopOrdered(int channel, bool ordered) {
  if (isChannelReserved(channel)) stopOrdered_[channel - 1] = ordered;
}

// The place of one play of a sound.
struct SoundsTable::Slot {
  // 0 while no play runs here.
  int channel = 0;
  // Tells the running play from an earlier one that is still fading out.
  const Play* play = nullptr;
  // Set while the channel may still be fading; the slot stays taken until finish clears it.
  bool stopOrdered = false;
  TimerSlot delayTimer;

  bool isSounding() const { return channel > 0 && !stopOrdered; }
};

// Shared with each play, so it outlives unloadSounds for as long as a callback still needs it.
struct SoundsTable::Record {
  SoundInit init;
  SoundHandle sound;
  // Empty until the record is completed.
  std::vector<Slot> slots;
  // 0 if the sound asked for no channel, or for one that was not reserved when the table was
  // completed.
  int reservedChannel = 0;
};

struct SoundsTable::Play {
  std::shared_ptr<Record> record;
  int slot;
  PlayOptions options;
  std::shared_ptr<PlayResult::Place> place;
};

// Without an owner the table watches itself. This needs self_ to be declared before owner_, since
// members are initialised in that order.
SoundsTable::SoundsTable(Sounds& sounds, const Owner* owner)
    : sounds_(sounds), owner_((owner ? *owner : self_).watch()) {}

SoundsTable::~SoundsTable() {
  unloadSounds();
}

void SoundsTable::loadSounds(const LoadSounds& request) {
  if (request.soundsInit.empty()) sounds_.runtime_.log().console("WARNING: In sounds/loadSounds, soundsInit is nil.");

  Mixer& mixer = sounds_.runtime_.mixer();
  const std::size_t firstNew = records_.size();
  for (const SoundInit& init : request.soundsInit) {
    // The folder and the name are joined as they are, so a folder has to end with its own
    // separator.
    const std::string path = (init.dir.empty() ? request.dir : init.dir) + init.fileName;
    SoundHandle sound = init.isStream ? mixer.loadStream(path) : mixer.loadSound(path);
    records_.push_back(std::make_shared<Record>(Record{.init = init, .sound = std::move(sound)}));
  }
  isIncomplete_ = true;
  if (!request.loadSoundsOnly) completeFrom(firstNew);
}

void SoundsTable::completeSoundTable() {
  if (isIncomplete_) completeFrom(0);
}

void SoundsTable::completeFrom(std::size_t first) {
  for (std::size_t i = first; i < records_.size(); ++i) {
    Record& record = *records_[i];
    const int wanted = record.init.reserveChannel;
    // A record that was complete already keeps its slots, or its running plays could never be stopped.
    record.slots.resize(record.init.noEcho || wanted > 0 ? 1 : kSlotsOfASound);
    // A sound whose wanted channel is not reserved still plays, on channel 0's terms, but keeps
    // its single slot.
    record.reservedChannel = sounds_.isChannelReserved(wanted) ? wanted : 0;
  }
  isIncomplete_ = false;
}

void SoundsTable::unloadSounds() {
  for (const auto& record : records_) stop(*record, {});
  records_.clear();
}

// Stops earlier plays first if asked, then claims a slot. The result shares its place with the
// play, so the caller's copy fills in when a delayed play starts.
PlayResult SoundsTable::playSound(std::string_view id, PlayOptions options) {
  const std::shared_ptr<Record> record = find(id);
  if (!record || !record->sound || !owner_.isLive()) return {};
  if (options.stopCurrent.value_or(record->init.stopCurrent)) stop(*record, {});
  const std::optional<int> slot = chooseSlot(*record);
  if (!slot) return {};

  PlayResult result;
  result.place_ = std::make_shared<PlayResult::Place>();
  const auto play = std::make_shared<Play>(Play{record, *slot, std::move(options), result.place_});
  if (play->options.delay) {
    // The pending timer is what marks the slot as taken, as its channel is still 0.
    record->slots[*slot].delayTimer = sounds_.runtime_.timers().after(self_, *play->options.delay, [this, play] {
      if (owner_.isLive()) start(play);
    });
  } else {
    start(play);
  }
  return result;
}

void SoundsTable::stopSound(std::string_view id, Ms fadeOut) {
  if (const auto record = find(id)) stop(*record, fadeOut);
}

void SoundsTable::stopAllSounds() {
  if (isIncomplete_) return;
  for (const auto& record : records_) stop(*record, {});
}

bool SoundsTable::isSoundPlaying(std::string_view id) const {
  const auto record = find(id);
  return record && std::ranges::any_of(record->slots, [](const Slot& slot) {
           return slot.isSounding() || slot.delayTimer.isPending();
         });
}

void SoundsTable::setVolume(std::string_view id, double volume, Ms fadeTime) {
  const auto record = find(id);
  if (!record || !isVolume(volume)) return;
  Mixer& mixer = sounds_.runtime_.mixer();
  for (const Slot& slot : record->slots) {
    // Waiting plays are passed over and later start with the volume from their own options.
    if (slot.isSounding() && mixer.volume(slot.channel) != volume) mixer.fadeTo(slot.channel, volume, fadeTime);
  }
}

std::shared_ptr<SoundsTable::Record> SoundsTable::find(std::string_view id) const {
  if (isIncomplete_) return nullptr;
  const auto found = std::ranges::find_if(records_, [id](const auto& record) { return record->init.id == id; });
  return found == records_.end() ? nullptr : *found;
}

// Takes the first slot with neither a channel nor a waiting play. With all five taken there is
// none, even if some are fading; only a single slot can be taken over.
std::optional<int> SoundsTable::chooseSlot(const Record& record) const {
  for (int index = 0; index < std::ssize(record.slots); ++index) {
    const Slot& slot = record.slots[index];
    if (slot.channel == 0 && !slot.delayTimer.isPending()) return index;
  }
  if (record.slots.size() != 1) return std::nullopt;

  // A single sound need not wait for its last play to fade out.
  const Slot& only = record.slots.front();
  // The stop may have come through this table or through Sounds::stopSound, which knows only the
  // channel, so both marks are checked.
  if ((only.stopOrdered && !only.delayTimer.isPending()) || sounds_.isStopOrdered(only.channel)) return 0;
  return std::nullopt;
}

void SoundsTable::start(const std::shared_ptr<Play>& play) {
  Mixer& mixer = sounds_.runtime_.mixer();
  Record& record = *play->record;
  const PlayOptions& options = play->options;
  const int channel =
      mixer.play(self_, record.sound,
                 {.channel = record.reservedChannel,
                  .loops = options.loops,
                  .fadeIn = options.fadeIn,
                  .onEnd = [this, play](const SoundEnd& end) { finish(*play, end.channel, end.completed); }});
  Slot& slot = record.slots[play->slot];
  // The slot stops counting as waiting even if the mixer gives no channel, and so is free again.
  slot.delayTimer.cancel();
  if (channel == 0) return;

  mixer.setVolume(channel, isVolume(options.volume) ? options.volume : 1);
  slot.channel = channel;
  // From here an older play still fading out in this slot no longer matches, and its finish leaves
  // the new one alone.
  slot.play = play.get();
  slot.stopOrdered = false;
  *play->place = {.channel = channel, .index = play->slot + 1};
}

void SoundsTable::finish(const Play& play, int channel, bool completed) {
  // Undoes this play's volume, so the channel does not pass it on to its next sound.
  sounds_.runtime_.mixer().setVolume(channel, 1);
  sounds_.setStopOrdered(play.record->reservedChannel, false);

  // The callback may destroy this table or start a newer play in the slot; `play` keeps the record alive.
  Slot& slot = play.record->slots[play.slot];
  const bool endedByItself = completed && slot.play == &play && !slot.stopOrdered;
  // Runs before the slot is released. If it replays a stopCurrent sound with one slot, stop marks
  // the slot, the new play takes it over, and the check below then leaves that play in place. No
  // table member is used after this call.
  if (endedByItself && owner_.isLive() && play.options.onCompleteFunc) play.options.onCompleteFunc();
  if (slot.play != &play) return;
  slot.channel = 0;
  slot.play = nullptr;
  slot.stopOrdered = false;
}

void SoundsTable::stop(Record& record, Ms fadeOut) {
  for (Slot& slot : record.slots) {
    slot.delayTimer.cancel();
    if (slot.channel == 0) continue;
    // Marked before the mixer is told, so that finish never takes this for a natural end. The
    // channel number stays until finish clears it.
    slot.stopOrdered = true;
    silence(sounds_.runtime_.mixer(), slot.channel, fadeOut);
  }
}

}  // namespace bw
