// Decodes the baked videos as the game plays them and checks their length, size, pictures and sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/media_decoder.h"

namespace bw::bake {
namespace {

struct Film {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> sound;
  std::vector<VideoFrame> frames;

  double soundSeconds() const { return rate == 0 ? 0 : static_cast<double>(sound.size()) / channels / rate; }
  double seconds() const { return frames.size() < 2 ? 0 : frames.back().seconds + frames[1].seconds; }
};

Film decode(const std::string& path) {
  Film film;
  const auto decoder = MediaDecoder::open({.location = std::string(BAKED_ASSETS) + "/" + path, .withPictures = true});
  if (!decoder) return film;
  DecodedMedia media;
  while (decoder->decode(media)) {
    for (VideoFrame& frame : media.frames) film.frames.push_back(std::move(frame));
    media.frames.clear();
  }
  film.rate = media.sound.rate;
  film.channels = std::max(media.sound.channels, 1);
  film.sound = std::move(media.sound.samples);
  return film;
}

// The mean of each colour over a frame, from 0 to 255.
std::array<double, 3> meanColour(const VideoFrame& frame) {
  std::array<double, 3> sum{};
  for (size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) sum[c] += frame.rgba[i + c];
  }
  const size_t pixels = frame.rgba.size() / 4;
  for (double& value : sum) value /= static_cast<double>(pixels);
  return sum;
}

// How far two frames of one size lie apart, as the mean difference of their colours from 0 to 255.
double difference(const VideoFrame& a, const VideoFrame& b) {
  double sum = 0;
  for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i) {
    if (i % 4 != 3) sum += std::abs(int{a.rgba[i]} - int{b.rgba[i]});
  }
  return sum / (0.75 * static_cast<double>(a.rgba.size()));
}

struct Splash {
  std::string file;
  int width;
  int height;
};

// So that the tests' names say which film they play, not the bytes of the record.
void PrintTo(const Splash& splash, std::ostream* out) {
  *out << splash.file << ' ' << splash.width << 'x' << splash.height;
}

class SplashFilm : public testing::TestWithParam<Splash> {};

// About three seconds of the logo coming to life, beginning and ending as white as the screen around it, with a
// sting that is heard from the start, without clipping.
TEST_P(SplashFilm, AnimatesTheLogoFromWhiteToWhiteWithASting) {
  const Film film = decode("misc/navSplash/" + GetParam().file);
  ASSERT_GT(film.frames.size(), 30U) << "missing or unreadable";
  EXPECT_EQ(film.frames.front().width, GetParam().width);
  EXPECT_EQ(film.frames.front().height, GetParam().height);
  EXPECT_NEAR(film.seconds(), 3, 0.5);

  for (const VideoFrame* white : {&film.frames.front(), &film.frames.back()}) {
    for (const double value : meanColour(*white)) EXPECT_GT(value, 245);
  }
  // The logo grows in, and the stars fly out after it.
  const size_t quarter = film.frames.size() / 4;
  EXPECT_GT(difference(film.frames[2 * quarter], film.frames.front()), 10) << "nothing to see in the middle";
  EXPECT_GT(difference(film.frames[quarter], film.frames[2 * quarter]), 2) << "stands still";

  ASSERT_GT(film.rate, 0) << "no sting";
  EXPECT_NEAR(film.soundSeconds(), film.seconds(), 0.2);
  const auto peak = std::ranges::max(film.sound, {}, [](std::int16_t s) { return std::abs(int{s}); });
  EXPECT_LT(std::abs(int{peak}), 29205) << "peaks at or above -1 dBFS";
  EXPECT_GT(std::abs(int{peak}), 3000) << "the sting is hardly heard";
}

INSTANTIATE_TEST_SUITE_P(Baked, SplashFilm,
                         testing::Values(Splash{"splash.mp4", 1920, 1080}, Splash{"splash_640x480.mp4", 640, 480}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           std::ranges::replace(name, '.', '_');
                           return name;
                         });

// The loading video shows a little world moving on the black of the loading screen.
TEST(LoadingFilm, MovesOnBlack) {
  const Film film = decode("navigation/myImages/navLoading/loading.mp4");
  ASSERT_GT(film.frames.size(), 10U) << "missing or unreadable";
  EXPECT_EQ(film.frames.front().width, 640);
  EXPECT_EQ(film.frames.front().height, 480);
  EXPECT_GE(film.seconds(), 1);
  const VideoFrame& first = film.frames.front();
  // Its corners are the black of the loading screen.
  for (const size_t at : {size_t{0}, size_t{639}, size_t{479 * 640}, size_t{479 * 640 + 639}}) {
    for (size_t c = 0; c < 3; ++c) EXPECT_LT(first.rgba[4 * at + c], 16);
  }
  EXPECT_GT(difference(first, film.frames[film.frames.size() / 2]), 0.3) << "stands still";
}

}  // namespace
}  // namespace bw::bake
