#pragma once

#include "foundation/foundation.h"
#include "support/runtime_fixture.h"

namespace bw::test {

// Release settings, except that there is never a server to dial.
inline Settings offlineSettings() {
  Settings settings;
  settings.serverAddress.clear();
  return settings;
}

// The services on a runtime without a window. No language or profile is loaded until the test asks for it.
class ServicesTest : public RuntimeTest {
 protected:
  Foundation foundation{runtime, offlineSettings()};
  Services& services = foundation.services();
};

}  // namespace bw::test
