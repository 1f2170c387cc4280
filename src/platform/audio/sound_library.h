#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <thread>
#include <utility>

#include "platform/audio/sound_file.h"

namespace bw {

// Shares each sound among all who hold it, and reads new ones on a thread of its own, so that a scene which loads
// hundreds opens without waiting and a tick that first plays one need not decode it. That holds without a sound
// device too, where the length is still wanted. A sound that is played before its turn is read on the spot: the thread
// changes when the work is done, never its result.
class SoundLibrary {
 public:
  SoundLibrary();

  // Null unless somebody holds it.
  std::shared_ptr<SoundFile> find(const std::string& path, SoundFile::Kind kind);
  std::shared_ptr<SoundFile> add(const std::string& path, const std::string& file, SoundFile::Kind kind);

 private:
  void readWaitingSounds(const std::stop_token& stop);

  std::map<std::pair<std::string, SoundFile::Kind>, std::weak_ptr<SoundFile>> sounds_;
  std::mutex mutex_;  // Guards waiting_.
  std::deque<std::weak_ptr<SoundFile>> waiting_;
  std::condition_variable_any added_;
  std::jthread reader_;  // Last, so that it ends before the rest goes.
};

}  // namespace bw
