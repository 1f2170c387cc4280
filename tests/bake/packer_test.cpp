/*
 * Trims generated pictures, packs them into one sheet and checks the result from the reader's
 * side, by rebuilding each picture from the JSON descriptor at full and at half size. Further
 * tests cover the pixels around tiles, the sharing of equal pictures, the order of names and a set
 * that does not fit.
 */
#include "bake/core/packer.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace bw::bake {
namespace {

// A clear picture with an opaque, patterned rectangle.
Raster picture(int width, int height, PixelRect ink, std::uint32_t seed) {
  // Each pixel encodes its seed and its own position, so a frame shifted by one pixel or swapped
  // with another no longer compares equal. The seed has to stay below 256, or it would run into
  // the alpha bits.
  Raster raster(width, height);
  for (int y = ink.y; y < ink.y + ink.height; ++y) {
    for (int x = ink.x; x < ink.x + ink.width; ++x)
      raster.at(x, y) = 0xff000000 | seed << 16 | (x & 255) << 8 | (y & 255);
  }
  return raster;
}

// The whole picture as the game rebuilds it from the descriptor; `shrink` is 2 for the halved sheet.
Raster unpack(const Raster& sheet, const nlohmann::json& frame, int shrink) {
  const auto field = [&](const char* name, const char* fallback) {
    // A missing field falls back to the second name, then to 0, and halves round up: a width of 51
    // becomes (51 + 1) / 2 = 26.
    return (frame.value(name, frame.value(fallback, 0)) + shrink - 1) / shrink;
  };
  Raster whole(field("sourceWidth", "width"), field("sourceHeight", "height"));
  for (int y = 0; y < field("height", ""); ++y) {
    for (int x = 0; x < field("width", ""); ++x) {
      whole.at(field("sourceX", "") + x, field("sourceY", "") + y) = sheet.at(field("x", "") + x, field("y", "") + y);
    }
  }
  return whole;
}

TEST(Packer, EveryFrameComesBackExactlyFromBothImageSets) {
  std::map<std::string, Raster> pictures{{"blank", Raster(40, 40)}, {"whole", picture(51, 33, {0, 0, 51, 33}, 99)}};
  for (int i = 0; i < 30; ++i)
    pictures["f" + std::to_string(i)] = picture(121, 110, {i, 29 - i, 20 + 2 * i, 80 - i}, i);
  std::vector<TrimmedFrame> frames;
  frames.reserve(pictures.size());
  for (const auto& [name, raster] : pictures) frames.push_back(trim(name, raster));

  const PackedSheet sheet = pack(frames);
  const Raster half = halved(sheet.image);
  const auto descriptor = nlohmann::json::parse(describe(sheet));

  EXPECT_EQ(descriptor["sheetContentWidth"], sheet.image.width);
  // The thirty 121 by 110 pictures alone hold 399300 pixels, against 262144 allowed here.
  EXPECT_LE(sheet.image.pixels.size(), 512U * 512U);  // Untrimmed, they would need more.
  ASSERT_EQ(descriptor["frames"].size(), pictures.size());
  for (const auto& frame : descriptor["frames"]) {
    const std::string name = frame["name"];
    EXPECT_EQ(frame.contains("sourceX"), name != "whole") << name;
    EXPECT_TRUE(unpack(sheet.image, frame, 1) == pictures[name]) << name;
    EXPECT_TRUE(unpack(half, frame, 2) == halved(pictures[name])) << name;
  }
}

TEST(Packer, TilesAreSurroundedByTheirOwnEdgePixels) {
  std::vector<TrimmedFrame> frames;
  for (std::uint32_t i = 0; i < 9; ++i) frames.push_back(trim(std::to_string(i), picture(80, 80, {0, 0, 80, 80}, i)));
  const PackedSheet sheet = pack(frames);
  for (const auto& [name, place, source] : sheet.frames) {
    for (int y = std::max(place.y - 2, 0); y < place.y + 82; ++y) {
      // Covers two pixels beyond each side: for a tile at x = 4, columns 2 and 3 must repeat
      // column 4, and 84 and 85 repeat 83. Only the left and top are cut off at the sheet's edge,
      // so the sheet has to reach two pixels past a tile on the right and below.
      for (int x = std::max(place.x - 2, 0); x < place.x + 82; ++x) {
        ASSERT_EQ(sheet.image.at(x, y),
                  sheet.image.at(std::clamp(x, place.x, place.x + 79), std::clamp(y, place.y, place.y + 79)));
      }
    }
  }
}

TEST(Packer, EqualPicturesShareAPlaceAndNamesSortByNumber) {
  const Raster big = picture(1500, 1500, {0, 0, 1500, 1500}, 1);
  const PackedSheet sheet = pack({trim("block_10", big), trim("block_back1", big), trim("block_9", big)});
  const auto named = [](const char* name) { return testing::Field(&PackedFrame::name, name); };
  // Plain text order would put block_10 before block_9.
  EXPECT_THAT(sheet.frames, testing::ElementsAre(named("block_9"), named("block_10"), named("block_back1")));

  // Different pictures cannot share a place, and 1500 and 600 need 2100 pixels side by side or
  // stacked. The three equal ones above fit only because they take up one place.
  EXPECT_THROW(pack({trim("a", big), trim("b", picture(600, 600, {0, 0, 600, 600}, 2))}), std::runtime_error);
}

}  // namespace
}  // namespace bw::bake
