/*
 * Lays out one pill for each player slot and keeps the pills, the active profile and a text field
 * for renaming in step. layoutPills reads the profiles and sets the order, and expandList and
 * collapseList then only animate the pills that are not active. During a rename the hidden label
 * of the active pill measures and holds the accepted text, and commitRename writes that text to
 * the profile. Whatever could change the active player or the field's place has to commit the
 * rename first, because the name is saved for whichever profile is active at that moment.
 */
#include "navigation/scenes/settings/player_dropdown.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/common/folders.h"
#include "foundation/common/geometry.h"
#include "foundation/common/listeners.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/services.h"
#include "foundation/settings.h"
#include "navigation/controller/navigation.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/runtime.h"
#include "platform/views/text_field.h"

namespace bw {
namespace {

const std::string kDropdownDir = kNavImgDir + "dropdown_users/";

constexpr Size kPillSize{920, 170};
constexpr Size kArrowSize{180, 170};
constexpr double kArrowX = 376;
constexpr double kActiveLabelX = -75;
constexpr Color kLabelGrey{0.3, 0.3, 0.3};
constexpr double kLargestLabel = 68;
constexpr double kSmallestLabel = 41;
constexpr double kShortName = 10;
constexpr double kLabelRoom = 550;
constexpr double kWidestLabel = 600;
constexpr Size kFieldSize{730, 200};
constexpr double kFieldLeftOfCentre = 125;
constexpr Ms kAutoCollapse = 4000ms;
constexpr Ms kPillTween = 150ms;
constexpr Ms kPillStagger = 40ms;

// Slot 1 keeps the picture's own white.
constexpr std::array<Color, 6> kSlotTints{{{1, 1, 1},
                                           {0.989, 0.726, 0.075},
                                           {0.22, 0.64, 0.706},
                                           {0.899, 0.389, 0.593},
                                           {0.604, 0.824, 0.679},
                                           {0.914, 0.397, 0.412}}};

// The field is placed by the platform in device pixels, a little lower than the label's centre.
double fieldOffsetFor(const ScreenMetrics& screen) {
  // With pixelHeight 1024 and screenW 2048 the ratio is 0.5 and the offset 7.5. When both sides
  // match the screen units exactly, the ratio is 1 and the offset 15 - 13 = 2.
  const double pixelsPerUnit = screen.pixelHeight / screen.screenW;
  const bool onePixelPerUnit = screen.pixelHeight == screen.screenW && screen.pixelWidth == screen.screenH;
  return 15 * pixelsPerUnit - (onePixelPerUnit ? 13 : 0);
}

}  // namespace

NamePill::NamePill(Attach at, int id) : Group(at), id(id) {
  image = &add<Image>(kDropdownDir + "pill-white.png", kPillSize.width, kPillSize.height);
  // Ids start at 1, and the tints repeat after the sixth slot: id 7 gets the tint of id 1.
  image->fill = kSlotTints[(id - 1) % kSlotTints.size()];
  label = &add<Text>(TextDef{.font = kSystemFont, .fontSize = kLargestLabel, .fill = kLabelGrey});
}

PlayerDropdown::PlayerDropdown(Attach at, Navigation& navigation, PlayerDropdownDef def)
    : Group(at),
      navigation_(navigation),
      def_(std::move(def)),
      soundsTable_(navigation.services().sounds, this),
      nativeFieldOffset_(fieldOffsetFor(navigation.services().screen)) {
  soundsTable_.loadSounds(
      {.dir = kSoundsCommonDir, .soundsInit = {{"tick3", "tick3.mp3"}, {"tick3-low", "tick3-low.mp3"}}});

  items_ = &add();
  // At least one slot is needed, because layoutPills falls back on the first pill.
  for (int id = 1; id <= navigation.services().settings.getMaxNumProfiles(); ++id) pills_.push_back(&createPill(id));

  arrow_ = &add<Image>(kDropdownDir + "arrow-pill-down.png", kArrowSize.width, kArrowSize.height);
  arrow_->x = kArrowX;
  if (runtime().screen().imageSuffix() == Screen::kReducedSuffix) {
    arrow_->yScale = 1.04;
    arrow_->x += 2;
  }
  arrow_->touch.listen([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) toggleList();
    return true;
  });
  // Comes last, since it works on the finished pills. Only this first layout repairs names.
  layoutPills(true);
}

NamePill& PlayerDropdown::createPill(int id) {
  NamePill& pill = items_->add<NamePill>(id);
  pill.isAvailable = navigation_.services().profiles.isAvailable(id);
  pill.touch.listen([this, &pill](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) onPillTouched(pill);
    return true;
  });
  return pill;
}

void PlayerDropdown::onRemove() {
  // The field is a child of the stage and would stay behind when this group goes. The name being
  // typed is not saved here; removeInputText does that.
  if (inputText_) {
    inputText_->giveUpKeyboardFocus();
    inputText_->remove();
  }
}

int PlayerDropdown::getAvailableNum() const {
  return static_cast<int>(std::ranges::count_if(pills_, [](const NamePill* pill) { return pill->isAvailable; }));
}

TextField* PlayerDropdown::inputText() const {
  return inputText_.get();
}

void PlayerDropdown::layoutPills(bool repairEmptyNames) {
  UserProfiles& profiles = navigation_.services().profiles;
  activePill_ = nullptr;
  for (NamePill* pill : pills_) {
    // Running transitions are stopped before the values are reset, or they would go on changing
    // them.
    for (const TransIndex slot : {NamePill::alphaSlot, NamePill::scaleSlot, NamePill::moveSlot}) {
      cancelTrans(*pill, slot);
    }
    pill->alpha = 0;
    pill->setScale(1);
    pill->isActive = false;
    pill->isAvailable = profiles.isAvailable(pill->id);
    if (!pill->isAvailable) {
      removeTouchTapListener(*pill, true);
      continue;
    }

    const std::string name = profiles.name({.id = pill->id});
    // The first pill whose profile is active wins, so there is one active pill at most.
    if (!activePill_ && profiles.isActive(pill->id)) {
      activePill_ = pill;
      pill->isActive = true;
      pill->alpha = 1;
      pill->label->x = kActiveLabelX;
      lastValidText_ = name;
    } else {
      pill->label->x = 0;
    }
    fitLabel(name, *pill->label);
    // A name that the font cannot draw would leave an empty pill.
    if (repairEmptyNames && pill->label->width() == 0) {
      const std::string repaired = profiles.getDefaultProfileName(pill->id);
      fitLabel(repaired, *pill->label);
      profiles.setName(repaired, {.id = pill->id});
      if (pill->isActive) lastValidText_ = repaired;
    }
    pill->touch.add();
  }
  // With no active profile among the available ones the first pill stands in, so that activePill_
  // is not null after a layout. It keeps its alpha of 0.
  if (!activePill_) {
    activePill_ = pills_.front();
    activePill_->isActive = true;
  }

  // The active pill comes first and the others follow in slot order. With slots 1, 2 and 4
  // available and 2 active, slot 2 stands at 0, slot 1 at 150 and slot 4 at 300.
  std::vector<NamePill*> column{activePill_};
  for (NamePill* pill : pills_) {
    if (pill->isAvailable && pill != activePill_) column.push_back(pill);
  }
  for (size_t n = 0; n < column.size(); ++n) {
    column[n]->myY = static_cast<double>(n) * kPillStep;
    column[n]->y = column[n]->myY;
  }
  // The other pills are invisible by now; for an unfolded list this stops the timer and records
  // the time of the collapse.
  collapseList();
}

void PlayerDropdown::fitLabel(const std::string& text, Text& label) const {
  label.setText(text);
  // This counts bytes and not characters, so a name with accented letters or other multi-byte
  // characters counts as longer than it looks.
  const double bytes = static_cast<double>(text.size());
  double size =
      twoDistMatch(bytes, kShortName, UserProfiles::getMaxNameCharacters(), kSmallestLabel, kLargestLabel, true);
  label.setFontSize(size);
  // Grows the text in steps of 1 until it fills the room or reaches the largest size. The min
  // makes the last step land on exactly 68, for instance from 67.5, which the comparison with !=
  // relies on to end the loop.
  while (label.width() < kLabelRoom && size != kLargestLabel) {
    size = std::min(size + 1, kLargestLabel);
    label.setFontSize(size);
  }
}

void PlayerDropdown::toggleList() {
  if (expanded_) return collapseList();
  expandList();
  soundsTable_.playSound("tick3");
}

void PlayerDropdown::expandList() {
  // Done before another pill can be chosen, because the commit saves to the active profile.
  commitRename();
  collapseTime_.reset();
  myTimer = after(kAutoCollapse, [this] { collapseList(); });
  expanded_ = true;

  int k = 0;
  for (NamePill* pill : pills_) {
    if (!pill->isAvailable) continue;
    // Counts the active pill too, though it does not move. With three pills and the second one
    // active, the first starts at once and the third after 80 ms.
    ++k;
    if (pill == activePill_) continue;
    // Only a pill that is fully hidden is put at the starting pose; one still fading out carries
    // on from where it is.
    if (pill->alpha == 0) {
      pill->y = pill->myY + 50;
      pill->xScale = 0.4;
      pill->yScale = 0.7;
    }
    const Ms delay = (k - 1) * kPillStagger;
    gradualAlpha({.obj = pill, .v1 = 1, .dur = kPillTween, .del = delay, .transIndex = NamePill::alphaSlot});
    scaleObj({.obj = pill,
              .sc = 1,
              .dur = kPillTween,
              .del = delay,
              .ease = Ease::outBounce,
              .transIndex = NamePill::scaleSlot});
    moveXY({.obj = pill,
            .y = pill->myY,
            .dur = kPillTween,
            .del = delay,
            .ease = Ease::outBounce,
            .transIndex = NamePill::moveSlot});
  }
}

void PlayerDropdown::collapseList() {
  if (!expanded_) return;
  collapseTime_ = runtime().now();
  myTimer.cancel();
  expanded_ = false;

  const int n = getAvailableNum();
  int k = 0;
  for (NamePill* pill : pills_) {
    if (!pill->isAvailable) continue;
    ++k;
    if (pill == activePill_) continue;
    // Runs in the reverse order of unfolding: of four pills the last fades at once and the first
    // after 120 ms.
    gradualAlpha(
        {.obj = pill, .v1 = 0, .dur = kPillTween, .del = (n - k) * kPillStagger, .transIndex = NamePill::alphaSlot});
  }
}

void PlayerDropdown::onPillTouched(NamePill& pill) {
  if (&pill == activePill_) return startRename();
  if (!pill.isAvailable) return;
  soundsTable_.playSound("tick3-low");
  navigation_.services().profiles.changeActiveProfile(pill.id);
  layoutPills(false);
  // Called after the new layout, so the callback already finds the new active pill.
  if (def_.customAfterSelect) def_.customAfterSelect();
}

std::optional<double> PlayerDropdown::fieldY() const {
  // With a page at 300, this group at -110, an offset of 2 and a limit of 200 the result is 192,
  // which is too high, and there is no position.
  const double at = def_.getPageY() + y + nativeFieldOffset_;
  if (at <= def_.inputTopLimit) return std::nullopt;
  return at;
}

void PlayerDropdown::startRename() {
  const std::optional<double> at = fieldY();
  // Does nothing while a rename is running or while the pill is scrolled too far up for the field.
  if (inputText_ || !at || !activePill_) return;
  Text& label = *activePill_->label;
  label.isVisible = false;
  TextField& field =
      runtime().stage().add<TextField>(TextFieldDef{.centre = {ScreenMetrics::halfW - kFieldLeftOfCentre, *at},
                                                    .size = kFieldSize,
                                                    .text = label.text(),
                                                    .fontSize = std::floor(label.fontSize()),
                                                    .align = TextAlign::center,
                                                    .color = kLabelGrey,
                                                    .hasBackground = false});
  // The reference and the listener are in place before the field takes the focus, so that input
  // phases following from it are handled.
  inputText_ = field;
  field.userInput.listen([this](InputPhase phase) { onNameFieldInput(phase); });
  field.takeKeyboardFocus();
}

void PlayerDropdown::onNameFieldInput(InputPhase phase) {
  switch (phase) {
    case InputPhase::began: collapseList(); break;
    case InputPhase::editing: onNameEdited(); break;
    case InputPhase::ended:
    case InputPhase::submitted: commitRename(); break;
  }
}

void PlayerDropdown::onNameEdited() {
  if (!inputText_ || !activePill_) return;
  Text& label = *activePill_->label;
  std::string text = ProfileRules::cutName(inputText_->text());
  fitLabel(text, label);
  // A name that is too wide, or that has no width, is put back to the last accepted one. Deleting
  // the only letter of "A" therefore brings the "A" back.
  if (label.width() > kWidestLabel || label.width() == 0) {
    text = lastValidText_;
    fitLabel(text, label);
  }
  if (!text.empty()) lastValidText_ = text;
  // Written back to the field as well, so that it shows the cut or restored name and not what was
  // typed.
  inputText_->setText(text);
  inputText_->setFontSize(std::floor(label.fontSize()));
}

void PlayerDropdown::positionField() {
  if (!inputText_) return;
  if (const std::optional<double> at = fieldY()) {
    inputText_->y = *at;
  } else {
    commitRename();
  }
}

void PlayerDropdown::commitRename() {
  if (!inputText_) return;
  TextField& field = *inputText_;
  // The reference is cleared and the listener removed before the focus is given up, so that an
  // ended phase cannot start a second commit.
  inputText_ = {};
  field.userInput.remove();

  Text& label = *activePill_->label;
  label.isVisible = true;
  if (field.text().empty()) {
    fitLabel(lastValidText_, label);
    lastValidText_ = label.text();
  }
  const ScreenMetrics& screen = navigation_.services().screen;
  if (std::abs(runtime().screen().visibleArea().width() - screen.screenW) > 3) navigation_.hideNavigationBar();
  // Saves the label's text and not the field's, since the label holds the version that was cut and
  // checked for width.
  navigation_.services().profiles.setName(label.text());

  field.giveUpKeyboardFocus();
  field.remove();
}

}  // namespace bw
