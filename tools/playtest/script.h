#pragma once

#include <iosfwd>

namespace bw::playtest {

class Driver;

// Plays a script, one command a line; blank lines and those that begin with # are skipped. Places are content units.
//
//   wait MS           tap X Y          down FINGER X Y     move FINGER X Y     up FINGER
//   key back          type TEXT        until SCENE         shot FILE.png       state
//
// `state` writes one line of JSON to `out`. A line that is bad or that fails throws std::runtime_error, naming it.
void runScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace bw::playtest
