#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace bw {

template <class List, class Value>
bool existsInTable(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class T>
bool existsInTable(std::initializer_list<T> list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A reversed copy.
template <class T>
[[nodiscard]] std::vector<T> reverseTable(const std::vector<T>& list) {
  return {list.rbegin(), list.rend()};
}

// Holds the last frame of a sequence for `count` more frames. Counts often come from a time, so only the whole part
// is used.
template <class T>
void tableStay(std::vector<T>& list, double count) {
  if (list.empty() || count < 1) return;
  const T last = list.back();
  list.insert(list.end(), static_cast<std::size_t>(count), last);
}

// Makes a sequence hold its last frame, run backwards and hold its first: {1, 2, 3} with 2 and 1 becomes
// {1, 2, 3, 3, 3, 3, 2, 1, 1}.
template <class T>
void tableBounceAndStay(std::vector<T>& list, double stay, double extra = 0) {
  const std::vector<T> back = reverseTable(list);
  tableStay(list, stay);
  list.insert(list.end(), back.begin(), back.end());
  tableStay(list, extra);
}

// Lists and records compare with ==. This adds the comparison that disregards the order.
template <class T>
bool areTablesEqual(const std::vector<T>& table1, const std::vector<T>& table2, bool sortingAllowed = false) {
  if (!sortingAllowed) return table1 == table2;
  return std::is_permutation(table1.begin(), table1.end(), table2.begin(), table2.end());
}

}  // namespace bw
