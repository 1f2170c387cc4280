/*
 * Plays an elevator monster's face as a chain of named moves in which the end of one decides the
 * next. playFaceSequence() drops the current song and any pending timer before it starts a move;
 * when the move begins the face is shifted, turned and given its sound, and when it ends either
 * the next step of the song follows or the face goes back to rest. sing() and turnFace() refuse to
 * start during a song. Faces that hold the same SongClock share the time of the last song, which
 * makes another one soon after it unlikely.
 */
#include "monsters/elevator_face.h"

#include <algorithm>
#include <utility>

#include "foundation/common/tweens.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr std::string_view kResting = "simple";

std::vector<Sequence> spriteSequences(const std::vector<ElevatorSequence>& moves) {
  std::vector<Sequence> sequences;
  sequences.reserve(moves.size());
  for (const ElevatorSequence& move : moves) {
    // One loop each, because the song and the way back to rest both go on from the end of a move.
    sequences.push_back({.name = move.name, .frames = move.frames, .loopCount = 1});
  }
  return sequences;
}

std::string_view smileAfter(MouthShape vowel) {
  switch (vowel) {
    case MouthShape::hi: return "hi_to_smile";
    case MouthShape::oh: return "oh_to_smile";
    case MouthShape::eye: return "eye_to_smile";
    case MouthShape::ah: return "ah_to_smile";
    case MouthShape::hey: break;
  }
  return "simple_to_smile";
}

}  // namespace

ElevatorFace::ElevatorFace(Attach at, const SheetPtr& sheet, PlayHooks& scene, std::shared_ptr<SongClock> clock)
    : ElevatorFace(at, sheet, elevatorSequences(*sheet), scene, std::move(clock)) {}

// The Sprite base is initialised before the members, so spriteSequences() reads the list before
// moves_ takes it over.
ElevatorFace::ElevatorFace(Attach at, const SheetPtr& sheet, std::vector<ElevatorSequence> moves, PlayHooks& scene,
                           std::shared_ptr<SongClock> clock)
    : Sprite(at, sheet, spriteSequences(moves)), moves_(std::move(moves)), scene_(scene), clock_(std::move(clock)) {
  anchorY = 0;
  spriteListener.listen([this](const SpriteEvent& event) {
    if (event.phase == SpritePhase::began) onSequenceBegan();
    if (event.phase == SpritePhase::ended) onSequenceEnded();
  });
}

// Whatever was under way or pending is dropped.
void ElevatorFace::playFaceSequence(std::string_view name) {
  song_.clear();
  stayBeforeSimple_.reset();
  myTimer.cancel();
  const auto found = std::ranges::find(moves_, name, &ElevatorSequence::name);
  // A name that is not in the list falls back to the first move.
  seqIndex_ = found == moves_.end() ? 0 : found - moves_.begin();
  play(move().name);
}

void ElevatorFace::onSequenceBegan() {
  moveXY({.obj = *this, .y = move().offY, .dur = 100ms, .transIndex = kMoveTransIndex});
  dir_ = move().dir;
  xScale = dir_ == Side::left ? -1 : 1;
  if (const std::optional<MouthShape> vowel = move().vowel) {
    scene_.playElevMonsterSound(*vowel, isSinging() ? song_.front().note : std::nullopt);
  }
}

void ElevatorFace::onSequenceEnded() {
  // The front of song_ is the step that has just ended, so its stay is the pause before the next
  // one. The remaining steps are copied into a new song, which lets playFaceSequence() clear song_
  // on the way.
  if (song_.size() > 1) {
    const Ms stay = song_.front().stay;
    const auto singOn = [this] { playSong({song_.begin() + 1, song_.end()}); };
    if (stay == 0ms) return singOn();
    myTimer = after(stay, singOn);
    return;
  }
  // Reached after the last step, which is still in song_, so the silence is counted from the end
  // of the song and not from its start.
  if (isSinging()) clock_->lastSongTime = runtime().now();
  if (const std::optional<MouthShape> vowel = move().vowel) {
    returnToSmile(*vowel);
  } else {
    returnToSimple(stayBeforeSimple_);
  }
}

void ElevatorFace::returnToSmile(MouthShape from) {
  playFaceSequence(smileAfter(from));
  // Set after the call, because playFaceSequence() resets it. It is used when the smile ends, as
  // the delay before the face returns to rest.
  stayBeforeSimple_ = Ms(runtime().random().between(700, 1500));
}

void ElevatorFace::returnToSimple(std::optional<Ms> delay) {
  const std::string_view target = move().endsSmiling ? "smile_to_simple" : kResting;
  // Stops the chain: without this the end of the resting move would start it again.
  if (move().name == target) return;
  if (!delay) return playFaceSequence(target);
  myTimer = after(*delay, [this, target] { playFaceSequence(target); });
}

void ElevatorFace::turnFace(Side side) {
  if (dir_ == side || isSinging()) return;
  myTimer = after(Ms(runtime().random().between(1, 400)), [this, side] {
    // 4 to 7 out of 1 to 7 smile, so four turns in seven.
    const bool smiles = runtime().random().between(1, 7) > 3;
    playFaceSequence(std::string(smiles ? "turn_smile_" : "turn_simple_") + (side == Side::left ? "left" : "right"));
  });
}

bool ElevatorFace::feelsLikeSinging() const {
  const Ms silence = runtime().now() - clock_->lastSongTime;
  // After more than 9 seconds of silence the answer is yes; after more than 3 it is one chance in
  // four, and sooner one in twelve. A new clock starts at -50 seconds, so the first song does not
  // have to wait.
  return silence > 9000ms || runtime().random().oneIn(silence > 3000ms ? 4 : 12);
}

void ElevatorFace::sing(SongRequest request) {
  if (isSinging() || !(request.forced || feelsLikeSinging())) return;
  Random& random = runtime().random();
  const bool isShort = request.forced || random.oneIn(3);
  Song song = isShort ? shortSong(random, request.up) : longSong(random, request.up);
  if (random.oneIn(5)) {
    for (SongStep& step : song) step.note.reset();
  }
  playSong(std::move(song));
}

void ElevatorFace::playSong(Song song) {
  // A lone step uses the "_long" variant. The last step of a longer song does too, since
  // onSequenceEnded() passes on just what remains. The song is stored after the call because
  // playFaceSequence() clears song_.
  playFaceSequence(std::string(song.front().sequence) + (song.size() == 1 ? "_long" : ""));
  song_ = std::move(song);
}

}  // namespace bw
