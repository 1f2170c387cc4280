/*
 * Drives text fields and alerts through posted keys, text and touches, and checks what they do and
 * what gets past them. The fixture counts the key events that reach the stage, which stands for
 * the game. The helpers post their input and then tick, so its effect can be checked as soon as
 * they return.
 */
#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "platform/views/alert.h"
#include "platform/views/text_field.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

using ::testing::ElementsAre;

class Views : public test::RuntimeTest {
 protected:
  Views() {
    runtime.input().key.connect(stage, [this](KeyEvent&) { ++keysHeardByTheGame; });
  }

  TextField& openField(const std::string& text) {
    auto& field = stage.add<TextField>(TextFieldDef{.centre = {500, 500}, .size = {700, 200}, .text = text});
    field.takeKeyboardFocus();
    return field;
  }
  void press(KeyName key) {
    // One press is two events, so a key that the game hears adds 2 to the count.
    runtime.input().postKey(key, KeyPhase::down);
    runtime.input().postKey(key, KeyPhase::up);
    tick();
  }
  void type(const std::string& text, bool composing = false) {
    runtime.input().postText({text, composing});
    tick();
  }

  int keysHeardByTheGame = 0;
};

TEST_F(Views, FieldEditsWholeCharactersAndKeepsBackspaceFromTheGame) {
  TextField& field = openField("Жя");
  // With | as the caret, the text goes Ж|я, Жね|я, Жね|, Ж|ね, |ね. The last backspace finds nothing
  // to delete, yet the game must not hear it.
  press(KeyName::left);
  type("ね");
  press(KeyName::deleteForward);
  press(KeyName::left);
  press(KeyName::deleteBack);
  press(KeyName::deleteBack);
  EXPECT_EQ(field.text(), "ね");
  EXPECT_EQ(keysHeardByTheGame, 0);

  field.remove();
  press(KeyName::deleteBack);
  EXPECT_EQ(keysHeardByTheGame, 2);
}

TEST_F(Views, FieldReportsOnlyWhatAnInputMethodCommits) {
  TextField& field = openField("a");
  std::vector<InputPhase> phases;
  field.userInput.listen([&](InputPhase phase) { phases.push_back(phase); });
  type("ni", true);
  // This backspace belongs to the unfinished composition, so it must neither delete the "a" nor
  // report an edit.
  press(KeyName::deleteBack);
  type("你");
  press(KeyName::enter);
  press(KeyName::escape);
  EXPECT_EQ(field.text(), "a你");
  EXPECT_THAT(phases, ElementsAre(InputPhase::editing, InputPhase::submitted, InputPhase::ended));
}

TEST_F(Views, RefusedLetterLeavesTheCaretWhereATouchPutIt) {
  TextField& field = openField("ab");
  // The field's left edge is at 500 - 350 = 150, so this touch puts the caret before the "a".
  tap({155, 500});
  type("x");
  // Putting the old text back refuses the "x". A caret left behind it would give "ayb", and one
  // sent to the end "aby".
  field.setText("ab");
  type("y");
  EXPECT_EQ(field.text(), "yab");
}

TEST_F(Views, AlertLiesAboveLaterNodesAndTakesEverythingUntilDismissed) {
  int dismissed = 0;
  const AlertDef def{.message = "No connection", .button = "Ok", .onDismiss = [&] { ++dismissed; }};
  // The alert sits inside a child that was added before the rectangle, so plain drawing order
  // would put it underneath.
  Alert& alert = stage.add().add<Alert>(def);
  stage.add<Rect>(0, 0, 9000, 9000).touch.listen([](const TouchEvent&) { return ADD_FAILURE(), true; });
  tap({5, 5});
  EXPECT_EQ(dismissed, 0);
  tap(alert.button().localToContent());
  EXPECT_EQ(dismissed, 1);

  stage.add<Alert>(def);
  press(KeyName::deleteBack);
  EXPECT_EQ(dismissed, 2);
  EXPECT_EQ(keysHeardByTheGame, 0);
}

// Dismissed by a key while a finger lies on it, an alert leaves that finger nothing to tap.
TEST_F(Views, AnAlertDismissedUnderAFingerLeavesItNothingBeneath) {
  stage.add<Rect>(0, 0, 9000, 9000).tap.listen([](const TapEvent&) { return ADD_FAILURE(), true; });
  stage.add<Alert>(AlertDef{.message = "No connection", .button = "Ok"});
  touch(TouchPhase::began, {5, 5});
  press(KeyName::enter);
  touch(TouchPhase::ended, {5, 5});
}

}  // namespace
}  // namespace bw
