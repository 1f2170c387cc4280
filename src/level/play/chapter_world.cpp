/*
 * Puts a chapter together and advances it frame by frame. The constructor builds the levels, then
 * the character, then the camera and the chamber, each needing what came before. After that
 * stepFrame() runs the active level's checks first and lets the camera and the character's effects
 * follow the result. Events from the level come back through the private overrides, which pass
 * them to the camera, the music, the chamber or the listener.
 */
#include "level/play/chapter_world.h"

#include <utility>

#include "characters/character.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/play/bubble_refill.h"
#include "level/play/drop_off.h"
#include "level/play/levels.h"
#include "platform/physics/body.h"

namespace bw {

ChapterWorld::ChapterWorld(Group& view, Services& services, const BlockKinds& kinds, WorldListener& listener,
                           WorldDef def)
    : listener_(listener),
      startLevel_(def.startLevel),
      level_(services, *this, view.add<ChapterGroup>(), def.chapterNum),
      blocks_(level_, kinds),
      music_(services, level_.getChapter(), def.chapterNum),
      activeLevel_(level_, *this, rulesOfChapter(def.chapterNum)) {
  ChapterGroup& chapterGr = level_.getChapter();
  chapterGr.setPosition({services.screen.leftEdge, services.screen.topEdge});
  // The moves take separate parts of the table, so the ornament positions are still there for
  // createLevels().
  initLevels(level_, std::move(def.table.levels), startLevel_);
  setBubblesTable(services.profiles, services.settings, def.chapterNum, std::move(def.table.possibleSweets));
  createLevels(level_, blocks_, def.table.ornamentsCustomPos, startLevel_);

  createMainCharacter();
  camera_.emplace(level_, activeLevel_.borders(), def.leftCurtainW);
  chamber_ = chapterGr.add<Chamber>(level_, *camera_, listener_);
}

void ChapterWorld::createMainCharacter() {
  Services& services = level_.services();
  // A player without a chosen character gets the first in order, and the choice is stored in the
  // profile. The list must not be empty.
  if (!services.profiles.playChar()) services.profiles.setPlayChar(services.settings.getCharIdsInOrder().front());

  ChapterGroup& chapterGr = level_.getChapter();
  Avatar& character = createCharacter(chapterGr, blocks_, level_, level_.getLevel(startLevel_).charInitCell);
  chapterGr.insertAboveLevels(character);
  level_.setCharGr(character);
}

void ChapterWorld::start() {
  level_.activeLevelNum = startLevel_;
  camera_->updateCamera(CameraReason::start);
  activeLevel_.stepActiveLevel(startLevel_);
}

void ChapterWorld::startUfo() {
  level_.levelGr(1).add<DropOff>(level_, *camera_).startUfo();
}

bool ChapterWorld::stepFrame() {
  // Read before the checks, so the camera goes by the status at the start of the frame: if the
  // checks end play, it still follows this once.
  const GameStatus status = level_.gameStatus;
  const Avatar& character = level_.getCharGr();
  if (!character.onUfo && !activeLevel_.checkFrame()) return false;

  if (status == GameStatus::play) camera_->updateCamera(CameraReason::enterFrame);
  if (!character.onUfo && level_.currLevelIsRunner()) stopCharacterBeyondScreen();
  level_.getChapter().charEffects.setPosition(character.position());
  return true;
}

// A character flung out of sight waits there for the camera.
void ChapterWorld::stopCharacterBeyondScreen() {
  constexpr double kSpeed = 100;  // units a second
  Avatar& character = level_.getCharGr();
  const ScreenMetrics& screen = level_.services().screen;
  // The character's x is relative to the chapter group, which moves as the view scrolls: at 5000,
  // with the group at -4200, it is at 800 on the screen.
  const double screenX = character.x + level_.getChapter().x;
  const Vec2 velocity = character.velocity();
  if ((screenX > screen.rightEdge + kCellSize && velocity.x > kSpeed) ||
      (screenX < screen.leftEdge - kCellSize && velocity.x < kSpeed)) {
    // Only the sideways speed and the spin are taken away; it goes on rising or falling.
    character.setVelocity({0, velocity.y});
    character.body()->setAngularVelocity(0);
  }
}

void ChapterWorld::resetActiveLevel(bool isError) {
  const Passage* passage = level_.getCharGr().inTube.get();
  if (isError || !passage || !passage->is(BlockName::gate)) activeLevel_.resetActiveLevel(isError);
}

void ChapterWorld::updateCamera(CameraReason from, CellChange change) {
  // The level and the blocks get these hooks before the camera is made, so a call during
  // construction has to be dropped.
  if (camera_) camera_->updateCamera(from, change);
}

void ChapterWorld::onCharacterPlaced() {
  if (camera_) camera_->cage().forcePosition();
}

}  // namespace bw
