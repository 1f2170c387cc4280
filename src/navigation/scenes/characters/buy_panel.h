#pragma once

#include <string_view>

#include "navigation/scenes/characters/character_icon.h"

namespace bw {

// The white card that grows out of a locked icon and asks whether to buy its character.
class BuyPanel : public Group {
 public:
  enum class State { closed, opening, open, closing };
  static constexpr Ms kToggleTime = 180ms;

  // Closed, it is transparent and has `closedSize`.
  BuyPanel(Attach at, const IconContext& context, CharacterIcon& icon, Size closedSize);

  State state() const { return state_; }
  bool isClosed() const { return state_ == State::closed; }
  bool isUp() const { return state_ == State::opening || state_ == State::open; }

  void open();
  void close(Callback onDone);

 private:
  Group& addButton(const IconContext& context, std::string_view symbol, Vec2 place, Callback action);
  void addLabel(const IconContext& context, double labelY);

  Group* okButGr_ = nullptr;
  Group* cancelButGr_ = nullptr;
  Vec2 closedScale_;
  State state_ = State::closed;
};

}  // namespace bw
