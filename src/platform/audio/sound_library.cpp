/*
 * Shares sounds by path and kind, and queues each new one for a reader thread that prepares them
 * in order. Both the map and the queue hold weak references, so neither keeps a sound alive.
 */
#include "platform/audio/sound_library.h"

namespace bw {

SoundLibrary::SoundLibrary() : reader_([this](const std::stop_token& stop) { readWaitingSounds(stop); }) {}

std::shared_ptr<SoundFile> SoundLibrary::find(const std::string& path, SoundFile::Kind kind) {
  const auto found = sounds_.find({path, kind});
  return found == sounds_.end() ? nullptr : found->second.lock();
}

std::shared_ptr<SoundFile> SoundLibrary::add(const std::string& path, const std::string& file, SoundFile::Kind kind) {
  auto sound = std::make_shared<SoundFile>(path, file, kind);
  sounds_[{path, kind}] = sound;
  const std::lock_guard lock(mutex_);
  waiting_.push_back(sound);
  added_.notify_one();
  return sound;
}

void SoundLibrary::readWaitingSounds(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (added_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const std::shared_ptr<SoundFile> sound = waiting_.front().lock();
    waiting_.pop_front();
    // Decoding runs without the lock, so add() need not wait for it. A sound dropped before its
    // turn is skipped.
    lock.unlock();
    if (sound) sound->prepare();
    lock.lock();
  }
}

}  // namespace bw
