/*
 * Cuts the pictures of a mouth sheet into named sequences, forward and mostly also reverse, and
 * plays them by name. The sprite's events do the rest: at the start of a sequence the mouth moves
 * to where that sequence belongs, and at its end onEnded tells the owner, who decides between
 * hold, reverse and next face.
 */
#include "characters/mouth.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/common/lists.h"
#include "foundation/common/tweens.h"
#include "platform/runtime.h"

namespace bw {
namespace {

using M = MouthSequence;
// Picture numbers within one expression, or frame indices of the sheet.
using Numbers = std::vector<int>;

constexpr Ms kMoveTime = 60ms;

// Cutting, playing and isReversible all build the name here, so they cannot disagree: sadbig
// becomes "sadbig_reverse".
std::string reverseName(MouthSequence sequence) {
  return concat(toString(sequence), "_reverse");
}

// Counts up or down, both ends included.
Numbers run(int first, int last) {
  Numbers numbers{first};
  while (numbers.back() != last) numbers.push_back(numbers.back() + (first < last ? 1 : -1));
  return numbers;
}

Numbers joined(std::initializer_list<Numbers> pieces) {
  Numbers all;
  for (const Numbers& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

// With a single number this holds one picture: {4} ten times keeps picture 4 up for ten frames.
Numbers repeated(const Numbers& piece, int times) {
  Numbers all;
  while (times-- > 0) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

// Cuts the pictures of a mouth sheet into sequences.
class SequenceCutter {
 public:
  SequenceCutter(const ImageSheet& sheet, const MouthSetup& setup, Log& log)
      : sheet_(sheet), setup_(setup), log_(log) {}

  // Moves the list out, so a cutter is good for one call; the && makes callers use it as a
  // temporary.
  std::vector<Sequence> cut() && {
    add(M::simple, frames(M::smile, {1}));
    for (const auto& [name, expression] : setup_.expressions) addExpression(name, expression);
    addExtras();
    return std::move(sequences_);
  }

 private:
  // A picture missing from the sheet is logged and left out, which makes the sequence shorter
  // instead of failing.
  Numbers frames(MouthSequence base, const Numbers& numbers) const {
    Numbers indices;
    for (const int number : numbers) {
      const std::string name = mouthPicture(setup_.index, base, number);
      if (const std::optional<int> index = sheet_.getFrameIndex(name)) {
        indices.push_back(*index);
      } else {
        log_.console("WARNING: Mouth frame ", name, " does not exist in spritesheet mouth", setup_.index);
      }
    }
    return indices;
  }

  // A count wins over listed ids: 5 stands for pictures 1 to 5. With neither, picture 1 alone
  // keeps the sequence from being empty.
  Numbers listedNumbers(MouthSequence name, const MouthExpression& expression) const {
    if (expression.frames) return run(1, *expression.frames);
    if (!expression.frameIds.empty()) return expression.frameIds;
    log_.console("ERROR: Mouth expression ", toString(name), " does not have frames nor frame_ids");
    return {1};
  }

  Numbers forwardFrames(MouthSequence name, const Numbers& numbers) const {
    if (name == M::relieved) {
      // Ignores the configured numbers. The sigh has 3 + 10 + 3 + 16 + 2 = 34 frames, and four of
      // the smile follow.
      const Numbers sigh = joined({run(1, 3), repeated({4}, 10), run(5, 7), repeated({7}, 16), run(6, 5)});
      return joined({frames(name, sigh), frames(M::smile, run(1, 4))});
    }
    if (name == M::slurp) {
      // The smile opens, stays on picture 7 for 52 frames, counting the ends of both runs, and
      // closes again to picture 1.
      return joined({frames(name, numbers), frames(M::smile, joined({run(1, 7), repeated({7}, 50), run(7, 1)}))});
    }
    return frames(name, numbers);
  }

  void addExpression(MouthSequence name, const MouthExpression& expression) {
    const Numbers numbers = listedNumbers(name, expression);
    add(name, forwardFrames(name, numbers), expression.time, expression.loopCount);
    // Without a reverse sequence isReversible is false, and the sequencer goes straight to the
    // next face.
    if (expression.skipReverse) return;
    const Numbers& listed = expression.reverseFrameIds;
    // Without ids of its own the reverse counts down from the number of configured pictures, 5
    // giving 5 to 1. The smile added to relieved and slurp is not part of it.
    addReverse(name, frames(name, listed.empty() ? run(static_cast<int>(numbers.size()), 1) : listed), expression.time);
  }

  void addExtras() {
    add(M::circleSmall, frames(M::relieved, run(5, 7)));
    addReverse(M::circleSmall, frames(M::tilt, run(3, 1)));

    // The tremble is built on this opening, so each mouth setup has to list sadbig.
    const Numbers opening = listedNumbers(M::sadbig, setup_.expressions.at(M::sadbig));
    // After the opening come 28 trembling frames, then 6 down to 3 and a rest on 3, where the
    // reverse picks up. The afraid one ends on 7 instead, so its reverse starts at 6.
    add(M::sadbigTremble, frames(M::sadbig, joined({opening, repeated({6, 7}, 14), run(6, 3), repeated({3}, 16)})));
    addReverse(M::sadbigTremble, frames(M::sadbig, run(3, 1)));
    add(M::sadbigTrembleAfraid, frames(M::sadbig, joined({opening, repeated({6, 7}, 6), repeated({7}, 8)})));
    addReverse(M::sadbigTrembleAfraid, frames(M::sadbig, run(6, 1)));

    add(M::tinysmile, frames(M::smile, run(1, 4)));
    addReverse(M::tinysmile, frames(M::smile, run(3, 1)));
  }

  void add(MouthSequence name, Numbers indices, std::optional<Ms> time = {}, int loopCount = 1) {
    sequences_.push_back(
        {.name = std::string(toString(name)), .frames = std::move(indices), .time = time, .loopCount = loopCount});
  }

  void addReverse(MouthSequence name, Numbers indices, std::optional<Ms> time = {}) {
    // Nothing is added, so the mouth counts as not reversible for this sequence.
    if (indices.empty()) return log_.console("WARNING: reverse frames for ", toString(name), " are of zero length.");
    sequences_.push_back({.name = reverseName(name), .frames = std::move(indices), .time = time, .loopCount = 1});
  }

  const ImageSheet& sheet_;
  const MouthSetup& setup_;
  Log& log_;
  std::vector<Sequence> sequences_;
};

}  // namespace

Mouth::Mouth(Attach at, const SheetPtr& sheet, const CharacterConfig& config, Log& log)
    : Sprite(at, sheet, SequenceCutter(*sheet, config.mouth, log).cut()), layout_(config.layout.mouth) {
  setPosition({layout_.x, layout_.y});
  setScale(layout_.scale);
  isVisible = !config.mouth.invisible;
  spriteListener.listen([this](const SpriteEvent& event) {
    if (event.phase == SpritePhase::began) moveIntoPlace();
    if (event.phase == SpritePhase::ended && onEnded) onEnded();
  });
}

void Mouth::playForward(MouthSequence sequence) {
  // Both fields are set before play, because the began event uses them to choose the place.
  forward_ = sequence;
  reversing_ = false;
  play(toString(sequence));
}

// Expects isReversible to be true. forward_ stays as it is, since the name of the reverse comes
// from it.
void Mouth::playReverse() {
  reversing_ = true;
  play(reverseName(forward_));
}

bool Mouth::isReversible() const {
  return hasSequence(reverseName(forward_));
}

// The listed ones go without the hold after their forward run; slurp and the trembles carry a
// pause in their own frames.
bool Mouth::holdsPose() const {
  return !existsInTable({M::dizzy, M::slurp, M::simple, M::sadbigTremble, M::sadbigTrembleAfraid, M::scared}, forward_);
}

// A reverse heads for the resting place, a forward run for that of its sequence. The scale jumps
// at once, while the position glides there in 60 ms.
void Mouth::moveIntoPlace() {
  const Placement place = reversing_ ? layout_.resting() : layout_.during(forward_);
  xScale = place.xScale;
  yScale = place.yScale;
  moveXY({.obj = *this, .x = place.x, .y = place.y, .dur = kMoveTime, .transIndex = kMoveTransIndex});
}

}  // namespace bw
