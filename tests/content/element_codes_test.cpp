/*
 * Looks up element codes for a chapter and an image set and compares the entries found: offsets,
 * scales, colour, depth and overlap. Each test builds its own ElementCodes, since the chapter
 * number and the low resolution flag given to the constructor decide what a code finds. Lookups
 * whose fields are compared go through entryOf, which turns an absent code into an exception,
 * while the tests of presence call find and look at the pointer.
 */
#include "content/element_codes.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

// Throws because a fatal GoogleTest assertion can't be used in a function that returns a value.
// The exception fails the test that asked and names the code.
const ElementEntry& entryOf(const ElementCodes& codes, std::string_view code) {
  const ElementEntry* entry = codes.find(code);
  if (!entry) throw std::runtime_error("no code " + std::string(code));
  return *entry;
}

// The swamp rock's variants are made from its corrected pictures, so they follow the image set in use.
TEST(ElementCodes, VariantsOfACorrectedPictureFollowTheImageSet) {
  struct Case {
    bool lowResolution;
    std::string_view code;
    double offX;
    std::optional<double> xSc;
    std::optional<double> ySc;
    bool dark;
  };
  const std::vector<Case> cases{
      {false, "ch3_block_26_flipY", -1.5, {}, -1, false},
      {true, "ch3_block_26_flipY", -3, 0.993, -1.009, false},
      {true, "ch3_block_26_flipY_dark", -3, 0.993, -1.009, true},
      {false, "ch3_block_21_dark", 14, {}, {}, true},
      {true, "ch3_block_21_dark", 12, 1.007, 0.995, true},
      {true, "ch3_block_15_dark", 0, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << (c.lowResolution ? " low" : " full"));
    const ElementEntry& entry = entryOf(ElementCodes(3, c.lowResolution), c.code);
    EXPECT_EQ(entry.bl, BlockName::earth);
    EXPECT_EQ(entry.offX, c.offX);
    EXPECT_EQ(entry.xSc, c.xSc);
    EXPECT_EQ(entry.ySc, c.ySc);
    EXPECT_EQ(entry.color.has_value(), c.dark);
  }
}

TEST(ElementCodes, EveryChapterHasTheCommonCodesBesideItsOwn) {
  for (int chapterNum = 1; chapterNum <= 7; ++chapterNum) {
    SCOPED_TRACE(testing::Message() << "chapter " << chapterNum);
    const ElementCodes codes(chapterNum, false);
    for (const std::string_view code : {"cake", "gate_bot", "tube_down_left", "laserVerOn", "cheese_mid9",
                                        "cheese_single8", "elevmonster5", "ch1_fog", "bigFoot"}) {
      EXPECT_NE(codes.find(code), nullptr) << code;
    }
    EXPECT_EQ(entryOf(codes, "tubeHor").xSc, 1.003);
    EXPECT_EQ(entryOf(ElementCodes(chapterNum, true), "tubeVert_small").xSc, 1.01);
    // Comparing two bools also proves absence: in chapter 5 the code must not be found.
    EXPECT_EQ(codes.find("space_back1_right") != nullptr, chapterNum == 4 || chapterNum == 6);
    EXPECT_EQ(codes.find("ch1_block_1") != nullptr, chapterNum == 1);
  }
}

TEST(ElementCodes, TheWaysOutOfAChapterOneCaveAreItsBackWall) {
  const ElementCodes codes(1, false);
  for (const std::string_view code : {"ch1_back_1", "ch1_back_exit_bot", "block_back_exit_right"}) {
    const ElementEntry& entry = entryOf(codes, code);
    EXPECT_EQ(entry.sid, "block_back1") << code;
    EXPECT_EQ(entry.offY, 0) << code;
    EXPECT_TRUE(entry.overlap) << code;
    EXPECT_EQ(entry.sortDepth, 2) << code;
  }
  // An offset of 0 is not shared by all of the chapter's back wall codes.
  EXPECT_EQ(entryOf(codes, "ch1_back_3").offY, 13);
}

}  // namespace
}  // namespace bw
