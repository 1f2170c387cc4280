/*
 * Runs a text script against a driver, line by line. Each line becomes a short-lived reader that
 * takes its words from left to right, checks them, then makes the matching driver call. A finger's
 * state is kept by the driver, not here, so it carries over from one line to the next. The first
 * failure ends the run.
 */
#include "playtest/script.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/scenes/scenes.h"
#include "playtest/driver.h"
#include "playtest/words.h"

namespace bw::playtest {
namespace {

void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// One line of a script. Every command reads all its arguments before it acts, so a bad line does nothing.
class Line {
 public:
  Line(std::string_view text, Driver& driver, std::ostream& out) : words_(text), driver_(driver), out_(out) {}

  void run() {
    if (words_.atEnd()) return;
    const std::string_view command = words_.word();
    // Only the start of the first word is tested, so an indented # or one with no blank after it
    // also skips the line.
    if (command.starts_with('#')) return;
    if (command == "wait") return wait();
    if (command == "tap") return driver_.tap(lastPlace());
    if (command == "down") return down();
    if (command == "move") return move();
    if (command == "up") return up();
    if (command == "key") return key();
    if (command == "type") return driver_.type(std::string(words_.rest()));
    if (command == "until") return until();
    if (command == "shot") return shot();
    if (command == "state") return state();
    throw std::runtime_error("no such command");
  }

 private:
  Vec2 lastPlace() {
    // Braces fix the order of evaluation, so X is read before Y; call parentheses would not
    // promise that.
    const Vec2 place{words_.number<double>(), words_.number<double>()};
    words_.expectEnd();
    return place;
  }

  TouchId finger(bool mustBeDown) {
    const TouchId finger = words_.number<unsigned>();
    require(driver_.isDown(finger) == mustBeDown,
            mustBeDown ? "that finger is not down" : "that finger is down already");
    return finger;
  }

  void wait() {
    const Ms time{words_.number<double>()};
    words_.expectEnd();
    require(time >= 0ms, "the time is negative");
    driver_.wait(time);
  }

  void down() {
    // Read in its own statement, since the order in which a call's arguments are evaluated is
    // unspecified.
    const TouchId which = finger(false);
    driver_.down(which, lastPlace());
  }

  void move() {
    const TouchId which = finger(true);
    driver_.move(which, lastPlace());
  }

  void up() {
    const TouchId which = finger(true);
    words_.expectEnd();
    driver_.up(which);
  }

  void key() {
    require(words_.word() == "back", "the only key is \"back\"");
    words_.expectEnd();
    driver_.back();
  }

  void until() {
    const std::string_view scene = words_.word();
    words_.expectEnd();
    if (driver_.until(scene)) return;
    require(!driver_.hasEnded(), "the game has ended");
    throw std::runtime_error(concat("the scene is still \"", driver_.runtime().scenes().currentName(), "\""));
  }

  void shot() {
    const std::string file(words_.rest());
    require(driver_.shot().savePng(file), "cannot write that file");
  }

  void state() {
    words_.expectEnd();
    // Bad UTF-8 is replaced because the library would otherwise throw an exception that is no
    // std::runtime_error, and runScript would not add the line number.
    out_ << driver_.state().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }

  Words words_;
  Driver& driver_;
  std::ostream& out_;
};

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& out) {
  int number = 1;
  for (std::string text; std::getline(script, text); ++number) {
    try {
      Line(text, driver, out).run();
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(concat("line ", number, ": ", text, ": ", error.what()));
    }
  }
  // The loop ends alike at the end of the script and on a read error; only bad() tells them apart.
  require(!script.bad(), "the script cannot be read");
}

}  // namespace bw::playtest
