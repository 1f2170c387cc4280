/*
 * Holds the table of the cheese monster's face animations and turns it into sequences that a
 * sprite can play. A row's position is its Face value, which is how sequenceOf() finds it.
 * buildFaceSequences() expands each row's FrameRun into a list of frames from the given sheet and
 * passes on just the name, the frames and the loop count. Direction, mirroring, flip entry and
 * offsets stay in the table, to be read through sequenceOf().
 */
#include "monsters/cheese_monster_sequences.h"

#include <array>

#include "foundation/common/lists.h"

namespace bw::cheese_monster {
namespace {

using enum Facing;

// There and back, with the last picture shown `stay` more times in between.
constexpr FrameRun bounce(std::string_view family, int last, int stay) {
  return {.family = family, .last = last, .stay = stay + 1, .thenTo = 1};
}

constexpr FrameRun kFall{"fall", 1, 8};
constexpr FrameRun kTurnAfterEat{"turn-front", 1, 14};
constexpr FrameRun kTurnToFront{"turn", 5, 1};
// Runs 5, 4, 3, 2, 1 and then 2, 3, 4, 5. The fifth entry is picture 1, which faces front, and
// that is where the rows using this run set flipFrame, so the mirroring changes when no side is
// showing.
constexpr FrameRun kTurnOver{.family = "turn", .first = 5, .last = 1, .thenTo = 5};
constexpr FrameRun kTurnToSide{"turn", 1, 5};
// `last` defaults to `first`, so this is picture 5 alone.
constexpr FrameRun kSideRest{"turn", 5};
constexpr FrameRun kSideChew{"chew", 1, 7};
constexpr FrameRun kLick{"lick", 1, 15};
constexpr FrameRun kWalk{"monster_front_neutral_to_side", 1, 5};

// A FaceSequence keeps a span on its offsets and not a copy, so these arrays have to live as long
// as kSequences does.
constexpr std::array kSlurpOffsets{FrameOffset{1, {2, 0}}};
constexpr std::array kTopChewOffsets{FrameOffset{1, {-2, 0}}};
constexpr std::array kSideChewOffsets{FrameOffset{2, {36, -24}}, FrameOffset{5, {36, -25}}, FrameOffset{7, {0, 2}}};
constexpr std::array kLickOffsets{FrameOffset{2, {-30, 0}}};

// In the order of Face.
constexpr auto kSequences = std::to_array<FaceSequence>({
    {"hitOnHead", {"annoyed", 2, 5, 40}, front, SeqType::hitOnHead},
    {"fall", kFall},
    {.name = "annoyed", .frames = kFall, .seqType = SeqType::annoyed, .loopCount = 2},
    {.name = "slurp", .frames = {"slurping", 1, 15}, .offsets = kSlurpOffsets},
    {"smile", bounce("smile", 7, 35)},
    {"smile_small", bounce("smile", 4, 140), front, SeqType::smileSmall},
    {"smile_tongue", bounce("smile_tongue", 7, 35)},
    {.name = "chew", .frames = {"top_chew", 1, 7}, .seqType = SeqType::eat, .loopCount = 2, .offsets = kTopChewOffsets},
    {"simple", {"turn", 1}, front, SeqType::simple},
    {"simple_with_little_smile", bounce("smile", 3, 180), front, SeqType::smileSmall},
    {"turn_left_to_front_after_eat", kTurnAfterEat, front, SeqType::turn},
    {.name = "turn_right_to_front_after_eat", .frames = kTurnAfterEat, .seqType = SeqType::turn, .mirrored = true},
    {"turn_left_to_front", kTurnToFront, front, SeqType::turn},
    {.name = "turn_right_to_front", .frames = kTurnToFront, .seqType = SeqType::turn, .mirrored = true},
    {.name = "turn_left_to_right", .frames = kTurnOver, .dir = right, .seqType = SeqType::turn, .flipFrame = 5},
    {.name = "turn_right_to_left",
     .frames = kTurnOver,
     .dir = left,
     .seqType = SeqType::turn,
     .mirrored = true,
     .flipFrame = 5},
    {"turn_front_to_left", kTurnToSide, left, SeqType::turn},
    {.name = "turn_front_to_right", .frames = kTurnToSide, .dir = right, .seqType = SeqType::turn, .mirrored = true},
    {"simple_left", kSideRest, left, SeqType::simple},
    {.name = "simple_right", .frames = kSideRest, .dir = right, .seqType = SeqType::simple, .mirrored = true},
    {.name = "chew_left",
     .frames = kSideChew,
     .dir = left,
     .seqType = SeqType::eat,
     .loopCount = 2,
     .offsets = kSideChewOffsets},
    {.name = "chew_right",
     .frames = kSideChew,
     .dir = right,
     .seqType = SeqType::eat,
     .loopCount = 2,
     .mirrored = true,
     .offsets = kSideChewOffsets},
    {.name = "lick_left", .frames = kLick, .dir = left, .seqType = SeqType::lick, .offsets = kLickOffsets},
    {.name = "lick_right",
     .frames = kLick,
     .dir = right,
     .seqType = SeqType::lick,
     .mirrored = true,
     .offsets = kLickOffsets},
    {"walk_left", kWalk, left, SeqType::walk},
    {.name = "walk_right", .frames = kWalk, .dir = right, .seqType = SeqType::walk, .mirrored = true},
});
// Catches a row added or dropped without its Face, as long as walkRight stays the last enumerator.
// Two rows in the wrong order still pass, so their order has to be kept by hand.
static_assert(kSequences.size() == static_cast<size_t>(Face::walkRight) + 1);

std::vector<int> framesOf(const FrameRun& run, const ImageSheet& sheet) {
  // A run that counts down, such as 5 to 1, is fetched as 1 to 5 and reversed, so the sheet is
  // always asked for ascending numbers.
  const auto range = [&](int from, int to) {
    return from <= to ? sheet.numberedFrames(run.family, from, to)
                      : reverseTable(sheet.numberedFrames(run.family, to, from));
  };
  std::vector<int> frames = range(run.first, run.last);
  tableStay(frames, run.stay);
  if (run.thenTo) {
    // The second leg starts one picture past `last`, in the direction of thenTo, so the turning
    // point is not listed again. For bounce("smile", 7, 35) the first leg is 1 to 7, the hold is
    // applied to that, and this leg is 6 down to 1.
    const std::vector<int> onward = range(run.last + (*run.thenTo > run.last ? 1 : -1), *run.thenTo);
    frames.insert(frames.end(), onward.begin(), onward.end());
  }
  return frames;
}

}  // namespace

// The reference points into the constant table and stays valid for the whole run. A value outside
// the table makes at() throw.
const FaceSequence& sequenceOf(Face face) {
  return kSequences.at(static_cast<size_t>(face));
}

std::vector<Sequence> buildFaceSequences(const ImageSheet& sheet) {
  std::vector<Sequence> sequences;
  sequences.reserve(kSequences.size());
  // Table order is kept, so a sequence's index in the result equals its Face value too.
  for (const FaceSequence& each : kSequences) {
    sequences.push_back(
        {.name = std::string(each.name), .frames = framesOf(each.frames, sheet), .loopCount = each.loopCount});
  }
  return sequences;
}

}  // namespace bw::cheese_monster
