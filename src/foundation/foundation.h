#pragma once

#include "foundation/common/connectivity.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/language.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/services.h"
#include "foundation/settings.h"
#include "foundation/sounds.h"

namespace bw {

// Owns the services for one run. Nothing is loaded yet: start-up loads the language, reserves the music channels and
// reads the profiles, each at its moment.
class Foundation {
 public:
  Foundation(Runtime& runtime, Settings settings);
  // Clears the stage, since nodes refer to the services.
  ~Foundation();

  Services& services() { return services_; }

 private:
  Settings settings_;
  ScreenMetrics screen_;
  Sounds sounds_;
  Language language_;
  UserProfiles profiles_;
  Connectivity connectivity_;
  Services services_;
};

}  // namespace bw
