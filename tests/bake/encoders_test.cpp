#include "bake/core/encoders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "bake/core/files.h"
#include "bake/core/workers.h"
#include "support/sound_measure.h"

namespace bw::bake {
namespace {

namespace fs = std::filesystem;

Sound tone() {
  Sound sound{.rate = 22050, .channels = 2};
  for (int i = 0; i < 22050 / 2; ++i) sound.samples.insert(sound.samples.end(), 2, 0.5F * std::sin(i * 0.05F));
  return sound;
}

// A checkout baked twice, or on another machine, must give the same files, or every build would ship new ones.
TEST(Encoders, GiveTheSameBytesEveryTime) {
  std::string name = testing::TempDir() + "encoders-XXXXXX";
  const fs::path folder = ::mkdtemp(name.data());
  Workers workers(3);
  const Video video{.canvas = {64, 48, 32, 24},
                    .seconds = 0.5,
                    .draw =
                        [](double seconds) {
                          return Markup{"<circle r=\"" + std::to_string(5 + 20 * seconds) + "\" fill=\"#e05\"/>"};
                        },
                    .sound = tone};
  std::vector<std::string> bakes;
  for (const char* round : {"1", "2"}) {
    writeMp3(tone(), folder / (std::string(round) + ".mp3"));
    writeMp4(video, folder / (std::string(round) + ".mp4"), workers);
    bakes.push_back(readFile(folder / (std::string(round) + ".mp3")) +
                    readFile(folder / (std::string(round) + ".mp4")));
  }
  fs::remove_all(folder);
  EXPECT_GT(bakes[0].size(), 1000U);
  EXPECT_TRUE(bakes[0] == bakes[1]);
}

// A loop is coded as if it had played round before: it decodes to its own length, and at its seam it sounds as it
// does anywhere else, where a one-shot starts out of silence and ends into it.
TEST(Encoders, CodeALoopRoundItsSeam) {
  constexpr int kLength = 44100;
  Sound loop{.loops = true};
  for (int i = 0; i < kLength; ++i) {
    const double turns = static_cast<double>(i) / kLength;
    loop.samples.push_back(static_cast<float>(0.3 * std::cos(2 * std::numbers::pi * 220 * turns) +
                                              0.1 * std::sin(2 * std::numbers::pi * 661 * turns + 1)));
  }
  const std::string file = testing::TempDir() + "loop.mp3";
  writeMp3(loop, file);
  const test::Heard heard = test::hear(file);
  fs::remove(file);
  ASSERT_EQ(heard.samples.size(), static_cast<size_t>(kLength));

  std::vector<double> steps;
  for (size_t i = 0; i + 1 < heard.samples.size(); ++i)
    steps.push_back(std::abs(heard.samples[i + 1] - heard.samples[i]));
  std::ranges::sort(steps);
  EXPECT_LT(std::abs(heard.samples.front() - heard.samples.back()), steps[steps.size() * 99 / 100]);
  // Within a few milliseconds of the seam the code is as close to the loop as in its middle.
  const auto error = [&](int from, int count) {
    double worst = 0;
    for (int i = from; i < from + count; ++i) worst = std::max(worst, std::abs(heard.samples[i] - loop.samples[i]));
    return worst;
  };
  const double middle = error(kLength / 2 - 220, 441);
  EXPECT_LT(error(0, 220), 2 * middle + 0.01);
  EXPECT_LT(error(kLength - 220, 220), 2 * middle + 0.01);
}

}  // namespace
}  // namespace bw::bake
