/*
 * Encodes sounds and videos into files through FFmpeg, and throws when a step fails. MediaFile
 * owns the container and its encoders, while SoundTrack cuts a sound into blocks and sends them to
 * one track of it. The writers keep one order: add the tracks, write the header, send the frames,
 * then finish, which drains the encoders and writes the trailer. For a video, pictures and sound
 * are sent in turns so that both tracks advance together.
 */
#include "bake/core/encoders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "bake/core/raster.h"
#include "bake/core/workers.h"

namespace bw::bake {
namespace {

constexpr int kBitsPerSecondPerChannel = 80000;
// What an encoder that works in blocks is given of a loop before its start and after its end, in samples: two blocks
// of MP3 and one. Their file says to leave them out, within the 4095 samples that it can name at either end.
constexpr int kLoopLeadIn = 2304;
constexpr int kLoopLeadOut = 1152;
// For encoders that leave frame_size at 0, as PCM does, and so take blocks of any length.
constexpr int kPcmBlockSamples = 4096;
constexpr int kFramesDrawnTogether = 16;
// Fixed, since the encoder's output depends on it.
constexpr int kVideoEncoderThreads = 2;

// FFmpeg's free functions want the address of the pointer, to null it. The deleter gives them the
// address of its own copy.
template <typename T, void (*kFree)(T**)>
struct Freer {
  void operator()(T* object) const { kFree(&object); }
};
using Codec = std::unique_ptr<AVCodecContext, Freer<AVCodecContext, avcodec_free_context>>;
using Frame = std::unique_ptr<AVFrame, Freer<AVFrame, av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, Freer<AVPacket, av_packet_free>>;

// Only negative results are errors. Positive ones, such as the number of rows that sws_scale
// returns, pass.
void check(int result) {
  if (result >= 0) return;
  char message[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, message, sizeof message);
  throw std::runtime_error(std::string("encoding failed: ") + message);
}

Codec newCodec(const char* name) {
  const AVCodec* encoder = avcodec_find_encoder_by_name(name);
  if (!encoder) throw std::runtime_error(std::string("FFmpeg lacks the encoder ") + name);
  return Codec(avcodec_alloc_context3(encoder));
}

// A container file being written: add the tracks, begin, send frames, finish.
class MediaFile {
 public:
  MediaFile(const char* format, const std::string& file) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* context = nullptr;
    check(avformat_alloc_output_context2(&context, nullptr, format, file.c_str()));
    // Owned from here on, so that a throw further down still closes the file and frees the
    // context.
    context_.reset(context);
    context_->flags |= AVFMT_FLAG_BITEXACT;
    check(avio_open(&context_->pb, file.c_str(), AVIO_FLAG_WRITE));
  }

  // The returned index serves for the stream and for codecs_ alike, since both grow by one here.
  int addTrack(Codec codec) {
    codec->flags |= AV_CODEC_FLAG_BITEXACT;
    // Such containers, MP4 among them, keep the encoder's setup data in the file's header. The
    // flag only counts if it is set before the encoder opens.
    if (context_->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(codec.get(), nullptr, nullptr));
    AVStream* stream = avformat_new_stream(context_.get(), nullptr);
    check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
    // Only a request: the muxer may choose another time base when the header is written, which is
    // why send() rescales.
    stream->time_base = codec->time_base;
    codecs_.push_back(std::move(codec));
    return stream->index;
  }

  const AVCodecContext& codec(int track) const { return *codecs_[track]; }
  void setOption(const char* name, const char* value) { check(av_opt_set(context_->priv_data, name, value, 0)); }
  void begin() { check(avformat_write_header(context_.get(), nullptr)); }

  // The decoder is to leave out so many more samples at the start and at the end of the track than the encoder's
  // own delay and padding.
  void skip(int track, int atStart, int atEnd) {
    // Must come after addTrack, which fills codecpar and codecs_, and before the header is
    // written.
    context_->streams[track]->codecpar->initial_padding += atStart;
    extraSkips_.resize(codecs_.size());
    extraSkips_[track] = {atStart, atEnd};
  }

  // A null frame drains the encoder.
  void send(int track, const AVFrame* frame) {
    AVCodecContext* encoder = codecs_[track].get();
    check(avcodec_send_frame(encoder, frame));
    const Packet packet(av_packet_alloc());
    // One frame may give no packet or several. EAGAIN means that the encoder wants more input, and
    // EOF that it is drained.
    for (;;) {
      const int result = avcodec_receive_packet(encoder, packet.get());
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
      check(result);
      addSkips(track, *packet);
      packet->stream_index = track;
      if (encoder->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;  // Or the last frame would last no time.
      // From the encoder's ticks to the stream's: if the muxer chose 1/15360 for a video at 30
      // frames per second, picture 1 moves from time 1 to 512.
      av_packet_rescale_ts(packet.get(), encoder->time_base, context_->streams[track]->time_base);
      check(av_interleaved_write_frame(context_.get(), packet.get()));
    }
  }

  void finish() {
    // Encoders hold frames back, and the trailer must follow their last packets.
    for (int track = 0; track < std::ssize(codecs_); ++track) send(track, nullptr);
    check(av_write_trailer(context_.get()));
    // Closing here reports a failed last write, which the destructor's close would ignore. It also
    // nulls pb, so the destructor finds nothing left to close.
    check(avio_closep(&context_->pb));
  }

 private:
  static void close(AVFormatContext** context) {
    avio_closep(&(*context)->pb);
    avformat_free_context(*context);
  }

  // The encoder marks its delay on its first packet and its padding on its last ones, and the muxer writes the last
  // marks it saw into the file's header.
  void addSkips(int track, AVPacket& packet) const {
    if (track >= std::ssize(extraSkips_)) return;
    const auto [atStart, atEnd] = extraSkips_[track];
    size_t size = 0;
    std::uint8_t* marks = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    // The marks open with two little-endian 32-bit counts: samples to skip at the start, then at
    // the end.
    if (!marks || size < 8) return;
    const auto add = [](std::uint8_t* field, int more) {
      std::uint32_t value = field[0] | field[1] << 8 | field[2] << 16 | static_cast<std::uint32_t>(field[3]) << 24;
      value += static_cast<std::uint32_t>(more);
      for (int i = 0; i < 4; ++i) field[i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    // A count of zero means that the packet is not at that edge, so it stays zero. A start mark of
    // 1105 becomes 3409 with the loop's lead-in of 2304.
    if (marks[0] | marks[1] | marks[2] | marks[3]) add(marks, atStart);
    if (marks[4] | marks[5] | marks[6] | marks[7]) add(marks + 4, atEnd);
  }

  std::unique_ptr<AVFormatContext, Freer<AVFormatContext, close>> context_;
  std::vector<Codec> codecs_;
  std::vector<std::pair<int, int>> extraSkips_;
};

// Refers to the file and the sound without owning them, so both must outlive it. Constructing it
// adds the track and so has to happen before the header is written.
class SoundTrack {
 public:
  SoundTrack(MediaFile& file, const char* encoder, const Sound& sound) : file_(file), sound_(sound) {
    if (sound.samples.empty()) throw std::runtime_error("the sound is empty");
    if (!std::all_of(sound.samples.begin(), sound.samples.end(), [](float value) { return std::isfinite(value); })) {
      throw std::runtime_error("the sound has samples that are not numbers");
    }
    Codec codec = newCodec(encoder);
    codec->sample_fmt = codec->codec_id == AV_CODEC_ID_PCM_S16LE ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = sound.rate;
    codec->time_base = {1, sound.rate};
    codec->bit_rate = kBitsPerSecondPerChannel * sound.channels;
    av_channel_layout_default(&codec->ch_layout, sound.channels);
    track_ = file.addTrack(std::move(codec));
  }

  // Sends whole blocks until `seconds` is covered, so it may run ahead by part of a block. At
  // 44100 Hz with blocks of 1024, a call for 1/30 s needs 1470 samples and sends 2048; the next,
  // for 2/30 s, needs 2940 and adds one block. HUGE_VAL sends all that is left.
  void sendUntil(double seconds) {
    const AVCodecContext& codec = file_.codec(track_);
    const int length = static_cast<int>(sound_.samples.size()) / sound_.channels;
    while (sent_ < length && sent_ < seconds * sound_.rate) {
      const Frame frame(av_frame_alloc());
      frame->nb_samples = std::min(codec.frame_size > 0 ? codec.frame_size : kPcmBlockSamples, length - sent_);
      frame->format = codec.sample_fmt;
      // Counted in samples per channel, which matches the encoder's time base of 1 / rate.
      frame->pts = sent_;
      check(av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout));
      check(av_frame_get_buffer(frame.get(), 0));
      fill(*frame);
      file_.send(track_, frame.get());
      sent_ += frame->nb_samples;
    }
  }

 private:
  void fill(AVFrame& frame) const {
    const int channels = sound_.channels;
    for (int i = 0; i < frame.nb_samples * channels; ++i) {
      // Without the clamp, a sample beyond 1 would not fit in 16 bits.
      const float value = std::clamp(sound_.samples[sent_ * channels + i], -1.0F, 1.0F);
      if (frame.format == AV_SAMPLE_FMT_S16) {
        reinterpret_cast<std::int16_t*>(frame.data[0])[i] = static_cast<std::int16_t>(std::lround(value * INT16_MAX));
      } else {
        // Planar floats have one plane per channel: in stereo, i = 5 is sample 2 of channel 1. The
        // 16-bit format above keeps the channels interleaved, as the source does.
        reinterpret_cast<float*>(frame.data[i % channels])[i / channels] = value;
      }
    }
  }

  MediaFile& file_;
  const Sound& sound_;
  int track_ = 0;
  int sent_ = 0;
};

void writeSound(const Sound& sound, const char* format, const char* encoder, const std::string& path) {
  MediaFile file(format, path);
  SoundTrack track(file, encoder, sound);
  file.begin();
  track.sendUntil(HUGE_VAL);
  file.finish();
}

// A loop in blocks is coded with its end before its start and its start after its end, which the decoder leaves out:
// so its seam is coded as any other moment, not as a start out of silence and an end into it.
Sound wrapped(const Sound& loop, int before, int after) {
  const auto frames = static_cast<std::ptrdiff_t>(loop.samples.size()) / loop.channels;
  Sound around = loop;
  around.samples.clear();
  for (std::ptrdiff_t frame = -before; frame < frames + after; ++frame) {
    // The remainder of a negative number is negative in C++, hence the second step: in a loop of
    // 1000 frames, -2304 gives -304 and then 696. A loop shorter than the lead-in simply goes
    // round several times.
    const std::ptrdiff_t at = ((frame % frames) + frames) % frames;
    for (int channel = 0; channel < loop.channels; ++channel)
      around.samples.push_back(loop.samples[at * loop.channels + channel]);
  }
  return around;
}

void writeLoop(const Sound& sound, const char* format, const char* encoder, const std::string& path) {
  // Has to live until the end of this function, since the track reads its samples from here.
  const Sound around = wrapped(sound, kLoopLeadIn, kLoopLeadOut);
  MediaFile file(format, path);
  SoundTrack track(file, encoder, around);
  file.skip(0, kLoopLeadIn, kLoopLeadOut);
  file.begin();
  track.sendUntil(HUGE_VAL);
  file.finish();
}

Codec videoCodec(const Video& video) {
  Codec codec = newCodec("libx264");
  codec->width = video.canvas.width;
  codec->height = video.canvas.height;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // Names the colour matrix that swscale uses by default in drawFrame, so that players convert
  // back with the same one.
  codec->colorspace = AVCOL_SPC_SMPTE170M;
  // One tick is one picture, so a picture's timestamp is just its index.
  codec->time_base = {1, video.framesPerSecond};
  codec->framerate = {video.framesPerSecond, 1};
  codec->thread_count = kVideoEncoderThreads;
  check(av_opt_set(codec->priv_data, "preset", "veryfast", 0));
  check(av_opt_set(codec->priv_data, "crf", "20", 0));
  return codec;
}

// Runs on several threads at once. Each call makes its own converter and shares only the const
// video, whose draw function must bear being called in parallel.
Frame drawFrame(const Video& video, int index) {
  const double seconds = static_cast<double>(index) / video.framesPerSecond;
  const Raster picture = rasterise(svgDocument(video.canvas, video.draw(seconds)));
  Frame frame(av_frame_alloc());
  frame->width = picture.width;
  frame->height = picture.height;
  frame->format = AV_PIX_FMT_YUV420P;
  frame->pts = index;
  check(av_frame_get_buffer(frame.get(), 0));

  const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter(
      sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGB32, picture.width, picture.height, AV_PIX_FMT_YUV420P,
                     SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr),
      sws_freeContext);
  // RGB32 packs a pixel into four bytes of a single plane; the other three pointers stay null.
  const std::uint8_t* const planes[4] = {reinterpret_cast<const std::uint8_t*>(picture.pixels.data())};
  const int strides[4] = {picture.width * 4};
  check(sws_scale(converter.get(), planes, strides, 0, picture.height, frame->data, frame->linesize));
  return frame;
}

}  // namespace

// Loops need no special path here: PCM codes each sample by itself, so there is no seam to hide.
void writeWav(const Sound& sound, const std::string& file) {
  writeSound(sound, "wav", "pcm_s16le", file);
}

void writeMp3(const Sound& sound, const std::string& file) {
  (sound.loops ? writeLoop : writeSound)(sound, "mp3", "libmp3lame", file);
}

void writeMp4(const Video& video, const std::string& file, Workers& workers) {
  MediaFile movie("mp4", file);
  // Moves the index to the front of the file once it is finished. The muxer needs to know before
  // the header is written.
  movie.setOption("movflags", "+faststart");
  const int pictureTrack = movie.addTrack(videoCodec(video));
  const Sound sound = video.sound ? video.sound() : Sound{};
  std::optional<SoundTrack> soundTrack;
  if (video.sound) soundTrack.emplace(movie, "aac", sound);
  movie.begin();

  const int count = static_cast<int>(std::lround(video.seconds * video.framesPerSecond));
  for (int first = 0; first < count; first += kFramesDrawnTogether) {
    // The last batch may be smaller: 40 pictures are drawn as 16, 16 and 8.
    std::vector<Frame> frames(std::min(kFramesDrawnTogether, count - first));
    // Each task fills only its own slot, so the order in which they end does not matter; the
    // encoder then gets the pictures in rising order.
    workers.forEach(frames.size(), [&](std::size_t i) { frames[i] = drawFrame(video, first + static_cast<int>(i)); });
    for (const Frame& frame : frames) {
      movie.send(pictureTrack, frame.get());
      // Covers the time up to the end of this picture. Sound that outlasts the pictures is
      // therefore cut, to within a block, and shorter sound just ends early.
      if (soundTrack) soundTrack->sendUntil(static_cast<double>(frame->pts + 1) / video.framesPerSecond);
    }
  }
  movie.finish();
}

}  // namespace bw::bake
