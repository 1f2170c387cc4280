#pragma once

#include <memory>

#include "monsters/elevator_sequences.h"
#include "monsters/elevator_songs.h"
#include "platform/display/sprite.h"

namespace bw {

// Shared by the elevator monsters of a chapter, so that together they do not sing too often.
struct SongClock {
  Ms lastSongTime{-50000};
};

struct SongRequest {
  bool up = false;
  bool forced = false;  // sung however recent the last song, and short
};

// An elevator monster's face: it turns, sings and smiles, and always finds its own way back to rest.
class ElevatorFace : public Sprite {
 public:
  ElevatorFace(Attach at, const SheetPtr& sheet, PlayHooks& scene, std::shared_ptr<SongClock> clock);

  bool isSinging() const { return !song_.empty(); }

  // Neither interrupts a song.
  void sing(SongRequest request);
  void turnFace(Side side);
  // This one does.
  void returnToSimple(std::optional<Ms> delay = {});

 private:
  ElevatorFace(Attach at, const SheetPtr& sheet, std::vector<ElevatorSequence> moves, PlayHooks& scene,
               std::shared_ptr<SongClock> clock);

  const ElevatorSequence& move() const { return moves_[seqIndex_]; }
  void playFaceSequence(std::string_view name);
  void onSequenceBegan();
  void onSequenceEnded();
  void returnToSmile(MouthShape from);
  bool feelsLikeSinging() const;
  void playSong(Song song);

  std::vector<ElevatorSequence> moves_;
  PlayHooks& scene_;
  std::shared_ptr<SongClock> clock_;
  std::size_t seqIndex_ = 0;
  std::optional<Side> dir_;
  std::optional<Ms> stayBeforeSimple_;
  Song song_;  // what is left of it, from the step being sung
};

}  // namespace bw
