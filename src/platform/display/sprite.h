#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/node.h"
#include "platform/display/pictures.h"

namespace bw {

enum class LoopDirection { forward, bounce };

// A named list of a sheet's pictures.
struct Sequence {
  std::string name;
  // Frame indices; repeating one holds the picture.
  std::vector<int> frames;
  // Of one pass, there and back for a bounce. Without it each entry shows for one tick.
  std::optional<Ms> time;
  // 0 loops for ever.
  int loopCount = 0;
  LoopDirection loopDirection = LoopDirection::forward;
  // The sprite's own sheet when null.
  SheetPtr sheet;
};

// `began` stands for the first entry of a run and `loop` for the first of each later pass; `next` for every other.
enum class SpritePhase { began, next, loop, ended };

struct SpriteEvent {
  SpritePhase phase = SpritePhase::began;
  // The place in the sequence, from 1.
  int frame = 1;
};

// Shows pictures of a sheet, still or in sequences, at the size of the untrimmed picture. Game state hangs on its
// events, so it runs while hidden too.
class Sprite : public Drawable {
 public:
  // A still. A name that the sheet lacks is reported and drawn as nothing.
  Sprite(Attach at, SheetPtr sheet, std::string_view frameName);
  // Starts paused on the first picture of the first sequence.
  Sprite(Attach at, SheetPtr sheet, std::vector<Sequence> sequences);

  Listener<void(const SpriteEvent&)> spriteListener;
  // Above 0 the picture ripples, the more the greater this is.
  double waveAmplitude = 0;
  double timeScale = 1;

  // Shows the first picture, paused, and reports nothing of the run it cuts. An unknown name is ignored.
  void setSequence(std::string_view name);
  bool hasSequence(std::string_view name) const;
  // Goes on after a pause, or starts over after the end. `began` is reported after this call has returned.
  void play();
  void play(std::string_view name);
  void pause() { playing_ = false; }
  // Jumps to a place in the sequence, from 1, playing or not.
  void setFrame(int place);

  const std::string& sequence() const { return current().name; }
  int frame() const { return place_; }
  int numFrames() const { return static_cast<int>(current().frames.size()); }
  bool isPlaying() const { return playing_; }

  const ImageSheet& shownSheet() const { return current().sheet ? *current().sheet : *sheet_; }
  // Null while the sprite is blank.
  const SheetFrame* shownFrame() const { return shown_; }
  // Fixes the size, whatever picture shows.
  void setSize(Size size) override;
  void paint(Painter& painter) const override;

 private:
  friend class SpriteAnimator;

  const Sequence& current() const { return sequences_[current_]; }
  int passLength() const;
  void rewind();
  void show(int place);
  void reportBegan();
  void advance();

  SheetPtr sheet_;
  std::vector<Sequence> sequences_;
  size_t current_ = 0;
  const SheetFrame* shown_ = nullptr;
  int place_ = 1;
  // Entries since the start of the run, over all its passes.
  double progress_ = 0;
  long playTick_ = 0;
  bool playing_ = false;
  bool begun_ = false;
  bool ended_ = false;
  bool listed_ = false;
  bool stretched_ = false;
};

// Advances the playing sprites, in the order in which they started.
class SpriteAnimator {
 public:
  void add(Sprite& sprite);
  void tick();
  // Reports `began` for the runs started since the last call.
  void reportStarts();

 private:
  std::vector<Ref<Sprite>> sprites_;
};

}  // namespace bw
