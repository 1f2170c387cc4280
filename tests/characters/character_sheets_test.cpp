/*
 * Loads the baked picture sheets through a Runtime and compares them with what the character
 * configurations ask for. Each table record becomes a CharacterConfig, whose module name leads to
 * a sheet and whose picture names are looked up in it. The tests cover exact contents, room for
 * the irises to move, and drawings that stop short of the canvas edge.
 */
#include <gmock/gmock.h>

#include <array>

#include "characters/character_config.h"
#include "platform/display/pictures.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

// Holds the baked sheets against the character table.
class CharacterSheets : public ::testing::Test {
 protected:
  static std::vector<CharacterConfig> configs() {
    std::vector<CharacterConfig> all;
    for (const auto& [id, setup] : characterSetup()) all.emplace_back(id, setup);
    return all;
  }

  // Only the resource folder points at the baked assets; the other folders stay in the temporary
  // one.
  Folders foldersWithAssets() const {
    Folders folders = folder.folders();
    folders.resource = BAKED_ASSETS;
    return folders;
  }
  SheetPtr sheet(const std::string& module) { return runtime.pictures().sheet(module); }

  // Must stay above runtime: members are initialised in this order, and foldersWithAssets() reads
  // folder while runtime is being built.
  test::TempFolder folder;
  Runtime runtime{{.folders = foldersWithAssets()}};
};

// Each picture must be listed once, because the unordered comparison with the sheet also counts
// repeats. Front and iris pictures are added only where the character has them.
std::vector<std::string> picturesAskedFor(const CharacterConfig& config) {
  std::vector<std::string> names = config.backPictures();
  const auto add = [&](const std::vector<std::string>& more) { names.insert(names.end(), more.begin(), more.end()); };
  add({config.legPicture(), config.body.oval, config.body.round});
  if (config.front) add({config.frontPictures().oval, config.frontPictures().round});
  if (!config.irisPlaces().empty()) add({config.irisPicture()});
  for (const auto& entry : config.eyes) add(config.eyePictures(entry.first));
  for (const auto& entry : config.eyelids) add(config.lidPictures(entry.first));
  return names;
}

// Trimming leaves a margin around a drawing that its canvas did not cut off.
bool hasRoomAtTopAndSides(const SheetFrame& frame) {
  // The bottom edge is left out here; the mouth test adds it.
  return frame.source.x > 0 && frame.source.y > 0 && frame.source.x + frame.rectangle.width() < frame.sourceSize.width;
}

TEST_F(CharacterSheets, HoldExactlyThePicturesOfTheirRecords) {
  // Entry id - 1 belongs to each character, so the ids must run from 1 to 24. Fixed counts also
  // catch a change made to table and sheet alike.
  constexpr std::array kPictureCounts{37, 37, 37, 13, 43, 37, 38, 39, 37, 32, 33, 11,
                                      5,  38, 13, 39, 6,  38, 37, 39, 39, 37, 6,  37};
  ASSERT_EQ(configs().size(), kPictureCounts.size());
  for (const CharacterConfig& config : configs()) {
    const SheetPtr own = sheet(config.sheetModule());
    std::vector<std::string> held;
    for (const SheetFrame& frame : own->frames()) held.push_back(frame.name);
    EXPECT_THAT(held, ::testing::UnorderedElementsAreArray(picturesAskedFor(config)));
    EXPECT_EQ(held.size(), kPictureCounts.at(toNumber(config.id) - 1)) << config.sheetModule();
  }
}

TEST_F(CharacterSheets, EveryIrisHasRoomToMove) {
  for (const CharacterConfig& config : configs()) {
    if (config.irisPlaces().empty()) continue;
    const SheetPtr own = sheet(config.sheetModule());
    const SheetFrame* iris = own->frame(own->getFrameIndex(config.irisPicture()).value_or(0));
    ASSERT_NE(iris, nullptr);
    // Measured on the untrimmed width: an iris 26 wide needs a neutral radius of at least 16,
    // since 16 - 13 = 3.
    EXPECT_GE(config.layout.iris.during(EyeExpression::neutral).radius - iris->sourceSize.width / 2, 3) << iris->name;
  }
}

TEST_F(CharacterSheets, EveryMouthSheetHoldsEveryExpressionUncut) {
  for (int index = 1; index <= kMouthSheetCount; ++index) {
    const SheetPtr mouths = sheet(mouthSheetModule(index));
    EXPECT_EQ(mouths->frames().size(), 86);
    for (const auto& [expression, record] : defaultMouthExpressions()) {
      // An expression without a frame count, or with one below 7, is still checked for seven
      // pictures.
      for (int number = 1; number <= std::max(7, record.frames.value_or(0)); ++number) {
        const std::string name = mouthPicture(index, expression, number);
        const SheetFrame* frame = mouths->frame(mouths->getFrameIndex(name).value_or(0));
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_TRUE(hasRoomAtTopAndSides(*frame) &&
                    frame->source.y + frame->rectangle.height() < frame->sourceSize.height)
            << name;
      }
    }
  }
}

TEST_F(CharacterSheets, EveryCharacterHasAnUncutPortrait) {
  const SheetPtr selection = sheet("navigation.myImages.navCharacters.char_selection");
  for (const CharacterConfig& config : configs()) {
    const SheetFrame* frame = selection->frame(selection->getFrameIndex("char" + toString(config.id)).value_or(0));
    ASSERT_NE(frame, nullptr) << toString(config.id);
    EXPECT_TRUE(hasRoomAtTopAndSides(*frame)) << frame->name;
  }
}

}  // namespace
}  // namespace bw
