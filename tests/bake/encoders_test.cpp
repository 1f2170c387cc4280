#include "bake/core/encoders.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "bake/core/files.h"
#include "bake/core/workers.h"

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

}  // namespace
}  // namespace bw::bake
