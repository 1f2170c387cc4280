/*
 * Reads path data into a Shape in one pass over the text. Each step takes the numbers of one
 * command, and the command stays in force while more numbers follow. The pen, the start of the
 * outline and the heading of the last curve carry over between steps, and text that does not fit
 * throws.
 */
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "bake/kit/shape.h"

namespace bw::bake {
namespace {

class PathReader {
 public:
  // Keeps a reference and a pointer into the text, which must outlive the reader.
  explicit PathReader(const std::string& data) : data_(data), at_(data.c_str()) {}

  Shape read() {
    for (skipBlanks(); *at_; skipBlanks()) {
      if (std::isalpha(*at_)) command_ = *at_++;
      step();
    }
    return shape_;
  }

 private:
  void step() {
    Point control;  // The last of a cubic curve, which "S" mirrors.
    const int command = std::toupper(command_);
    switch (command) {
      case 'M':
        shape_.moveTo(start_ = pen_ = point());
        // More pairs after a move are lines: "M0 0 10 0" draws to (10, 0).
        command_ = relative() ? 'l' : 'L';
        break;
      case 'L': shape_.lineTo(pen_ = point()); break;
      case 'H': shape_.lineTo(pen_ = {value() + (relative() ? pen_.x : 0), pen_.y}); break;
      case 'V': shape_.lineTo(pen_ = {pen_.x, value() + (relative() ? pen_.y : 0)}); break;
      case 'Q':
        control = point();
        shape_.quadTo(control, pen_ = point());
        break;
      case 'C':
      case 'S': {
        // After a curve with its last control at (8, -3) and its end at (10, 0), "S" starts
        // towards (12, 3). After other commands the heading is zero and the pen itself serves.
        const Point first = command == 'C' ? point() : pen_ + heading_;
        control = point();
        shape_.curveTo(first, control, pen_ = point());
        break;
      }
      case 'Z':
        shape_.close();
        pen_ = start_;
        // Z takes no numbers, so if it stayed in force, a number after it would loop for ever.
        command_ = 0;
        break;
      default: fail();
    }
    heading_ = command == 'C' || command == 'S' ? pen_ - control : Point();
  }

  bool relative() const { return std::islower(command_); }
  void skipBlanks() { at_ += std::strspn(at_, " ,\t\n"); }
  [[noreturn]] void fail() const { throw std::runtime_error("bad path data: " + data_); }

  double value() {
    skipBlanks();
    char* end = nullptr;
    // Stops where the number ends, so "0-1" reads as 0 and then -1.
    const double result = std::strtod(at_, &end);
    if (end == at_) fail();
    at_ = end;
    return result;
  }

  Point point() {
    // In its own statement, so that x is sure to be read before y.
    const double x = value();
    return Point(x, value()) + (relative() ? pen_ : Point());
  }

  const std::string& data_;
  const char* at_;
  char command_ = 0;
  Shape shape_;
  Point start_;
  Point pen_;
  Point heading_;
};

}  // namespace

Shape path(const std::string& data) {
  return PathReader(data).read();
}

}  // namespace bw::bake
