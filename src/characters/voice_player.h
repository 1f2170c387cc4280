#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/common/random_table.h"
#include "foundation/services.h"
#include "foundation/sounds.h"
#include "level/model/reaction_names.h"

namespace bw {

// A character's voice. Its samples are grouped by base, such as "happy", and dealt so that none repeats itself.
class VoicePlayer {
 public:
  // Without a voice it loads and plays nothing.
  VoicePlayer(Services& services, const Owner& owner, std::optional<Voice> voice);

  std::optional<Voice> voice() const { return voice_; }
  // A base without samples plays nothing.
  void play(std::string_view base);
  void stopLastSample() { soundsTable_.stopSound(lastVoiceSoundId_); }

 private:
  void loadVoiceSounds(Voice voice, Random& random);

  std::optional<Voice> voice_;
  SoundsTable soundsTable_;
  std::map<std::string, RandomTable<>, std::less<>> voiceRandomTable_;
  std::string lastVoiceSoundId_;
};

}  // namespace bw
