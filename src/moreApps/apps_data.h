#pragma once

#include "moreApps/app_list.h"

namespace bw {

// The built-in catalogue: this game and the maker's other apps as they were when it was built. Its titles,
// descriptions and captions are ids of the more-apps texts, and its pictures lie among the assets in "moreApps/".
AppsDocument builtInAppsData();

}  // namespace bw
