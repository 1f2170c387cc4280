#pragma once

#include <mutex>
#include <string>

#include "platform/audio/media_decoder.h"

namespace bw {

// A sound file, read when first needed. Any thread may use it.
class SoundFile {
 public:
  enum class Kind { whole, stream };

  // `path` is the name that the game knows it by, `file` where it lies.
  SoundFile(std::string path, std::string file, Kind kind);

  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }
  bool isStream() const { return kind_ == Kind::stream; }

  // Decodes a whole sound, or measures a stream, unless that is done.
  void prepare();
  // 0 when the file is corrupt.
  double seconds();
  // Empty for a stream.
  const Pcm& pcm();

 private:
  void read();

  std::string path_;
  std::string file_;
  Kind kind_;
  std::once_flag prepared_;
  double seconds_ = 0;
  Pcm pcm_;
};

}  // namespace bw
