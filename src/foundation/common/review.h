#pragma once

namespace bw {

class Runtime;

// Asks for the store's review prompt, which exists from iOS 10.3 on.
void askForReview(Runtime& runtime);

}  // namespace bw
