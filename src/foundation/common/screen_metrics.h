#pragma once

#include "platform/display/screen.h"

namespace bw {

enum class Orientation { horizontal, vertical };

// The content area, which is fixed, and the visible area around it. All is in content units unless it says pixels.
struct ScreenMetrics {
  static constexpr double fullW = Screen::kContentSize.width;
  static constexpr double fullH = Screen::kContentSize.height;
  static constexpr double halfW = fullW / 2;
  static constexpr double halfH = fullH / 2;
  static constexpr Orientation appOrientation = fullW > fullH ? Orientation::horizontal : Orientation::vertical;

  double leftEdge = 0;
  double topEdge = 0;
  double rightEdge = fullW;
  double botEdge = fullH;
  double screenW = fullW;
  double screenH = fullH;
  // In portrait terms: pixelWidth is the short side.
  int pixelWidth = 0;
  int pixelHeight = 0;
  // Pixels per content unit.
  double dynamicContentRatio = 1;
  // Half of the margin that a notch makes unsafe.
  double notchW = 0;
  double notchH = 0;

  // Measures again. Nothing changes by itself when the screen does.
  void setScreenDims(const Screen& screen);
};

}  // namespace bw
