#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <deque>

#include "platform/audio/audio_output.h"
#include "platform/audio/media_decoder.h"

namespace bw {
namespace {

class DeviceVoice final : public OutputVoice {
 public:
  DeviceVoice() {
    alGenSources(1, &source_);
    // Left and right go to the speakers as they are, not through a simulated room.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  DeviceVoice(const DeviceVoice&) = delete;
  DeviceVoice& operator=(const DeviceVoice&) = delete;

  ~DeviceVoice() override {
    alDeleteSources(1, &source_);
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
  }

  void queue(const Pcm& pcm) override {
    if (pcm.samples.empty()) return;
    dropHeardBuffers();
    Buffer& buffer = buffers_.emplace_back(Buffer{.seconds = pcm.seconds()});
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(pcm.samples[0])), pcm.rate);
    alSourceQueueBuffers(source_, 1, &buffer.name);
    if (!paused_) play();
  }

  double secondsQueued() override {
    dropHeardBuffers();
    ALfloat heard = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &heard);
    double total = 0;
    for (const Buffer& buffer : buffers_) total += buffer.seconds;
    return buffers_.empty() ? 0 : total - heard;
  }

  void setGain(double gain) override { alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain)); }

  void setPaused(bool paused) override {
    paused_ = paused;
    if (paused) {
      alSourcePause(source_);
    } else {
      dropHeardBuffers();
      if (!buffers_.empty()) play();
    }
  }

 private:
  struct Buffer {
    ALuint name = 0;
    double seconds = 0;
  };

  ALint property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
  }

  void play() const {
    if (property(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
  }

  void dropHeardBuffers() {
    for (ALint heard = property(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
      ALuint name = 0;
      alSourceUnqueueBuffers(source_, 1, &name);
      alDeleteBuffers(1, &name);
      buffers_.pop_front();
    }
    // A source that has run dry would count whatever is queued next as heard.
    if (buffers_.empty()) alSourceRewind(source_);
  }

  ALuint source_ = 0;
  std::deque<Buffer> buffers_;
  bool paused_ = false;
};

class SoundDevice final : public AudioOutput {
 public:
  SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
  }
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  ~SoundDevice() override {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  std::unique_ptr<OutputVoice> newVoice() override { return std::make_unique<DeviceVoice>(); }

  void setPaused(bool paused) override {
    if (paused) {
      alcDevicePauseSOFT(device_);
    } else {
      alcDeviceResumeSOFT(device_);
    }
  }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

// The sound system's own signature for its error reports.
void ignoreSoundSystemMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                              const char* /*format*/, ...) {}

// Without a sound card, the libraries under OpenAL would write a screenful of failed attempts on standard error.
// No device means silence and nothing else, so their reports go nowhere; a log level set by the user still counts.
void quietSoundLibraries() {
  ::setenv("ALSOFT_LOGLEVEL", "0", 0);
  // Loaded here and never unloaded, so the handler holds for the library that OpenAL loads too.
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (void* setHandler = ::dlsym(alsa, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(Handler)>(setHandler)(&ignoreSoundSystemMessage);
  }
}

}  // namespace

std::unique_ptr<AudioOutput> openSoundDevice() {
  quietSoundLibraries();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  // The limiter keeps many loud sounds at once from clipping.
  const std::array<ALCint, 5> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<SoundDevice>(device, context);
}

}  // namespace bw
