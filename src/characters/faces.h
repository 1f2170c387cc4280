#pragma once

#include <optional>

#include "level/model/reaction.h"

namespace bw {

class FigureParts;
class Random;
class VoicePlayer;

// The visible and audible part of a reaction: a mouth sequence, an eye expression and mostly a voice sample.
enum class Face {
  blink,
  simple,
  angry,
  angrySmall,
  angryBig,
  surprised,
  examine,
  dizzy,
  confident,
  silly,
  afraid,
  sad,
  sadSmall,
  sadBig,
  dufus,
  effort,
  scared,
  careful,
  carefulFall,
  daa,
  embarrassed,
  superHappy,
  happy,
  smallHappy,
  relieved,
  tasty,
  cry,
};

inline constexpr Ms kDefaultFaceHold = 3000ms;

struct FaceRequest {
  Face faceId = Face::simple;
  // Cuts the face being shown instead of only shortening it.
  bool startNow = false;
  // How long the mouth keeps its pose.
  Ms holdTime = kDefaultFaceHold;
  bool skipReverse = false;
  bool mute = false;
  // Of the angry and the sad face; drawn when absent.
  std::optional<MouthType> mouthType;
  Callback onFaceStart;
  // Only when no other face is waiting at its end.
  Callback onFaceComplete;
};

// Starts the face's mouth, eyes and voice.
void showFace(const FaceRequest& request, FigureParts& parts, VoicePlayer& voice, Random& random);

}  // namespace bw
