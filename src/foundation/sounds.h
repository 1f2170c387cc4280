#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/owner.h"
#include "platform/core/time.h"

namespace bw {

class Runtime;

inline constexpr int kReservedChannels = 2;
inline constexpr int kHomeMusicReserveChannel = 1;
inline constexpr int kGameMusicReserveChannel = 2;

// The sound manager: what concerns the channels themselves. Sounds are loaded and played through a SoundsTable.
class Sounds {
 public:
  explicit Sounds(Runtime& runtime) : runtime_(runtime) {}

  // Only tables completed after this honour `reserveChannel`.
  void initSounds(int reserveChannels);
  bool isChannelReserved(int channel) const;
  // The sound on the channel counts as playing until it has faded out.
  void stopSound(int channel, Ms fadeOut = {});
  // Silences every channel and gives up the reservation.
  void destroySounds();

 private:
  friend class SoundsTable;
  bool isStopOrdered(int channel) const;
  void setStopOrdered(int channel, bool ordered);

  Runtime& runtime_;
  // One for each reserved channel, from channel 1.
  std::vector<bool> stopOrdered_;
};

// One sound to load.
struct SoundInit {
  std::string id;
  std::string fileName;
  // Overrides the folder of the call.
  std::string dir;
  // Read while it plays, as songs are.
  bool isStream = false;
  int reserveChannel = 0;
  // One play at a time instead of five.
  bool noEcho = false;
  // Each play cuts the earlier ones.
  bool stopCurrent = false;
};

struct LoadSounds {
  std::string dir;
  std::vector<SoundInit> soundsInit;
  // Leaves the whole table silent until completeSoundTable.
  bool loadSoundsOnly = false;
};

struct PlayOptions {
  // Repeats after the first pass; -1 repeats until stopped.
  int loops = 0;
  Ms fadeIn{};
  std::optional<Ms> delay;
  // A value outside 0 to 1 counts as 1.
  double volume = 1;
  // Overrides the sound's own setting.
  std::optional<bool> stopCurrent;
  // Only for a play that ends by itself.
  std::function<void()> onCompleteFunc;
};

// Where a play runs. It is empty when nothing started, and for a delayed play until that starts.
class PlayResult {
 public:
  int channel() const { return place_ ? place_->channel : 0; }
  // The sound's slot, from 1.
  int index() const { return place_ ? place_->index : 0; }
  explicit operator bool() const { return channel() > 0; }

 private:
  friend class SoundsTable;
  struct Place {
    int channel = 0;
    int index = 0;
  };

  std::shared_ptr<Place> place_;
};

// The sounds of one owner, played by id and stopped when the table goes. An unknown id is ignored, and so is
// everything while the table is incomplete.
class SoundsTable {
 public:
  // Once `owner` has been removed, no delayed play starts and no callback runs.
  explicit SoundsTable(Sounds& sounds, const Owner* owner = nullptr);
  ~SoundsTable();

  void loadSounds(const LoadSounds& request);
  void completeSoundTable();
  void unloadSounds();
  bool isEmpty() const { return records_.empty(); }

  // A play for which the sound has no free slot is dropped.
  PlayResult playSound(std::string_view id, PlayOptions options = {});
  // Also cancels the plays that wait for their delay.
  void stopSound(std::string_view id, Ms fadeOut = {});
  void stopAllSounds();
  // True also for a play that waits for its delay, and false for one that stopSound is fading out.
  bool isSoundPlaying(std::string_view id) const;
  // Acts on the running plays. A volume outside 0 to 1 is ignored.
  void setVolume(std::string_view id, double volume, Ms fadeTime = {});

 private:
  struct Slot;
  struct Record;
  struct Play;

  void completeFrom(std::size_t first);
  std::shared_ptr<Record> find(std::string_view id) const;
  std::optional<int> chooseSlot(const Record& record) const;
  void start(const std::shared_ptr<Play>& play);
  void finish(const Play& play, int channel, bool completed);
  void stop(Record& record, Ms fadeOut);

  Sounds& sounds_;
  Owner self_;
  Watch owner_;
  std::vector<std::shared_ptr<Record>> records_;
  bool isIncomplete_ = false;
};

}  // namespace bw
