/*
 * Steps sprites through the frames of a sheet and tells a listener how playback goes. play() puts
 * the sprite on the animator's list, tick() reports its start and advances it, and a sprite that
 * has stopped is dropped once the handlers have run. progress_ counts entries from 0 across
 * passes, while place_ is the position in the sequence, from 1.
 */
#include "platform/display/sprite.h"

#include <algorithm>

#include "platform/display/painter.h"
#include "platform/runtime.h"

namespace bw {
namespace {

// Sums of fractions of an entry are inexact.
constexpr double kRounding = 1e-6;

}  // namespace

Sprite::Sprite(Attach at, SheetPtr sheet, std::string_view frameName)
    : Drawable(at, {}), sheet_(std::move(sheet)), sequences_(1) {
  if (const std::optional<int> index = sheet_->getFrameIndex(frameName)) {
    sequences_.front().frames = {*index};
  } else {
    runtime().log().missingAsset(concat(sheet_->name(), ".png: ", frameName));
  }
  show(1);
}

Sprite::Sprite(Attach at, SheetPtr sheet, std::vector<Sequence> sequences)
    : Drawable(at, {}), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
  // show() reads the current sequence, so there has to be one, if need be without frames.
  if (sequences_.empty()) sequences_.emplace_back();
  for (const Sequence& each : sequences_) {
    if (each.frames.empty()) runtime().log().missingAsset(concat(sheet_->name(), ".png: sequence ", each.name));
  }
  show(1);
}

bool Sprite::hasSequence(std::string_view name) const {
  return std::ranges::find(sequences_, name, &Sequence::name) != sequences_.end();
}

void Sprite::setSequence(std::string_view name) {
  const auto found = std::ranges::find(sequences_, name, &Sequence::name);
  if (found == sequences_.end()) return;
  current_ = found - sequences_.begin();
  rewind();
}

void Sprite::rewind() {
  playing_ = begun_ = ended_ = false;
  progress_ = 0;
  show(1);
}

void Sprite::play() {
  if (playing_) return;
  if (ended_) rewind();
  playing_ = true;
  // advance() does nothing in this same tick, so a sprite started by a handler does not lose its
  // first picture at once.
  playTick_ = runtime().clock().ticks();
  runtime().sprites().add(*this);
}

void Sprite::play(std::string_view name) {
  setSequence(name);
  play();
}

void Sprite::setFrame(int place) {
  place = std::clamp(place, 1, std::max(numFrames(), 1));
  if (ended_) rewind();
  progress_ = place - 1;
  show(place);
}

void Sprite::setSize(Size size) {
  // From now on show() keeps this size instead of taking each frame's own.
  stretched_ = true;
  Drawable::setSize(size);
}

void Sprite::paint(Painter& painter) const {
  painter.sprite(*this);
}

int Sprite::passLength() const {
  const int count = numFrames();
  // Four bouncing frames run 1 2 3 4 3 2, six entries. The floor of 1 keeps advance() from
  // dividing by zero when there are fewer than two frames.
  return std::max(current().loopDirection == LoopDirection::bounce ? 2 * count - 2 : count, 1);
}

void Sprite::show(int place) {
  place_ = place;
  shown_ = place <= numFrames() ? shownSheet().frame(current().frames[place - 1]) : nullptr;
  if (shown_ && !stretched_) Drawable::setSize(shown_->sourceSize);
}

void Sprite::reportBegan() {
  if (!playing_ || begun_) return;
  begun_ = true;
  spriteListener.dispatch({SpritePhase::began, place_});
}

void Sprite::advance() {
  if (!playing_ || playTick_ == runtime().clock().ticks()) return;
  const Sequence& running = current();
  const int pass = passLength();
  const bool bounces = running.loopDirection == LoopDirection::bounce && numFrames() > 1;

  const auto before = static_cast<long>(progress_ + kRounding);
  // A set time covers a whole pass; without one a tick is worth one entry. Both are then scaled by
  // timeScale.
  progress_ += timeScale * (running.time ? kTick / std::max<Ms>(*running.time, 1ms) * pass : 1);
  const auto entry = static_cast<long>(progress_ + kRounding);
  if (entry == before) return;

  // A bounce comes to rest on the picture it set out from, one entry after its last pass.
  const long entries = long{running.loopCount} * pass;
  if (running.loopCount > 0 && entry >= entries + (bounces ? 1 : 0)) {
    // Settled before the dispatch, so an ended handler can call play() and start over.
    playing_ = false;
    ended_ = true;
    show(bounces ? 1 : pass);
    return spriteListener.dispatch({SpritePhase::ended, place_});
  }
  const int step = static_cast<int>(entry % pass);
  // Past the last frame a bounce counts back: with four frames, step 4 shows 3 and step 5 shows 2.
  show(step < std::max(numFrames(), 1) ? step + 1 : pass - step + 1);
  // A finite bounce reaches `entries` on its way to rest, which is not another pass.
  const bool isNewPass = entry / pass != before / pass && entry != entries;
  spriteListener.dispatch({isNewPass ? SpritePhase::loop : SpritePhase::next, place_});
}

void SpriteAnimator::add(Sprite& sprite) {
  if (sprite.listed_) return;
  sprite.listed_ = true;
  sprites_.emplace_back(sprite);
}

void SpriteAnimator::tick() {
  // By index: handlers start other sprites.
  for (size_t i = 0; i < sprites_.size(); ++i) {
    if (sprites_[i]) sprites_[i]->reportBegan();
    // Tested again because a handler for the start may have removed the sprite.
    if (sprites_[i]) sprites_[i]->advance();
  }
  std::erase_if(sprites_, [](const Ref<Sprite>& sprite) {
    // Clearing listed_ lets a later play() add the sprite again.
    if (sprite) sprite->listed_ = sprite->playing_;
    return !sprite || !sprite->listed_;
  });
}

void SpriteAnimator::reportStarts() {
  for (size_t i = 0; i < sprites_.size(); ++i) {
    if (sprites_[i]) sprites_[i]->reportBegan();
  }
}

}  // namespace bw
