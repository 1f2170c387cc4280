#pragma once

#include <vector>

#include "foundation/services.h"
#include "platform/display/group.h"
#include "platform/display/pictures.h"

namespace bw {

class Figure;
class MenuBackdrop;

// The far planets, constellations and stars on either side of the home scene's logo and play button.
void createHomeSky(Group& view, const MenuBackdrop& backdrop);

// The little planet that rises at the foot of the home scene, with four characters on its rim.
class HomePlanet : public Group {
 public:
  HomePlanet(Attach at, Services& services, const SheetPtr& sheet);

  // All four watch the control for a moment.
  void lookAt(Node& control);

 private:
  std::vector<Figure*> characters_;
};

}  // namespace bw
