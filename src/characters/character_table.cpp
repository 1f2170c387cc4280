// The record of every character. A figure's drawing in assets/characters/_figures/ uses the same coordinates.
#include "characters/character_setup.h"

namespace bw {
namespace {

using enum EyeExpression;

// A figure's layout has to give iris places to match: center for the one, left and right for the
// pair.
constexpr IrisSetup kOneIris{.center = true};
constexpr IrisSetup kTwoIrises{.left = true, .right = true};

// Each listed expression gets one picture with no time or loop count. A repeated expression
// changes nothing, and an empty list gives an empty map, which means no eyes or no lids.
EyeSequences stills(std::initializer_list<EyeExpression> expressions) {
  EyeSequences sequences;
  for (const EyeExpression expression : expressions) sequences[expression] = {};
  return sequences;
}

// Two eyes that mirror each other. The limits keep the irises out from under lowered lids and above raised cheeks.
IrisLayout irisPair(Vec2 right, double radius) {
  // Only x is mirrored, so the pair must be centered on x 0. Y grows downward, so irisMinY is the
  // highest point an iris may reach and irisMaxY the lowest. With right {24, -4} and radius 14,
  // the left iris sits at {-24, -4}, wideopen uses radius 18, sadder keeps the irises at y -2 or
  // below, and happy at -5 or above.
  return {.left = {-right.x, right.y},
          .right = right,
          .radius = {{neutral, radius}, {wideopen, radius + 4}},
          .irisMinY = {{angry, right.y}, {confident, right.y}, {sad, right.y}, {sadder, right.y + 2}},
          .irisMaxY = {{happy, right.y - 1}, {effort, right.y + 2}}};
}

// The one figure with a single iris under the default lids. irisPair builds only pairs, so radii
// and limits are written by hand: sad and sadder irises may sink to y -24, six below their center.
CharacterSetup cyclops() {
  // Fields must be named in the order CharacterSetup declares them, or this does not compile.
  // Giving any mouth field replaces the whole default mouth, so invisible falls back to false and
  // the mouth shows. An empty BackPiece still counts as a back piece; leaving the field out means
  // none. In all these records the legs mirror each other at y 80.
  return {
      .price = 140,
      .kind = Currency::heart,
      .back = BackPiece{},
      .mouth = {.index = 1},
      .eyes = defaultEyeSequences(),
      .iris = kOneIris,
      .eyelids = defaultLidSequences(),
      .layout = {.leftLeg = {-25, 80},
                 .rightLeg = {25, 80},
                 .back = {0, -70},
                 .mouth = {.y = 10, .sequences = {{MouthSequence::tilt, {-8, 0}}}},
                 .eyes = {0, -35},
                 .iris = {.center = {0, -30},
                          .radius = {{neutral, 29}, {angry, 29}, {wideopen, 36}, {sad, 28}, {sadder, 29}, {happy, 26}},
                          .irisMaxY = {{sad, -24}, {sadder, -24}}},
                 .eyelids = {.y = -30,
                             .sequences = {{afraid, {0, -15}},
                                           {angry, {0, -47.5}},
                                           {blink, {0, -30}},
                                           {confident, {0, -30}},
                                           {effort, {0, -50}},
                                           {sad, {-1, -36}},
                                           {sadder, {-1, -18}}}}}};
}

// The iris radii are listed for angry, wideopen and sad alone, and there are no limits on y. Code
// that reads them can't count on an entry for each expression.
CharacterSetup axolotl() {
  // All seven default lid sequences have a place of their own here, as in cyclops. A sequence
  // added to defaultLidSequences needs a look at both layouts.
  return {
      .price = 70,
      .kind = Currency::star,
      .back = BackPiece{},
      .mouth = {.index = 2},
      .eyes = defaultEyeSequences(),
      .iris = kTwoIrises,
      .eyelids = defaultLidSequences(),
      .layout = {.leftLeg = {-25, 80},
                 .rightLeg = {25, 80},
                 .back = {.y = -40, .anchorY = 1},
                 .mouth = {.y = -20,
                           .sequences = {{MouthSequence::bigsmile, {.y = 0}},
                                         {MouthSequence::smile, {.y = 0}},
                                         {MouthSequence::tinysmile, {.y = 0}},
                                         {MouthSequence::slurp, {.y = -5}},
                                         {MouthSequence::relieved, {.y = -5}},
                                         {MouthSequence::circle, {.y = -5}}}},
                 .eyes = {0, -30},
                 .iris = {.left = {-72, -29}, .right = {72, -29}, .radius = {{angry, 14}, {wideopen, 19}, {sad, 14}}},
                 .eyelids = {.x = -70,
                             .y = -30,
                             .sequences = {{afraid, {0, -21}},
                                           {angry, {0, -35.5}},
                                           {blink, {.x = 0, .y = -29.5, .yScale = 1.05}},
                                           {confident, {.x = 70, .y = -26.5, .scale = 1.05}},
                                           {effort, {-72, -38}},
                                           {sad, {0, -38}},
                                           {sadder, {.x = 0, .y = -16, .yScale = 1.05}}}}},
      .yInUfo = -10};
}

// Eyes, irises and lids share one height, here -4, as in each figure that uses irisPair. Change
// all three numbers together, or the irises and lids no longer sit on the eyes.
CharacterSetup sheep() {
  return {.price = 60,
          .kind = Currency::star,
          .back = BackPiece{},
          .mouth = {.index = 3},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-30, 80},
                     .rightLeg = {30, 80},
                     .back = {0, -30},
                     .mouth = {0, 31, 0.72},
                     .eyes = {0, -4},
                     .iris = irisPair({24, -4}, 14),
                     .eyelids = {0, -4}}};
}

// noBlink is true for exactly those figures in this table that have no blink sequence, neither in
// the eyes nor in the lids. Keep the two in step when lids are added or removed.
CharacterSetup television() {
  // Ten pictures in 1000 ms are 100 ms each. With no loop count, the eyes run once.
  return {.price = 160,
          .kind = Currency::heart,
          .voice = Voice::robot,
          .mouth = {.index = 9},
          .eyes = {{neutral, {.frames = 10, .time = 1000ms}}},
          .layout = {.leftLeg = {-42, 80}, .rightLeg = {42, 80}, .mouth = {-11, 19, 0.95}, .eyes = {-11, -18}},
          .noBlink = true,
          .scaleInUfo = 0.9,
          .yInUfo = -10};
}

// The one figure whose back piece moves: five pictures forward, then backward, without end because
// no loop count is given. The front piece has no animation, so it shows a picture for each body
// state.
CharacterSetup bee() {
  return {.price = 80,
          .kind = Currency::heart,
          .back = BackPiece{.animation = PartAnimation{.frames = 5, .time = 170ms, .bounce = true}},
          .front = FrontPiece{},
          .mouth = {.index = 10},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -34},
                     .front = {.round = {0, -90}, .oval = {0, -90}},
                     .mouth = {0, 24},
                     .eyes = {0, -12},
                     .iris = irisPair({30, -12}, 19),
                     .eyelids = {0, -12}}};
}

// No UFO fields are given, so scaleInUfo stays at 1 and yInUfo stays empty. irisPair puts the
// irises at x -31 and 31 and widens them from 19 to 23 for wideopen.
CharacterSetup dragon() {
  return {.price = 30,
          .kind = Currency::star,
          .voice = Voice::male,
          .back = BackPiece{},
          .mouth = {.index = 8},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -40},
                     .mouth = {0, 33},
                     .eyes = {0, -17},
                     .iris = irisPair({31, -17}, 19),
                     .eyelids = {0, -17}}};
}

// With the eyes at y -9, happy lets the irises down to -10 at most and effort to -7.
CharacterSetup penguin() {
  return {.price = 45,
          .kind = Currency::star,
          .voice = Voice::male,
          .front = FrontPiece{},
          .mouth = {.index = 5},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .front = {.round = {0, -40}, .oval = {0, -40}},
                     .mouth = {0, 24, 0.95},
                     .eyes = {0, -9},
                     .iris = irisPair({31, -9}, 18),
                     .eyelids = {0, -9}},
          .scaleInUfo = 0.9,
          .yInUfo = -10};
}

// The front piece is switched on but given no place, so it takes the default one of
// CharacterLayout. The mouth sits 12 left of center, while the eyes stay centered, as irisPair
// needs.
CharacterSetup elephant() {
  return {.price = 75,
          .kind = Currency::star,
          .voice = Voice::male,
          .back = BackPiece{},
          .front = FrontPiece{},
          .mouth = {.index = 10},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-34, 80},
                     .rightLeg = {34, 80},
                     .back = {0, -20},
                     .mouth = {-12, 46, 0.85},
                     .eyes = {0, -19},
                     .iris = irisPair({36, -19}, 18),
                     .eyelids = {0, -19}},
          .scaleInUfo = 0.85};
}

// A yInUfo of 0 is a set value, which code can tell from the empty optional of a figure that
// leaves it out. The price equals the default and is written out all the same.
CharacterSetup bunny() {
  return {.price = 120,
          .kind = Currency::heart,
          .back = BackPiece{},
          .mouth = {.index = 4},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -40},
                     .mouth = {0, 30, 0.9},
                     .eyes = {0, -12},
                     .iris = irisPair({31, -12}, 16),
                     .eyelids = {0, -12}},
          .scaleInUfo = 0.8,
          .yInUfo = 0};
}

// The lids carry most expressions here: ten stills, among them cry, dizzy, happy and wideopen,
// which the default lids lack. The eyes have just three sequences, and neutral has no lid.
CharacterSetup owl() {
  // Dizzy is taken from the defaults and so keeps their timing. If that entry is ever removed
  // there, at throws std::out_of_range.
  return {.price = 30,
          .kind = Currency::star,
          .voice = Voice::male,
          .back = BackPiece{},
          .mouth = {.index = 5},
          .eyes = {{cry, {}}, {neutral, {}}, {dizzy, defaultEyeSequences().at(dizzy)}},
          .iris = kTwoIrises,
          .eyelids = stills({afraid, angry, confident, cry, dizzy, effort, happy, sad, sadder, wideopen}),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -20},
                     .mouth = {0, 24, 0.78},
                     .eyes = {0, -12},
                     .iris = {.left = {-33, -12}, .right = {33, -12}, .radius = {{neutral, 21}}},
                     .eyelids = {0, -12}},
          .noBlink = true};
}

CharacterSetup panda() {
  // It has no lids, so its eyes also show what lids would.
  EyeSequences eyes = defaultEyeSequences();
  // merge moves over only the keys that eyes lacks: angry, effort, sadder and blink. Afraid,
  // confident and sad are in both, and there the eye version stays. That makes 8 + 4 = 12
  // expressions.
  eyes.merge(defaultLidSequences());
  // Blink is now among the eyes, so noBlink can stay false although there are no lids.
  return {.price = 90,
          .kind = Currency::star,
          .voice = Voice::male,
          .back = BackPiece{},
          .mouth = {.index = 3},
          .eyes = eyes,
          .layout = {
              .leftLeg = {-25, 80}, .rightLeg = {25, 80}, .back = {0, -20}, .mouth = {0, 36, 0.85}, .eyes = {0, -11}}};
}

// Seven pictures in 700 ms are 100 ms each, run once. The eyes sit at y -58, higher than in any
// other record.
CharacterSetup frog() {
  return {
      .price = 50,
      .kind = Currency::heart,
      .voice = Voice::male,
      .back = BackPiece{},
      .mouth = {.index = 2},
      .eyes = {{neutral, {.frames = 7, .time = 700ms}}},
      .layout = {.leftLeg = {-25, 80}, .rightLeg = {25, 80}, .back = {0, 0}, .mouth = {0, -2, 1.1}, .eyes = {0, -58}},
      .noBlink = true,
      .scaleInUfo = 0.85,
      .yInUfo = -5};
}

// The iris shares the eye's place, {0, -22}, so move both together. irisNeverHides is set for this
// figure and for bat, the two whose eyes are a single still picture.
CharacterSetup lensRobot() {
  return {.price = 35,
          .kind = Currency::heart,
          .voice = Voice::robot,
          .mouth = {.index = 9},
          .eyes = stills({neutral}),
          .iris = kOneIris,
          .layout = {.leftLeg = {-34, 80},
                     .rightLeg = {34, 80},
                     .mouth = {0, 42, 0.8},
                     .eyes = {0, -22},
                     .iris = {.center = {0, -22}, .radius = {{neutral, 37}}}},
          .noBlink = true,
          .irisNeverHides = true,
          .scaleInUfo = 0.9,
          .yInUfo = -10};
}

// The irises stand at x -41 and 41, the widest pair built by irisPair in this table.
CharacterSetup whale() {
  return {.price = 140,
          .kind = Currency::heart,
          .voice = Voice::male,
          .front = FrontPiece{},
          .mouth = {.index = 8},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-30, 80},
                     .rightLeg = {30, 80},
                     .front = {.round = {0, -30}, .oval = {0, -30}},
                     .mouth = {0, 28},
                     .eyes = {0, -15},
                     .iris = irisPair({41, -15}, 19),
                     .eyelids = {0, -15}},
          .scaleInUfo = 0.85,
          .yInUfo = -5};
}

CharacterSetup pineapple() {
  // This pool replaces the default one and is not added to it. Draws are uniform, so each of the
  // two reactions has a chance of one half; the default gives doSmallHappy and doSimple two in
  // five each and doDufus one in five.
  return {.price = 65,
          .kind = Currency::heart,
          .voice = Voice::male,
          .mouth = {.index = 7},
          .eyes = {{neutral, {.frames = 10, .time = 600ms}}},
          .layout = {.leftLeg = {-25, 80}, .rightLeg = {25, 80}, .mouth = {0, 32}, .eyes = {0, -12}},
          .neutralReactionsPool = {Reaction::doSmallHappy, Reaction::doConfident},
          .noBlink = true,
          .scaleInUfo = 0.85,
          .yInUfo = -5};
}

// The front piece sits at y -92 for round and 12 lower, at -80, for oval. Only crab has this
// difference too; elsewhere a placed front piece has one height for both.
CharacterSetup unicorn() {
  return {.price = 30,
          .kind = Currency::heart,
          .back = BackPiece{},
          .front = FrontPiece{},
          .mouth = {.index = 10},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -20},
                     .front = {.round = {0, -92}, .oval = {0, -80}},
                     .mouth = {0, 39, 0.9},
                     .eyes = {0, -8},
                     .iris = irisPair({33, -8}, 18),
                     .eyelids = {0, -8}},
          .scaleInUfo = 0.85,
          .yInUfo = -5};
}

// The eyes are left out, so their map is empty and none are drawn. With no irises or lids either,
// the mouth is the one moving part of the face.
CharacterSetup astronaut() {
  return {.price = 150,
          .kind = Currency::star,
          .back = BackPiece{},
          .front = FrontPiece{},
          .mouth = {.index = 10},
          .layout = {.leftLeg = {-34, 80}, .rightLeg = {34, 80}, .back = {0, -10}, .mouth = {0, 29, 0.66}},
          .noBlink = true,
          .scaleInUfo = 0.9};
}

// The eyes sit almost at the middle, so the iris limits fall on both sides of 0: happy stops at y
// -2, sadder starts at 1 and effort stops at 1.
CharacterSetup toadstool() {
  return {.price = 100,
          .kind = Currency::heart,
          .front = FrontPiece{},
          .mouth = {.index = 10},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .front = {.round = {0, -70}, .oval = {0, -70}},
                     .mouth = {0, 30, 0.85},
                     .eyes = {0, -1},
                     .iris = irisPair({30, -1}, 15),
                     .eyelids = {0, -1}},
          .neutralReactionsPool = {Reaction::doSmallHappy, Reaction::doSimple},
          .scaleInUfo = 0.9,
          .yInUfo = -10};
}

// Like bunny, it sets yInUfo to 0 instead of leaving it empty.
CharacterSetup fawn() {
  return {.price = 200,
          .kind = Currency::star,
          .back = BackPiece{},
          .mouth = {.index = 3},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -40},
                     .mouth = {0, 35, 0.85},
                     .eyes = {0, -13},
                     .iris = irisPair({33, -13}, 18),
                     .eyelids = {0, -13}},
          .scaleInUfo = 0.8,
          .yInUfo = 0};
}

// Three different entries give each reaction one chance in three; a second doSimple would raise
// that one to two in four.
CharacterSetup lion() {
  return {.price = 185,
          .kind = Currency::heart,
          .voice = Voice::male,
          .back = BackPiece{},
          .front = FrontPiece{},
          .mouth = {.index = 3},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -10},
                     .front = {.round = {0, -80}, .oval = {0, -80}},
                     .mouth = {0, 34},
                     .eyes = {0, -16},
                     .iris = irisPair({31, -16}, 18),
                     .eyelids = {0, -16}},
          .neutralReactionsPool = {Reaction::doSmallHappy, Reaction::doConfident, Reaction::doSimple},
          .scaleInUfo = 0.9};
}

// Radius 16 becomes 20 for wideopen, with the irises at x -27 and 27.
CharacterSetup crab() {
  return {.price = 110,
          .kind = Currency::star,
          .voice = Voice::male,
          .back = BackPiece{},
          .front = FrontPiece{},
          .mouth = {.index = 7},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-26, 80},
                     .rightLeg = {26, 80},
                     .back = {0, 0},
                     .front = {.round = {0, -92}, .oval = {0, -80}},
                     .mouth = {0, 31},
                     .eyes = {0, -15},
                     .iris = irisPair({27, -15}, 16),
                     .eyelids = {0, -15}},
          .scaleInUfo = 0.85};
}

// The irises at x -38 and 30 are centered on -4, not 0, so irisPair can't build them and the
// layout lists them by hand.
CharacterSetup fox() {
  // From their center at y -18, angry keeps the irises at least 4 lower, at -14, and sadder 6
  // lower, at -12. Effort has a minimum here, where irisPair gives it a maximum, and happy has no
  // limit.
  return {.price = 30,
          .kind = Currency::star,
          .back = BackPiece{},
          .mouth = {.index = 3},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -20},
                     .mouth = {0, 35},
                     .eyes = {0, -14},
                     .iris = {.left = {-38, -18},
                              .right = {30, -18},
                              .radius = {{neutral, 12}, {wideopen, 15}},
                              .irisMinY = {{angry, -14}, {confident, -13}, {effort, -14}, {sad, -16}, {sadder, -12}}},
                     .eyelids = {0, -14}},
          .scaleInUfo = 0.9,
          .yInUfo = -10};
}

// One still eye picture and no lids leave the mouth and irises to show a change of mood. The mouth
// rests at y 26 and has heights of its own for scared, 19, and relieved, 22.
CharacterSetup bat() {
  return {.price = 175,
          .kind = Currency::star,
          .back = BackPiece{},
          .mouth = {.index = 1},
          .eyes = stills({neutral}),
          .iris = kTwoIrises,
          .layout = {.leftLeg = {-25, 80},
                     .rightLeg = {25, 80},
                     .back = {0, -30},
                     .mouth = {0, 26, 0.72, {{MouthSequence::scared, {.y = 19}}, {MouthSequence::relieved, {.y = 22}}}},
                     .eyes = {0, -13},
                     .iris = {.left = {-38, -13}, .right = {38, -13}, .radius = {{neutral, 33}}}},
          .noBlink = true,
          .irisNeverHides = true,
          .scaleInUfo = 0.8,
          .yInUfo = -5};
}

// The only back piece in the table placed below the middle, at y 10.
CharacterSetup octopus() {
  return {.price = 130,
          .kind = Currency::star,
          .back = BackPiece{},
          .mouth = {.index = 6},
          .eyes = defaultEyeSequences(),
          .iris = kTwoIrises,
          .eyelids = defaultLidSequences(),
          .layout = {.leftLeg = {-14, 80},
                     .rightLeg = {14, 80},
                     .back = {0, 10},
                     .mouth = {0, 31},
                     .eyes = {0, -10},
                     .iris = irisPair({31, -10}, 19),
                     .eyelids = {0, -10}},
          .scaleInUfo = 0.9};
}

}  // namespace

// The table is built on the first call, which C++ makes thread-safe, and lives until the program
// exits, so callers may keep the reference.
const std::map<CharacterId, CharacterSetup>& characterSetup() {
  // Nothing checks the ids, here 1 to 24: if one is given twice, the map keeps a single record and
  // drops the other without an error. A new figure needs its function and a row here.
  static const std::map<CharacterId, CharacterSetup> kTable{
      {CharacterId{1}, cyclops()},    {CharacterId{2}, axolotl()},    {CharacterId{3}, sheep()},
      {CharacterId{4}, television()}, {CharacterId{5}, bee()},        {CharacterId{6}, dragon()},
      {CharacterId{7}, penguin()},    {CharacterId{8}, elephant()},   {CharacterId{9}, bunny()},
      {CharacterId{10}, owl()},       {CharacterId{11}, panda()},     {CharacterId{12}, frog()},
      {CharacterId{13}, lensRobot()}, {CharacterId{14}, whale()},     {CharacterId{15}, pineapple()},
      {CharacterId{16}, unicorn()},   {CharacterId{17}, astronaut()}, {CharacterId{18}, toadstool()},
      {CharacterId{19}, fawn()},      {CharacterId{20}, lion()},      {CharacterId{21}, crab()},
      {CharacterId{22}, fox()},       {CharacterId{23}, bat()},       {CharacterId{24}, octopus()},
  };
  return kTable;
}

}  // namespace bw
