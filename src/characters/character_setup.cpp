/*
 * Builds the default animation tables for mouths, eyes and lids. Each call returns a fresh map, so
 * a caller can alter its copy without touching another figure's.
 */
#include "characters/character_setup.h"

namespace bw {

MouthExpressions defaultMouthExpressions() {
  using enum MouthSequence;
  // Scared climbs to picture 7, then rocks between 7 and 6. It ends on 6, so the way back is
  // spelled out from there.
  return {
      {bigsmile, {.frames = 7}},
      {circle, {.frames = 7, .time = 140ms}},
      {dizzy, {.frames = 8, .loopCount = 6, .skipReverse = true}},
      {relieved, {.frames = 1, .skipReverse = true}},
      {sadbig, {.frames = 7}},
      {sadsmall, {.frames = 7}},
      {scared,
       {.frameIds = {1, 2, 3, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7, 6}, .reverseFrameIds = {6, 5, 4, 3, 2, 1}}},
      {silly, {.frames = 7}},
      {slurp, {.frames = 15, .skipReverse = true}},
      {smile, {.frames = 7}},
      {tilt, {.frames = 7}},
  };
}

EyeSequences defaultEyeSequences() {
  using enum EyeExpression;
  // Dizzy runs 30 times at 500 ms, 15 seconds in all.
  return {{afraid, {}},  {confident, {}}, {cry, {}},      {happy, {}},
          {neutral, {}}, {sad, {}},       {wideopen, {}}, {dizzy, {.frames = 15, .time = 500ms, .loopCount = 30}}};
}

EyeSequences defaultLidSequences() {
  using enum EyeExpression;
  return {{afraid, {}},
          {angry, {}},
          {confident, {}},
          {effort, {}},
          {sad, {}},
          {sadder, {}},
          {blink, {.frames = 4, .time = 200ms, .loopCount = 1, .bounce = true}}};
}

}  // namespace bw
