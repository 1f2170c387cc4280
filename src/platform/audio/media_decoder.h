#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

// A stretch of sound: 16-bit samples, mono or interleaved stereo.
struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;

  double seconds() const { return samples.empty() ? 0 : static_cast<double>(samples.size()) / channels / rate; }
};

// One picture of a film: opaque RGBA, rows from the top, no padding.
struct VideoFrame {
  double seconds = 0;  // When it is due, from the start.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// What has been decoded and not yet used.
struct DecodedMedia {
  Pcm sound;
  std::vector<VideoFrame> frames;
};

struct MediaSource {
  std::string location;  // A file's full path, or an address when `remote`.
  bool remote = false;   // Only http and https are followed, and certificates are verified.
  bool withPictures = false;
  std::string caFile;  // A certificate to trust in place of the system's.
  // When given, pictures are made only as large as it takes to cover this many pixels, keeping their shape, and
  // never larger than the film's own.
  int shownWidth = 0;
  int shownHeight = 0;
  const std::atomic<bool>* cancel = nullptr;  // Set from any thread to make a blocked call fail.
};

// Reads an MP3, WAV or MP4 file piece by piece. Calls block, and belong to one thread at a time.
class MediaDecoder {
 public:
  // Null when the source cannot be read or holds nothing to decode.
  static std::unique_ptr<MediaDecoder> open(const MediaSource& source);

  MediaDecoder() = default;
  MediaDecoder(const MediaDecoder&) = delete;
  MediaDecoder& operator=(const MediaDecoder&) = delete;
  virtual ~MediaDecoder() = default;

  // The length that the file states; 0 when it states none.
  virtual double seconds() const = 0;
  virtual bool hasSound() const = 0;
  virtual bool hasPictures() const = 0;

  // Appends the next piece, which may be empty. False when that was the last.
  virtual bool decode(DecodedMedia& into) = 0;
  // Whether decoding ended on a read error rather than at the end of the file.
  virtual bool failed() const = 0;
  // Back to the start; false when the source cannot do that.
  virtual bool rewind() = 0;
};

}  // namespace bw
