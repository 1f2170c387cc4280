#pragma once

namespace bw {

class Runtime;
class Window;

// Ticks the runtime in real time and shows it in the window until the player or the game asks to end, and then sends
// the exit event. While the window is minimised the game stands still and nothing is drawn.
void runMainLoop(Window& window, Runtime& runtime);

}  // namespace bw
