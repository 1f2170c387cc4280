/*
 * Steps a fan through its spin-up and spin-down one frame at a time and turns the step into a
 * factor on gravity, negative while the air lifts. changeState() flips the fan, and
 * enterFrameFunctions() then moves the step counter, which sets the ratio, the particles and the
 * scrolling speed of the pattern. A changed ratio reaches the movable blocks through
 * updateLiftedBlocks().
 */
#include "blocks/kinds/fan.h"

#include <algorithm>

#include "blocks/cell_body.h"
#include "blocks/kinds/fan_particle.h"
#include "blocks/level_effects.h"
#include "level/model/block_queries.h"
#include "level/model/fans.h"
#include "platform/core/concat.h"
#include "platform/display/image.h"

namespace bw {
namespace {

constexpr int kRampFrames = 40;
constexpr int kFirstStepWithParticles = 20;
constexpr int kFramesPerParticle = 4;
constexpr double kScrollPerStep = 0.15;  // units a frame
constexpr int kLongestRun = 4;
constexpr Size kPieceSize{221, 220};
constexpr Ms kSoundInterval = 200ms;
constexpr double kVolumeBesidePlasma = 0.4;

// Too early in the ramp, the air keeps the strength it had.
std::optional<double> ratioSpinningUp(int onStep) {
  // From a standing start the ratio stays at 1 up to step 11, then becomes -0.1 at 12, -0.4 at 20
  // and -0.7 at 40.
  if (onStep >= kRampFrames) return -0.7;
  if (onStep >= 20) return -0.4;
  if (onStep >= 12) return -0.1;
  return std::nullopt;
}

double ratioSpinningDown(int offStep) {
  // The step falls here, so the ranges come in reverse: 39 to 36 give 0, 35 to 25 give 0.5, and 24
  // to 0 give 0.8.
  if (offStep <= 24) return 0.8;
  return offStep <= 35 ? 0.5 : 0;
}

bool airCanPassAt(const CommonLevel& level, Cell cell) {
  return std::ranges::none_of(getBlockTypeAt(level, cell).blocks, [](const Block* block) {
    // Asked on behalf of no one, a gate would answer for the character, key and all.
    return !block->movable && blockHasActiveBody(*block, block);
  });
}

}  // namespace

Fan::Fan(Attach at, const BlockArgs& args) : FanBlock(at, args), dir_(args.dir()) {
  myType = BlockType::stillBlock;
  isDynamic = true;
  coreSize = kCellSize;
  startsOn = args.entry.startsOn;
  addPhBody({.obj = *this, .bodyData = twoShapeCellBody(), .isStatic = true, .filter = kFilterWithAll});
  soundsTable.loadSounds(
      {.dir = dir_ + "mySounds/",
       .soundsInit = {{"antigravityOn", "antigravity_on.mp3"}, {"antigravityOff", "antigravity_off.mp3"}},
       .loadSoundsOnly = true});
}

// Neighbours are matched in one pass, so `fans` must list them from left to right. The calls must
// come in that order too, or a neighbour would draw itself before it is marked. Six alike in a row
// become a run of four and a run of two.
void Fan::fixGraphic(const std::vector<Ref<FanBlock>>& fans) {
  if (isDrawnByNeighbour_) return;
  int run = 1;
  for (const Ref<FanBlock>& fan : fans) {
    const bool isNext = fan->cell.samePlace({cell.row, cell.column + run}) && fan->startsOn == startsOn;
    if (!isNext || run == kLongestRun) continue;
    fan->as<Fan>()->isDrawnByNeighbour_ = true;
    ++run;
  }

  // There are two more pieces than cells, so that the strip still fills the mask after sliding
  // left by a cell.
  for (int index = 0; index < run + 2; ++index) {
    pieces_.push_back(&add<Image>(dir_ + "antigravity_pattern.png", kPieceSize.width, kPieceSize.height));
    pieces_.back()->x = index * kCellSize;
  }
  setMask(concat(dir_, "mask", run, ".png"));
  mask.x = (run - 1) * kHalfCell;
}

void Fan::buildAffectedCellsTable(bool recheckAirFlow) {
  affectedCells.clear();
  // Movable blocks do not end the column; the first fixed block with an active body does.
  for (Cell above = cell.beside(Side::top); above.row >= 1 && airCanPassAt(level(), above); --above.row) {
    affectedCells.push_back(above);
  }
  if (recheckAirFlow) updateLiftedBlocks();
}

void Fan::updateLiftedBlocks() const {
  for (Block* block : getMovableBlocks(level(), {.cells = {levelNum()}})) checkAirFlowAllFans(*block);
}

void Fan::changeState() {
  // A fan that has not had its first frame yet must flip as those that have.
  if (!initialized_ && startsOn) turnOn();
  // The level's flag picks the sound, since fans that started differently flip in opposite
  // directions. Lever::switchLevel() inverts it after the last fan.
  playFanSound(level().levelGr(levelNum()).nextAntigravitySoundIsOn);
  if (isOn) {
    turnOff();
  } else {
    turnOn();
  }
}

// One that is still spinning down picks up from there.
void Fan::turnOn() {
  isOn = initialized_ = working_ = true;
  // Switched on again at off step 25, the fan counts on to 26 in the next frame and lifts with
  // -0.4 at once.
  onStep_ = offStep_.value_or(1);
}

void Fan::turnOff() {
  if (!isOn) return;
  isOn = false;
  offStep_ = kRampFrames;
}

// The throttle makes one sound of all the fans that switch together.
void Fan::playFanSound(bool asSwitchingOn) {
  const std::string_view id = asSwitchingOn ? "antigravityOn" : "antigravityOff";
  if (!level().getChapter().getAllowSound(id, kSoundInterval)) return;
  const bool hasPlasma = !level().levelGr(levelNum()).laserBlocks.empty();
  soundsTable.playSound(id, {.volume = hasPlasma ? kVolumeBesidePlasma : 1, .stopCurrent = true});
}

void Fan::enterFrameFunctions() {
  if (!initialized_) {
    if (!startsOn) return;
    turnOn();
    playFanSound(true);
    return;
  }
  if (isOn) {
    spinUp();
  } else {
    spinDown();
  }
  scrollPattern();
}

void Fan::spinUp() {
  onStep_ = std::min(onStep_ + 1, kRampFrames);
  setGravityRatio(ratioSpinningUp(onStep_).value_or(curGravityRatio));
  if (frameCount % kFramesPerParticle == 0 && onStep_ >= kFirstStepWithParticles) {
    const double rise = static_cast<double>(affectedCells.size()) * kCellSize;
    emitFanParticle(frontEffectsOf(*this), dir_ + "particle.png", position(), rise);
  }
}

void Fan::spinDown() {
  if (offStep_ > 0) {
    setGravityRatio(ratioSpinningDown(--*offStep_));
  } else {
    // This comes one frame after the counter has reached 0, so isWorking() holds through the whole
    // slowdown.
    working_ = false;
    setGravityRatio(1);
  }
}

void Fan::setGravityRatio(double ratio) {
  if (ratio == curGravityRatio) return;
  curGravityRatio = ratio;
  updateLiftedBlocks();
}

// The piece that has left on the left comes in again on the right.
void Fan::scrollPattern() {
  if (pieces_.empty()) return;
  double left = pieces_.front()->x - kScrollPerStep * (isOn ? onStep_ : offStep_.value_or(0));
  if (left < -kCellSize) {
    std::rotate(pieces_.begin(), pieces_.begin() + 1, pieces_.end());
    left += kCellSize;
  }
  for (Node* piece : pieces_) {
    piece->x = left;
    left += kCellSize;
  }
}

void Fan::reset() {
  // With initialized_ cleared, a fan that starts on switches itself on again in its next frame,
  // from step 1 because offStep_ is empty.
  initialized_ = isOn = working_ = false;
  onStep_ = 0;
  offStep_.reset();
  curGravityRatio = 1;
}

}  // namespace bw
