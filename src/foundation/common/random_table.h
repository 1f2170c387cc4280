#pragma once

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace bw {

enum class Dealing { shuffled, inOrder };

// A shuffle bag: it deals every value once before any comes again, and never the same one twice in a row.
template <class T = std::string>
class RandomTable {
 public:
  RandomTable() = default;
  RandomTable(Random& random, std::vector<T> values, Dealing dealing = Dealing::shuffled)
      : random_(&random), dealing_(dealing), contents_(std::move(values)) {
    if (dealing_ == Dealing::inOrder) std::reverse(contents_.begin(), contents_.end());
    refill();
  }

  bool isEmpty() const { return contents_.empty(); }

  // An empty bag gives an empty value.
  T giveRandomValue() {
    if (left_.empty()) return T();
    T dealt = std::move(left_.back());
    left_.pop_back();
    if (left_.empty()) {
      refill();
      avoidRepeating(dealt);
    }
    return dealt;
  }

 private:
  void refill() {
    left_ = contents_;
    if (dealing_ == Dealing::shuffled) random_->shuffle(left_);
  }

  void avoidRepeating(const T& dealt) {
    if (left_.size() < 2 || left_.back() != dealt) return;
    if (left_.size() == 2) {
      left_.pop_back();
    } else {
      std::swap(left_.back(), left_[left_.size() - 2]);
    }
  }

  Random* random_ = nullptr;
  Dealing dealing_ = Dealing::shuffled;
  std::vector<T> contents_;
  // Dealt from the back.
  std::vector<T> left_;
};

// A bag of ids.
inline RandomTable<> createRandomTable(Random& random, std::vector<std::string> ids,
                                       Dealing dealing = Dealing::shuffled) {
  return {random, std::move(ids), dealing};
}

// A bag of the numbers 1 to `count`.
inline RandomTable<int> createRandomTable(Random& random, int count, Dealing dealing = Dealing::shuffled) {
  std::vector<int> numbers(std::max(count, 0));
  std::iota(numbers.begin(), numbers.end(), 1);
  return {random, std::move(numbers), dealing};
}

// One element, each with the same chance. An empty list gives an empty value.
template <class List>
typename List::value_type randChoose(Random& random, const List& list) {
  return std::empty(list) ? typename List::value_type() : random.pick(list);
}

template <class T>
T randChoose(Random& random, std::initializer_list<T> list) {
  return randChoose<std::initializer_list<T>>(random, list);
}

// A copy in random order.
template <class T>
[[nodiscard]] std::vector<T> shuffleTable(Random& random, std::vector<T> list) {
  random.shuffle(list);
  return list;
}

}  // namespace bw
