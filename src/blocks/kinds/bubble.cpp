/*
 * Lets a collectible bubble drift about its place, pays for it once when it is taken, and plays
 * its burst. goneOnCurrentMatrix() starts the drift and adds the body that makes contact possible.
 * take() then shuts the bubble off, credits it and hands the points to pop(), which starts the
 * sound, the rising number, the character's reaction and the fade that ends in removal. The clocks
 * behind popClocks_ belong jointly to the bubbles that were given the same pointer.
 */
#include "blocks/kinds/bubble.h"

#include <cmath>

#include "blocks/blocks.h"
#include "foundation/common/bodies.h"
#include "foundation/common/folders.h"
#include "foundation/common/geometry.h"
#include "foundation/common/measures.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "foundation/profiles/user_profiles.h"
#include "level/model/avatar.h"
#include "level/model/chapter_group.h"
#include "level/model/common_level.h"
#include "level/model/play_hooks.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/runtime.h"

namespace bw {
namespace {

constexpr int kOrbPictures = 7;
// From the pop to the orb's swelling and the character's answer.
constexpr Ms kBurstDelay = 80ms;

bool isBig(BubbleKind kind) {
  return kind == BubbleKind::bigStar || kind == BubbleKind::bigHeart;
}

// Gives null for the empty kind. The rest of the class reads that null as "empty" when it picks
// the sound, shows points or moves the content.
Node* addContent(Group& bubble, BubbleKind kind) {
  const auto picture = [&bubble](std::string_view file, double size, double anchorY) {
    auto& image = bubble.add<Image>(kCImgDir + file, size, size);
    image.anchorY = anchorY;
    return &image;
  };
  switch (kind) {
    case BubbleKind::star: return picture("star_small.png", 86, 0.5);
    case BubbleKind::heart: return picture("heart_small.png", 77, 0.4);
    case BubbleKind::bigStar: return picture("star_big.png", 112, 0.5);
    case BubbleKind::bigHeart: return picture("heart_big.png", 100, 0.4);
    case BubbleKind::e: break;
  }
  return nullptr;
}

Sprite& addOrb(Group& bubble, BubbleKind kind) {
  const SheetPtr sheet = bubble.runtime().pictures().sheet("blocks.bubble.orbs");
  const std::string_view base = isBig(kind) ? "orb_big" : "orb_small";
  return bubble.add<Sprite>(sheet,
                            std::vector<Sequence>{
                                {.name = "simple", .frames = sheet->numberedFrames(base, 1, 1), .loopCount = 1},
                                {.name = "pop", .frames = sheet->numberedFrames(base, 1, kOrbPictures), .loopCount = 1},
                            });
}

}  // namespace

// bubbleType_ has to be declared ahead of content_ and orb_ in the class, since the initialisers
// of both read it.
Bubble::Bubble(Attach at, const BlockArgs& args, std::shared_ptr<PopClocks> popClocks)
    : Collectible(at, args),
      bubbleType_(args.entry.bubbleType),
      sounds_(args.blocks.sounds()),
      popClocks_(std::move(popClocks)),
      content_(addContent(*this, bubbleType_)),
      orb_(addOrb(*this, bubbleType_)) {
  myType = BlockType::gothrough;
  isDynamic = true;
}

// The body is a sensor, so the character passes through it and is not pushed. Without gravity the
// looped transitions alone move the bubble.
void Bubble::goneOnCurrentMatrix() {
  startFloating();
  addPhBody({.obj = *this,
             .bodyShape = rectContentBounds(*this),
             .isSensor = true,
             .filter = kFilterWithCharacter,
             .density = 1.1,
             .fixRot = true});
  setGravityScale(0);
}

// The loops swing around the position held at the call: with x at 300 and a sway of 5 the bubble
// moves between 295 and 305. It must therefore stand in its place already. The random lengths let
// neighbouring bubbles drift out of step.
void Bubble::startFloating() {
  Random& random = level().random();
  const auto legTime = [&random](int least, int most) { return Ms(random.between(least, most)); };
  if (content_) {
    const int rock = random.between(2, 10);
    rotateLoop({.obj = content_, .v1 = -rock, .v2 = rock, .dur = legTime(1000, 1500), .transIndex = kRotTransIndex});
    moveYLoop({.obj = content_, .v1 = -3, .v2 = 3, .dur = legTime(1400, 1800), .transIndex = kMoveYTransIndex});
  }
  const int sway = random.between(2, 8);
  moveXLoop({.obj = *this, .v1 = x - sway, .v2 = x + sway, .dur = legTime(1000, 2000), .transIndex = kMoveXTransIndex});
  const int bob = random.between(2, 8);
  moveYLoop({.obj = *this, .v1 = y - bob, .v2 = y + bob, .dur = legTime(1000, 2000), .transIndex = kMoveYTransIndex});
}

// This runs inside a contact, once for each of the character's shapes; the pop waits for the step to end.
void Bubble::take() {
  if (inactive) return;
  // Set before anything is credited, so the calls for the character's other shapes return above
  // and the points are paid once.
  inactive = true;
  level().moveBlockToMatrixInactive(*this);
  const int newPoints = credit();
  // Ends the endless drift loops, which would otherwise go on moving the bubble during the burst.
  cancelAllTrans(*this);
  cancelAllTrans(content_);
  after(1ms, [this, newPoints] { pop(newPoints); });
}

// The win is looked up by chapter, level, cell and kind together. The points counter receives the
// new total, while the caller gets just the points that this bubble added.
int Bubble::credit() {
  const std::optional<BubbleWin> win =
      level().services().profiles.winBubble({level().activeChapterNum, levelNum(), cell.row, cell.column, bubbleType_});
  if (!win) return 0;
  level().play().updatePoints(getIdForPoints(bubbleType_), win->totalPoints);
  return win->newPoints;
}

// The sound and the number come at once. The orb swells from 80 to 380 ms, and the fade runs from
// 150 to 380 ms, so both end together. Removal follows 1300 ms later, at about 1680 ms, well after
// the delayed reaction has run on this object's timer.
void Bubble::pop(int newPoints) {
  constexpr double kBurstScale = 1.4;
  playPopSound();
  // showPoints() adds its text to this same group at the bubble's own x and y, so the bubble has
  // to be moved here first.
  reorderGroup({.group = level().getChapter().frontGridObjects, .objToInsert = *this});
  if (newPoints > 0 && (content_ || level().services().settings.displayEmptyBubblesInMenu)) showPoints(newPoints);

  orb_->play("pop");
  scaleObj({.obj = orb_, .sc = kBurstScale, .dur = 300ms, .del = kBurstDelay});
  after(kBurstDelay, [this, newPoints] { delightCharacter(newPoints); });
  spinContent();
  gradualAlpha(
      {.obj = *this, .v1 = 0, .dur = 230ms, .del = 150ms, .func = [this] { after(1300ms, [this] { remove(); }); }});
}

void Bubble::playPopSound() {
  // A skipped pop leaves the clock alone, so a long run of pops still sounds at intervals. With
  // 100 ms, pops at 0, 60 and 120 ms sound at 0 and 120. Full and empty bubbles keep separate
  // clocks, and big ones are not spaced at all.
  const auto playSpaced = [this](SoundSet set, Ms& lastPop, Ms interval) {
    if (now() - lastPop <= interval) return;
    lastPop = now();
    sounds_.playBlocksSound(set);
  };
  if (isBig(bubbleType_)) {
    sounds_.playBlocksSound("pop_big");
  } else if (content_) {
    playSpaced(SoundSet::bubbles, popClocks_->full, 100ms);
  } else {
    playSpaced(SoundSet::bubblesEmpty, popClocks_->empty, 70ms);
  }
}

// On the side away from the character, who would hide it.
void Bubble::showPoints(int newPoints) {
  constexpr double kAside = 80;
  constexpr double kRise = 300;
  auto& text = level().getChapter().frontGridObjects.add<Text>(TextDef{
      .text = concat("+", newPoints),
      .x = level().getCharGr().x > x ? x - kAside : x + kAside,
      .y = y,
      .font = level().services().language.fontsStyle1().bold,
      .fontSize = newPoints > 1 ? 100.0 : 80.0,
  });
  moveXY({.obj = text, .y = y - kRise, .dur = 1500ms, .ease = Ease::outQuad});
  // The text is removed at 730 ms, about halfway through its 1500 ms rise. As the rise is fastest
  // at the start, it has covered roughly 220 of the 300 units by then.
  gradualAlpha({.obj = text, .v1 = 0, .dur = 300ms, .del = 430ms, .func = [&text] { text.remove(); }});
}

// A win of more than one point gets a reaction every time during play. Smaller ones get it only
// when the last reaction is over 4 seconds old, so a trail of small bubbles does not restart it at
// each pop. The time is kept on the character, which makes it common to all bubbles.
void Bubble::delightCharacter(int newPoints) {
  constexpr Ms kCalmTime = 4000ms;
  if (level().gameStatus != GameStatus::play) return;
  Avatar& character = level().getCharGr();
  if (newPoints > 1) {
    character.lastReactionToBubbleTime = now();
    character.figure().setReaction(level().random().oneIn(2) ? Reaction::doSuperHappy : Reaction::doSurprised);
  } else if (now() - character.lastReactionToBubbleTime > kCalmTime) {
    character.lastReactionToBubbleTime = now();
    character.figure().doRandom(Mood::positive, {.veryPositive = true});
  }
}

// As if the character had brushed it: the faster it came, the further.
void Bubble::spinContent() {
  if (!content_) return;
  const double step = level().getCharGr().movable->lastMove.x;
  // The size of the step, over the range 8 to 40, is mapped onto a turn of 120 to 320 degrees. Its
  // sign gives the direction, and a step of 0 turns the same way as a step to the right.
  const double angle = twoDistMatch(std::abs(step), 8, 40, 120, 320);
  rotateObj({.obj = content_, .v1 = content_->rotation + (step < 0 ? -angle : angle), .dur = 400ms});
}

}  // namespace bw
