/*
 * Builds the services in the order in which the header declares them, so that later ones can be
 * given earlier ones, and gathers them in services_ last.
 */
#include "foundation/foundation.h"

#include "platform/runtime.h"

namespace bw {

Foundation::Foundation(Runtime& runtime, Settings settings)
    : settings_(std::move(settings)),
      sounds_(runtime),
      language_(runtime, settings_),
      profiles_(runtime.files(), settings_, runtime.log()),
      connectivity_(runtime.network(), settings_),
      services_{runtime, settings_, screen_, sounds_, language_, profiles_, connectivity_} {
  runtime.log().setPrintsEnabled(settings_.printsEnabled);
  screen_.setScreenDims(runtime.screen());
}

Foundation::~Foundation() {
  // The destructor's body runs before the members are destroyed.
  services_.runtime.clearStage();
}

}  // namespace bw
