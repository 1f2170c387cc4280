#pragma once

#include <optional>
#include <string>

#include "foundation/types/bubble_kind.h"
#include "level/model/block_name.h"
#include "platform/core/geometry.h"

namespace bw {

// How the character crosses a tube's cell. A bend is named by the direction of travel before and after it.
enum class TubeType {
  horizontal,
  vertical,
  upRight,
  downRight,
  rightDown,
  rightUp,
  leftDown,
  downLeft,
  horizontalGate,
  verticalGate,
};

enum class LaserDirection { hor, ver };

// The sheet of the chapter that a picture comes from.
enum class SpriteFile { chapter, spacecraft };

enum class SurfaceType { plain, grass };

// How the frames of an animated drop are named: "drop_1_0001" or "drop10001".
enum class DropFormat { separated, joined };

// Describes one block to create in a cell. Each kind reads only the fields that concern it.
struct ElementEntry {
  BlockName bl = BlockName::air;
  std::string sid;  // frame name, or the name of a set piece; empty for the kind's default
  SpriteFile spriteFile = SpriteFile::chapter;

  int type = 1;           // which rainbow or elevator monster
  bool startsOn = false;  // fans and plasma fields
  LaserDirection direction = LaserDirection::hor;
  TubeType tubeType = TubeType::horizontal;
  BubbleKind bubbleType = BubbleKind::star;
  SurfaceType surfaceType = SurfaceType::plain;

  double offX = 0;
  double offY = 0;
  double rot = 0;  // degrees
  double sc = 1;   // stands in for an absent xSc or ySc
  std::optional<double> xSc;
  std::optional<double> ySc;
  double anchorX = 0.5;
  double anchorY = 0.5;
  std::optional<Color> color;
  double alpha = 1;

  int sortDepth = 6;         // an ornament's layer: 1 to 4 lie behind the blocks, 5 and 6 in front
  bool overlap = false;      // an ornament is enlarged to hide seams
  bool skipOverlap = false;  // ground is not
  bool isHole = false;       // an ornament that drops may fall from
  // The name a plain ornament answers to in place of its kind's.
  std::optional<BlockName> forceName;

  // Animated drops.
  int num = 2;
  int numFrames = 1;
  DropFormat format = DropFormat::separated;
  bool takePosFromHole = false;

  double xScale() const { return xSc.value_or(sc); }
  double yScale() const { return ySc.value_or(sc); }
};

}  // namespace bw
