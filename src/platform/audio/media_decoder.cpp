/*
 * Opens a sound or film through FFmpeg and turns its packets into 16-bit samples and RGBA
 * pictures. The open call builds the input, and the decoder then picks at most one audio and one
 * video track from it. Each decode() reads one packet and hands it to the track that owns it, and
 * feed() appends whatever frames come out. A single packet and a single frame object are reused
 * throughout, so calls must not overlap. At the end of the input both tracks are drained, and
 * rewind() clears them so that decoding can start again.
 */
#include "platform/audio/media_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <utility>

#include "platform/device/device.h"

namespace bw {
namespace {

constexpr const char* kFormats = "mp3,wav,mov";  // No playlists: those would open further files.
constexpr const char* kNetworkTimeoutMicroseconds = "15000000";
constexpr std::int64_t kMostPixels = std::int64_t{4096} * 4096;
constexpr int kBytesPerPixel = 4;
constexpr std::size_t kScalerOverrunBytes = 64;  // Its vector code may write past the last row.

// FFmpeg's free functions take the address of a pointer and null it. The parameter is a copy,
// which gives them something to clear.
template <class T, void (*Free)(T**)>
struct FreeWith {
  void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Handle = std::unique_ptr<T, FreeWith<T, Free>>;
using Input = Handle<AVFormatContext, avformat_close_input>;

Input openInput(const MediaSource& source) {
  static std::once_flag silenced;
  // The log level belongs to the whole process, so setting it once is enough.
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kFormats, 0);
  av_dict_set(&options, "protocol_whitelist", source.remote ? "http,https,tcp,tls" : "file", 0);
  if (source.remote) {
    av_dict_set(&options, "tls_verify", "1", 0);
    av_dict_set(&options, "rw_timeout", kNetworkTimeoutMicroseconds, 0);
    if (!source.caFile.empty()) av_dict_set(&options, "ca_file", source.caFile.c_str(), 0);
  }

  AVFormatContext* context = avformat_alloc_context();
  // FFmpeg polls this while it blocks, in later reads as well as in the opening, so the flag must
  // outlive the decoder. It is only read here; the cast just fits it to a void pointer.
  context->interrupt_callback = {[](void* flag) { return flag && *static_cast<std::atomic<bool>*>(flag) ? 1 : 0; },
                                 const_cast<std::atomic<bool>*>(source.cancel)};
  // The prefix names the protocol outright, so a colon within a path is not taken for one.
  const std::string url = source.remote ? source.location : "file:" + source.location;
  avformat_open_input(&context, url.c_str(), nullptr, &options);  // Frees and clears the context when it fails.
  // Opening leaves the options that nothing used in the dictionary, which still has to be freed
  // here.
  av_dict_free(&options);

  Input input(context);
  if (input && avformat_find_stream_info(context, nullptr) < 0) input.reset();
  return input;
}

// One stream of a file, with its decoder.
struct Track {
  AVStream* stream = nullptr;
  Handle<AVCodecContext, avcodec_free_context> codec;

  explicit operator bool() const { return codec != nullptr; }
  bool owns(const AVPacket& packet) const { return codec && packet.stream_index == stream->index; }
};

// An empty track means that there is no such stream or that no decoder for it would open. The
// caller can go on with the other track.
Track openTrack(AVFormatContext& input, AVMediaType type) {
  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(&input, type, -1, -1, &decoder, 0);
  if (index < 0) return {};
  Track track{.stream = input.streams[index]};
  track.codec.reset(avcodec_alloc_context3(decoder));
  if (avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar) < 0) return {};
  track.codec->pkt_timebase = track.stream->time_base;
  // Pictures of more than 4096 x 4096 = 16,777,216 pixels are refused, which bounds the memory
  // that one can take.
  track.codec->max_pixels = kMostPixels;
  if (avcodec_open2(track.codec.get(), decoder, nullptr) < 0) return {};
  return track;
}

class FfmpegDecoder final : public MediaDecoder {
 public:
  FfmpegDecoder(Input input, const MediaSource& source)
      : input_(std::move(input)),
        shownWidth_(source.shownWidth),
        shownHeight_(source.shownHeight),
        sound_(openTrack(*input_, AVMEDIA_TYPE_AUDIO)),
        pictures_(source.withPictures ? openTrack(*input_, AVMEDIA_TYPE_VIDEO) : Track{}) {}

  double seconds() const override {
    // FFmpeg counts the duration in millionths of a second, so 2,500,000 gives 2.5. An unknown one
    // is a negative number, which becomes 0.
    return static_cast<double>(std::max<std::int64_t>(input_->duration, 0)) / AV_TIME_BASE;
  }
  bool hasSound() const override { return static_cast<bool>(sound_); }
  bool hasPictures() const override { return static_cast<bool>(pictures_); }
  bool failed() const override { return failed_; }

  bool decode(DecodedMedia& into) override {
    const int result = av_read_frame(input_.get(), packet_.get());
    if (result < 0) {
      // Anything but the end of the file counts as a failure, a cancelled read included. The
      // frames that the decoders still hold are handed over in both cases.
      failed_ = result != AVERROR_EOF;
      if (sound_) feed(sound_, nullptr, into);
      if (pictures_) feed(pictures_, nullptr, into);
      return false;
    }
    if (sound_.owns(*packet_)) feed(sound_, packet_.get(), into);
    if (pictures_.owns(*packet_)) feed(pictures_, packet_.get(), into);
    // The packet holds a reference to its data, which must be dropped before the next read fills
    // it again.
    av_packet_unref(packet_.get());
    return true;
  }

  bool rewind() override {
    // Stream -1 means that the time is in FFmpeg's common unit, not a stream's own. The decoders
    // are flushed afterwards because they may hold frames from before the seek, and because a
    // drained decoder accepts no packets until it is flushed.
    if (av_seek_frame(input_.get(), -1, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    if (sound_) avcodec_flush_buffers(sound_.codec.get());
    if (pictures_) avcodec_flush_buffers(pictures_.codec.get());
    return true;
  }

 private:
  // No packet drains the decoder. A damaged one is skipped.
  void feed(const Track& track, const AVPacket* packet, DecodedMedia& into) {
    avcodec_send_packet(track.codec.get(), packet);
    // One packet may yield several frames or none. The loop ends when the decoder wants more
    // input, has been drained or reports an error.
    while (avcodec_receive_frame(track.codec.get(), frame_.get()) == 0) {
      // Told apart by address, so callers must pass the members themselves and not a copy.
      if (&track == &sound_) {
        appendSound(into.sound);
      } else {
        appendPicture(into.frames);
      }
    }
  }

  void appendSound(Pcm& pcm) {
    // Some files give a channel count without saying which speaker each channel is for. The usual
    // layout for that count is assumed, so that the resampler knows how to mix.
    if (frame_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&frame_->ch_layout, frame_->ch_layout.nb_channels);
    }
    if (rate_ == 0) {
      rate_ = frame_->sample_rate;
      channels_ = std::min(frame_->ch_layout.nb_channels, 2);
    }
    // This frame has no buffer yet. The resampler allocates one, and sets itself up from the two
    // frames when it is first used.
    const Handle<AVFrame, av_frame_free> converted(av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = rate_;
    av_channel_layout_default(&converted->ch_layout, channels_);
    if (swr_convert_frame(resampler_.get(), converted.get(), frame_.get()) < 0) {
      swr_close(resampler_.get());  // The format has changed; the next frame sets it up afresh.
      return;
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    pcm.rate = rate_;
    pcm.channels = channels_;
    // The frame counts samples per channel, so 1024 in stereo append 2048 values.
    pcm.samples.insert(pcm.samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * channels_);
  }

  // A picture larger than it is shown takes memory for nothing, and the film's pictures wait in memory.
  std::pair<int, int> sizeToMake() const {
    const int width = frame_->width;
    const int height = frame_->height;
    if (shownWidth_ <= 0 || shownHeight_ <= 0 || width <= 0 || height <= 0) return {width, height};
    // The larger ratio makes the picture cover the shown area, and the cap of 1 prevents
    // enlarging. A film of 1920 x 1080 shown at 640 x 480 has the ratios 0.333 and 0.444, so it is
    // made 853 x 480.
    const double scale = std::min(1.0, std::max(1.0 * shownWidth_ / width, 1.0 * shownHeight_ / height));
    // Rounding could bring the short side of a very long, thin picture to 0, so each side keeps at
    // least one pixel.
    return {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
  }

  void appendPicture(std::vector<VideoFrame>& frames) {
    const auto [width, height] = sizeToMake();
    // The call either returns the context it is given or frees it and makes another for the new
    // sizes or format. Ownership is therefore let go first and taken back with the result.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), width, height, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) return;

    VideoFrame& picture = frames.emplace_back(VideoFrame{.seconds = dueSeconds(), .width = width, .height = height});
    const std::size_t size = static_cast<std::size_t>(width) * height * kBytesPerPixel;
    picture.rgba.resize(size + kScalerOverrunBytes);
    const std::array<std::uint8_t*, 4> planes{picture.rgba.data()};
    const std::array<int, 4> strides{width * kBytesPerPixel};
    sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, frame_->height, planes.data(), strides.data());
    // Cuts off the spare room again, leaving exactly width x height x 4 bytes.
    picture.rgba.resize(size);
  }

  double dueSeconds() const {
    const auto ticks = [](std::int64_t stamp) { return stamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stamp); };
    const AVStream& stream = *pictures_.stream;
    // A stream need not start at stamp 0, so its start is subtracted. With a time base of 1/1000,
    // a start of 1000 and a stamp of 4000, the picture is due at 3 seconds.
    return (ticks(frame_->best_effort_timestamp) - ticks(stream.start_time)) * av_q2d(stream.time_base);
  }

  // Declared before the tracks, which are opened from it and point at its streams: it must be
  // built first and closed last.
  Input input_;
  int shownWidth_;
  int shownHeight_;
  Track sound_;
  Track pictures_;
  Handle<AVPacket, av_packet_free> packet_{av_packet_alloc()};
  Handle<AVFrame, av_frame_free> frame_{av_frame_alloc()};
  Handle<SwrContext, swr_free> resampler_{swr_alloc()};
  std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler_{nullptr, sws_freeContext};
  int rate_ = 0;  // All sound is given in the format of the first frame.
  int channels_ = 0;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<MediaDecoder> MediaDecoder::open(const MediaSource& source) {
  if (source.remote && !isWebAddress(source.location)) return nullptr;
  Input input = openInput(source);
  if (!input) return nullptr;
  auto decoder = std::make_unique<FfmpegDecoder>(std::move(input), source);
  // A silent film opened without `withPictures` ends here too, since its video track is not even
  // looked for.
  if (!decoder->hasSound() && !decoder->hasPictures()) return nullptr;
  return decoder;
}

}  // namespace bw
