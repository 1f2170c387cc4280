/*
 * Translates a requested face into a mouth sequence, an eye expression and a voice sample, then
 * starts all three. Random draws fill in what the request leaves open, so the same face can look
 * different from one time to the next.
 */
#include "characters/faces.h"

#include <string_view>

#include "characters/figure_parts.h"
#include "characters/voice_player.h"
#include "platform/core/random.h"

namespace bw {
namespace {

using E = EyeExpression;
using M = MouthSequence;

struct Expression {
  MouthSequence mouth;
  EyeExpression eyes;
  std::string_view voiceBase{};
};

// A given type decides without touching the random generator; only an absent one costs a draw,
// with even odds.
bool hasSmallMouth(std::optional<MouthType> type, Random& random) {
  return type ? *type == MouthType::small : random.oneIn(2);
}

// The size picks mouth and voice together, so a small mouth never gets the big sample.
Expression angry(bool small) {
  return small ? Expression{M::sadsmall, E::angry, "angrySmall"} : Expression{M::sadbig, E::angry, "angryBig"};
}

// The eyes are drawn apart from the mouth size, so Face::sad without a mouth type has four
// possible looks and takes two draws: first the size, then the eyes.
Expression sad(bool small, Random& random) {
  const EyeExpression eyes = random.oneIn(2) ? E::sad : E::sadder;
  return small ? Expression{M::sadsmall, eyes, "sadSmall"} : Expression{M::sadbig, eyes, "sadBig"};
}

Expression expressionOf(const FaceRequest& request, Random& random) {
  switch (request.faceId) {
    case Face::angry: return angry(hasSmallMouth(request.mouthType, random));
    case Face::angrySmall: return angry(true);
    case Face::angryBig: return angry(false);
    case Face::sad: return sad(hasSmallMouth(request.mouthType, random), random);
    case Face::sadSmall: return sad(true, random);
    case Face::sadBig: return sad(false, random);
    case Face::surprised: return {M::circle, E::wideopen, "surprised"};
    case Face::examine: return {M::circleSmall, random.oneIn(2) ? E::confident : E::wideopen, "examine"};
    case Face::dizzy: return {M::dizzy, E::dizzy, "dizzy"};
    case Face::confident: return {M::tilt, E::confident};
    case Face::silly: return {M::silly, E::wideopen, "silly"};
    case Face::afraid: return {M::sadbigTrembleAfraid, E::afraid, "afraid"};
    case Face::dufus: return {M::tilt, E::sad, "dufus"};
    case Face::effort: return {M::circle, E::effort};
    case Face::scared: return {M::scared, E::wideopen, "scared"};
    case Face::careful: return {M::circleSmall, E::wideopen, "careful"};
    case Face::carefulFall: return {M::circleSmall, E::wideopen, "fall"};
    case Face::daa: return {M::circle, E::sad, "daa"};
    case Face::embarrassed: return {M::tilt, E::sadder, "embarrassed"};
    case Face::superHappy: return {M::bigsmile, E::happy, "superHappy"};
    case Face::happy: return {M::smile, E::happy, "happy"};
    case Face::smallHappy: return {M::tinysmile, E::neutral, "smallHappy"};
    case Face::relieved: return {M::relieved, E::neutral, "relieved"};
    case Face::tasty: return {M::slurp, E::neutral, "tasty"};
    case Face::cry: return {M::sadbigTremble, E::cry, "cry"};
    // Both are listed instead of a default label, so that compilers which check enum switches can
    // point out a new face without a case. Blink does not get this far, because showFace returns
    // before.
    case Face::blink:
    case Face::simple: break;
  }
  return {M::simple, E::neutral};
}

}  // namespace

void showFace(const FaceRequest& request, FigureParts& parts, VoicePlayer& voice, Random& random) {
  // Only arms the blink timer: the mouth keeps what it shows, no voice plays and the lids move
  // later, not now.
  if (request.faceId == Face::blink) return parts.eyes.blink();
  // Resolved once up front, so mouth, eyes and voice come from the same draws.
  const Expression expression = expressionOf(request, random);
  // Fear is a gasp and a whimper at once.
  if (request.faceId == Face::afraid && !request.mute) voice.play("scared");
  parts.mouth.playForward(expression.mouth);
  parts.eyes.setEyeExpression(expression.eyes);
  if (!request.mute) voice.play(expression.voiceBase);
}

}  // namespace bw
