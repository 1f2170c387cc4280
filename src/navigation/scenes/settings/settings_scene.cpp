/*
 * Lays out the settings page and turns its taps into changes of the player profiles. Three bands
 * are stacked on one page, and the height summed up while they are built decides how far the page
 * may be dragged. Touches go through SettingsPage, which works on the scene's own drag fields and
 * limits, while a runtime listener samples those fields to give the glide its speed. Adding or
 * deleting a player first adjusts the dropdown and then refreshes the controls, which take the
 * number of players from it. Deleting passes a popup and the parent lock first. Leaving the scene
 * ends the input, applies the name codes and saves.
 */
#include "navigation/scenes/settings/settings_scene.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/dragging.h"
#include "foundation/common/folders.h"
#include "foundation/common/listeners.h"
#include "foundation/common/scenery.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/touch_feedback.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "foundation/profiles/user_profiles.h"
#include "foundation/services.h"
#include "foundation/settings.h"
#include "level/play/chapter_index.h"
#include "navigation/controller/navigation.h"
#include "navigation/misc/parent_lock.h"
#include "navigation/scenes/settings/name_codes.h"
#include "navigation/scenes/settings/player_dropdown.h"
#include "navigation/scenes/settings/settings_popups.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/runtime.h"

namespace bw {
namespace {

const std::string kSettingsImgDir = kNavImgDir + "navSettings/";

constexpr int kLargeScreenPixels = 1400;

// The y values below count from the page's top, so the options band starts where the top band
// ends, at 810.
constexpr double kTopBandH = 810;
constexpr double kDeleteBandH = 400;
constexpr double kTitleY = 290;
constexpr double kPlayersRowY = 560;
constexpr double kAddButtonRight = 750;
constexpr double kEasyY = 970;
// Each of these is an offset from the row above: hard is at 970 + 285 = 1255, music at 1255 +
// 370.5 = 1625.5, and the band ends at 1625.5 + 285 = 1910.5. With the delete band the page is
// 2310.5 high.
constexpr double kHardBelowEasy = 285;
constexpr double kMusicBelowHard = 370.5;
constexpr double kBandBelowMusic = 285;
constexpr double kCirclesLeftOfCentre = 30;
constexpr double kLabelGap = 110;
constexpr double kHelpLinkY = 1845;
constexpr double kDimmed = 0.4;
constexpr double kPressScale = 1.3;
// Of the glide after a drag.
constexpr double kFlingFactor = 20;
constexpr double kGlideSpeed = 50;
constexpr Ms kLongestGlide = 2000ms;

// The add and delete gaps must be exceeded, not just reached: a second add exactly 500 ms after
// the first is still refused.
constexpr Ms kAddGap = 500ms;
constexpr Ms kDeleteGap = 700ms;
constexpr Ms kOptionsAfterCollapse = 500ms;
constexpr double kUnderTopEdge = 20;

constexpr Color kInk{0.165, 0.102, 0.333};
constexpr Color kWhite{1, 1, 1};

const std::string kDeletePopupId = "delete player popup";

}  // namespace

// The page follows a finger up and down and glides on after it.
class SettingsPage : public Group, public Draggable {
 public:
  // Group comes first among the bases, so the node handed to Draggable is already constructed.
  SettingsPage(Attach at, SettingsScene& scene) : Group(at), Draggable(static_cast<Node&>(*this)), scene_(scene) {
    scrollAxis = Axis::y;
  }

  // A touch that begins on the page closes the name input and the player list, even when the page
  // is too short to scroll.
  bool onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && scene_.isInteractive_) {
      scene_.dropdown_->removeInputText();
      scene_.dropdown_->collapse();
    }
    // This also keeps touchEnd's limits in order, since no drag starts unless the lowest y is
    // below topEdge_.
    if (!scene_.pageScrolls()) return true;
    const bool taken =
        onTouchDragSimple(event, {.axis = Axis::y, .yMin = scene_.lowestPageY(), .yMax = scene_.topEdge_});
    // Only moves leave a step here; trackPageDrag later compares it with the one it saw before.
    if (event.phase == TouchPhase::moved) scene_.lastDragStep_ = dragMoveY();
    return taken;
  }

  // The running move is cancelled first, so the new glide starts from the y where the finger left
  // the page.
  void touchEnd(TouchEnd /*end*/) override {
    cancelTrans(*this, kMoveTransIndex);
    scene_.lastDragStep_ = dragMoveY();
    // The glide uses the step sampled by trackPageDrag, not the one just stored. A sampled step of
    // 12 aims 20 * 12 = 240 further on, and a step of 0 leaves the target at y unless a limit
    // pulls it in. std::clamp needs its lower bound to be no greater than the upper one, which
    // holds only for a page that scrolls.
    const double target = std::clamp(y + kFlingFactor * scene_.frameDragStep_, scene_.lowestPageY(), scene_.topEdge_);
    // The duration grows with the distance at a fixed speed but is capped at 2000 ms, so a long
    // glide runs faster instead of longer.
    const Ms dur = std::min(setDuration({0, y}, {0, target}, kGlideSpeed), kLongestGlide);
    moveXY({.obj = *this, .y = target, .dur = dur, .ease = Ease::outExpo, .transIndex = kMoveTransIndex});
  }

 private:
  SettingsScene& scene_;
};

// NavScene is constructed before the members, so services() can be used in their initialisers.
SettingsScene::SettingsScene(Attach at, Navigation& navigation, const ChapterIndex& chapters, ParentLock& parentLock)
    : NavScene(at, navigation),
      chapters_(chapters),
      parentLock_(parentLock),
      soundsTable_(services().sounds, this),
      largeScreen_(services().screen.pixelWidth >= kLargeScreenPixels),
      hasHelpLink_(runtime().device().info().platform != OperatingSystem::android) {}

// The order matters: topEdge_ is read while the page is built, and the page must exist with its
// full height before its y can be set and the listener can use the dropdown.
void SettingsScene::create() {
  // Ticks are looked up by position, easy at 0 and hard at 1, so the list has to be empty before
  // the options are added.
  options_.clear();
  const ScreenMetrics& screen = services().screen;
  topEdge_ = screen.topEdge;

  Image& background = createBackground(*this, services());
  if (navigation().willHideNavigationBar) background.setSize({background.width() + 380, background.height()});
  Image& planet = add<Image>(kSettingsImgDir + "blurred_bot_planet.png", 1290 * 2, 457 * 2);
  planet.alpha = 0.65;
  planet.setPosition({ScreenMetrics::halfW, screen.botEdge - 230});

  buildSettingsPage();
  soundsTable_.loadSounds(
      {.dir = kSoundsCommonDir,
       .soundsInit = {
           {"tick3-low", "tick3-low.mp3"}, {"home_back", "home_back.mp3"}, {"level_tick", "level_tick.mp3"}}});
  // Lies far enough in the past that the bin's 700 ms gap has already run out at the start: at
  // time 0 the difference is 50000 ms.
  deletePopupCloseTime_ = -50000ms;
  addRuntimeListener([this] { trackPageDrag(); });
  // The page starts with its bottom on the screen's bottom edge, and willShow then moves it up or
  // down to its top position.
  page_->y = lowestPageY();
  refreshSettingsControls();
}

// The page's own coordinates: x as the content's, y from the page's top.
void SettingsScene::buildSettingsPage() {
  page_ = &add<SettingsPage>(*this);
  // The page's touch and tap handlers are set here but take part only once didShow adds them.
  page_->touch.setHandler([this](const TouchEvent& event) { return page_->onTouch(event); });
  page_->tap.setHandler([](const TapEvent&) { return true; });
  // The bands are built from top to bottom because buildDeleteBand takes its place from the
  // pageHeight_ that buildOptionsBand sets.
  buildSettingsTop();
  buildOptionsBand();
  buildDeleteBand();
  // Over the options, into which the list unfolds.
  dropdown_->toFront();
}

// The rectangle is placed by its centre, hence top + height / 2: the top band of 810 is centred at
// y 405. It is 4 wider than the screen, 2 on each side.
Node& SettingsScene::addBand(double top, double height, Color tint, double bandAlpha) {
  const ScreenMetrics& screen = services().screen;
  Rect& band = page_->add<Rect>(ScreenMetrics::halfW, top + height / 2, screen.screenW + 4, height);
  band.fill = tint;
  band.alpha = bandAlpha;
  band.isHitTestable = true;
  return band;
}

void SettingsScene::buildSettingsTop() {
  const ScreenMetrics& screen = services().screen;
  addBand(0, kTopBandH, {0.08, 0.06, 0.24}, 0.35);
  Text& title = addLabel("settings", {ScreenMetrics::halfW, kTitleY}, largeScreen_ ? 110 : 125, 0.5);
  title.fill = kWhite;
  const double widest = screen.screenW - 180;
  // A title is only ever shrunk, never enlarged: at a width of 1200 with 1000 allowed it gets the
  // scale 1000 / 1200.
  if (title.width() > widest) title.setScale(widest / title.width());
  createPlayersRow(kPlayersRowY);
}

// The dropdown reports a selection back through refreshSettingsControls and reads the page's y
// through a function, as that changes with each drag. The input limit is a plain number, fixed
// here from topEdge_.
void SettingsScene::createPlayersRow(double rowY) {
  dropdown_ = &page_->add<PlayerDropdown>(navigation(),
                                          PlayerDropdownDef{.customAfterSelect = [this] { refreshSettingsControls(); },
                                                            .getPageY = [this] { return page_->y; },
                                                            .inputTopLimit = topEdge_ + 70});
  dropdown_->setPosition({ScreenMetrics::halfW, rowY});

  addButton_ = &page_->add();
  addButton_->setPosition({ScreenMetrics::halfW + kAddButtonRight, rowY});
  Circle& around = addButton_->add<Circle>(0, 0, 175);
  // Invisible but hit-testable, the circle widens the area that answers a finger without being
  // drawn.
  around.isVisible = false;
  around.isHitTestable = true;
  addButton_->add<Image>(kSettingsImgDir + "icon-add.png", 175, 175);
  // The press effect asks the same canAddPlayer as the action does, so a button that would do
  // nothing does not grow either.
  addTouchFeedback({.obj = *addButton_, .sc = kPressScale, .disableTouchesBelow = true, .beganCondition = [this] {
                      return isInteractive_ && canAddPlayer();
                    }});
  addButton_->tap.listen([this](const TapEvent&) {
    if (isInteractive_) addPlayer();
    return true;
  });
  Text& label = addLabel("new", {addButton_->x, rowY + 140}, 52, 0.5);
  label.fill = kWhite;
  addLabel_ = &label;
}

// Sets pageHeight_, on which the delete band, the scroll limit and the starting position depend.
void SettingsScene::buildOptionsBand() {
  const double hardY = kEasyY + kHardBelowEasy;
  const double musicY = hardY + kMusicBelowHard;
  const double bandBottom = musicY + kBandBelowMusic;
  addBand(kTopBandH, bandBottom - kTopBandH, {0.97, 0.95, 1}, 0.9);
  pageHeight_ = bandBottom + kDeleteBandH;

  const double circleX = ScreenMetrics::halfW - kCirclesLeftOfCentre;
  addLabel("select levels", {circleX - kLabelGap, kEasyY}, 65, 1);
  addLabel("music", {circleX - kLabelGap, musicY}, 65, 1);
  // The order easy, hard, music is relied on by the two puzzle counts below and by onTickTapped,
  // which reads options_[0] as easy.
  createTickOption("easy", kEasyY, 550);
  createTickOption("hard", hardY, 550);
  createTickOption("music", musicY, 500);
  createPuzzleCount(Difficulty::easy, options_[0]);
  createPuzzleCount(Difficulty::hard, options_[1]);
  if (hasHelpLink_) createHelpLink();
}

// The music option gets no label here, since buildOptionsBand puts that word to the left of the
// circle. For easy and hard, the word goes to the right.
void SettingsScene::createTickOption(const std::string& id, double atY, double areaWidth) {
  TickOption option{.id = id, .isDifficulty = id != "music"};
  Group& group = page_->add();
  group.setPosition({ScreenMetrics::halfW - kCirclesLeftOfCentre, atY});
  option.group = &group;

  // Added before the images so that it lies behind them, and with no size yet because the group's
  // height is measured only after its contents are in.
  Rect& area = group.add<Rect>(0, 0, 0, 0);
  option.circle = &group.add<Image>(kSettingsImgDir + "tick-circle.png", 157, 157);
  option.tick = &group.add<Image>(kSettingsImgDir + "tickbox.png", 90, 90);
  option.tick->isVisible = false;
  if (option.isDifficulty) {
    Language& language = services().language;
    const TextEntry entry = language.getString(id + " word");
    Text& label = group.add<Text>(TextDef{.text = entry.text,
                                          .x = kLabelGap,
                                          .y = -37,
                                          .font = language.fontsStyle1().bold,
                                          .fontSize = 65 + entry.custom1.value_or(0),
                                          .fill = kInk});
    label.anchorX = 0;
    if (label.width() > 770) label.setScale(770 / label.width());
  }
  addTouchFeedback({.obj = *option.circle, .sc = kPressScale, .disableTouchesBelow = true});

  const double height = group.height() + 65;
  area.setSize({areaWidth, height});
  // The left edge stays at -120 whatever the width: 550 gives a centre of 155 and a span from -120
  // to 430, 500 gives a centre of 130 and an end at 380.
  area.x = -120 + areaWidth / 2;
  area.isVisible = false;
  area.isHitTestable = true;
  options_.push_back(option);
  const size_t index = options_.size() - 1;
  // The index is captured rather than a reference, because a later push_back may move the vector's
  // elements and leave a reference dangling.
  createTapArea(area, [this, index] { onTickTapped(options_[index]); });
}

// Adds up the puzzles of all chapters of one difficulty, counting chapters from 1, and puts the
// sum into the translated text.
void SettingsScene::createPuzzleCount(Difficulty mode, const TickOption& option) {
  int count = 0;
  for (int chapter = 1; chapter <= chapters_.getTotalChapters(mode); ++chapter) {
    count += chapters_.getTotalPuzzles(mode, chapter);
  }
  Language& language = services().language;
  const TextEntry entry = language.getString(mode == Difficulty::easy ? "num easy levels" : "num hard levels");
  std::string text = entry.text;
  const std::string number = std::to_string(count);
  // The search goes on behind the inserted number, so every "#num#" is replaced once. The 5 is the
  // length of that marker.
  for (size_t at = text.find("#num#"); at != std::string::npos; at = text.find("#num#", at + number.size())) {
    text.replace(at, 5, number);
  }
  // Where the screen's left edge is negative, the text may grow wider by that amount: a leftEdge
  // of -100 makes the width 1010 before the language's own correction.
  const double leftMargin = -services().screen.leftEdge;
  Text& label = page_->add<Text>(TextDef{.text = text,
                                         .font = language.fontsStyle1().bold,
                                         .fontSize = (largeScreen_ ? 43 : 50) + entry.custom1.value_or(0),
                                         .width = 910 + leftMargin + entry.custom2.value_or(0),
                                         .fill = {0, 0, 0}});
  label.setAnchor(0, 0);
  label.setPosition({option.group->x + kLabelGap, option.group->y + 15});
}

void SettingsScene::createHelpLink() {
  Language& language = services().language;
  const TextEntry entry = language.getString("sound problems");
  Group& link = page_->add();
  Text& text = link.add<Text>(TextDef{.text = "* " + entry.text,
                                      .font = language.fontsStyle1().bold,
                                      .fontSize = 65 + entry.custom1.value_or(0) - (largeScreen_ ? 20 : 12),
                                      .fill = kInk});
  text.alpha = 0.8;
  Rect& area = link.add<Rect>(0, 0, text.width(), 150);
  area.isVisible = false;
  area.isHitTestable = true;
  // The link is placed by its centre, so its right end stays 50 inside the screen edge for any
  // text: a width of 600 puts the centre 350 from the edge.
  link.setPosition({services().screen.rightEdge - 50 - text.width() / 2, kHelpLinkY});
  addTouchFeedback(
      {.obj = link, .sc = 1.05, .disableTouchesBelow = true, .beganCondition = [this] { return !soundPopup_; }});
  createTapArea(area, [this] { openSoundProblemsPopup(); });
}

// Must run after buildOptionsBand: with a height of 2310.5 the band begins at 1910.5, directly
// under the options.
void SettingsScene::buildDeleteBand() {
  const double top = pageHeight_ - kDeleteBandH;
  addBand(top, kDeleteBandH, {0.08, 0.06, 0.24}, 0.35);
  bin_ = &page_->add();
  bin_->setPosition({ScreenMetrics::halfW - 17, top + 156});
  Circle& area = bin_->add<Circle>(10, 50, 250);
  // Flattens the circle into an ellipse, 500 wide and 370 high.
  area.yScale = 370.0 / 500;
  area.isVisible = false;
  area.isHitTestable = true;
  bin_->add<Image>(kSettingsImgDir + "binBase.png", 175, 175);
  bin_->add<Image>(kSettingsImgDir + "binCap.png", 82, 27).y = -175 / 2.0 + 52;
  // It keeps the finger from the page, which would take it and never let the bin settle.
  addTouchFeedback({.obj = area,
                    .animObj = Ref<Node>(*bin_),
                    .sc = kPressScale,
                    .disableTouchesBelow = true,
                    .beganCondition = [this] { return canDeletePlayer(); }});
  // The condition is checked again at the tap, since it may have changed after the press began.
  createTapArea(area, [this] {
    if (canDeletePlayer()) askDeletePlayer();
  });
  Text& label = addLabel("delete round", {bin_->x, bin_->y + 100}, 52, 0.5);
  label.fill = kWhite;
  label.anchorY = 0;
  binLabel_ = &label;
}

// The text entry's custom1 is a correction of the font size for that text; without one the given
// size stands.
Text& SettingsScene::addLabel(const std::string& textId, Vec2 at, double fontSize, double anchorX) {
  Language& language = services().language;
  const TextEntry entry = language.getString(textId);
  Text& label = page_->add<Text>(TextDef{.text = entry.text,
                                         .x = at.x,
                                         .y = at.y,
                                         .font = language.fontsStyle1().bold,
                                         .fontSize = fontSize + entry.custom1.value_or(0),
                                         .fill = kInk});
  label.anchorX = anchorX;
  return label;
}

// Each tap is reported as handled, even when the action does not run. The name input is closed
// before the position is checked, so a tap on an area too near the top edge still ends the typing.
// The area is captured by reference and has to live as long as its listener.
void SettingsScene::createTapArea(Node& area, std::function<void()> action) {
  area.tap.listen([this, &area, action = std::move(action)](const TapEvent&) {
    if (!isInteractive_) return true;
    dropdown_->removeInputText();
    // An area that the page has carried up under the top edge does not react.
    if (area.localToContent().y <= topEdge_ + kUnderTopEdge) return true;
    action();
    return true;
  });
}

void SettingsScene::onTickTapped(TickOption& option) {
  dropdown_->collapse();
  // Easy and hard exclude each other, and tapping the ticked one changes nothing, so one of them
  // stays ticked. Music can be switched both ways.
  if (option.isDifficulty && option.tick->isVisible) return;
  const std::optional<Ms> collapsed = dropdown_->collapseTime();
  // For 500 ms after the list's recorded collapse a tap changes no option.
  if (collapsed && runtime().now() - *collapsed < kOptionsAfterCollapse) return;

  soundsTable_.playSound("tick3-low");
  option.tick->isVisible = !option.tick->isVisible;
  UserProfiles& profiles = services().profiles;
  if (option.isDifficulty) {
    for (TickOption& other : options_) {
      // Tapping an unticked hard ticks it and so unticks easy, after which options_[0] is false
      // and hard is stored.
      if (other.isDifficulty && &other != &option) other.tick->isVisible = !option.tick->isVisible;
    }
    const bool easyTicked = options_[0].tick->isVisible;
    profiles.setGameDifficulty(easyTicked ? Difficulty::easy : Difficulty::hard);
  } else {
    profiles.setMusicEnabled(option.tick->isVisible);
  }
}

// Brings dimming and ticks in line with the profiles. The number of players comes from the
// dropdown, so after adding or deleting, adjust must be called first or the old number would be
// used.
void SettingsScene::refreshSettingsControls() {
  const UserProfiles& profiles = services().profiles;
  const int players = dropdown_->getAvailableNum();
  bin_->alpha = binLabel_->alpha = players > 1 ? 1 : kDimmed;
  const bool roomForMore = players < services().settings.getMaxNumProfiles();
  addButton_->alpha = addLabel_->alpha = roomForMore ? 1 : kDimmed;
  for (TickOption& option : options_) {
    if (option.id == "easy") option.tick->isVisible = profiles.gameDifficulty() == Difficulty::easy;
    if (option.id == "hard") option.tick->isVisible = profiles.gameDifficulty() == Difficulty::hard;
    if (option.id == "music") option.tick->isVisible = profiles.musicEnabled();
  }
}

// Refuses at the maximum number of profiles; without an earlier add there is no gap to wait for.
bool SettingsScene::canAddPlayer() const {
  if (dropdown_->getAvailableNum() >= services().settings.getMaxNumProfiles()) return false;
  return !lastAddTime_ || runtime().now() - *lastAddTime_ > kAddGap;
}

void SettingsScene::addPlayer() {
  if (!canAddPlayer()) return;
  dropdown_->removeInputText();
  // Set before the profile is created, so a failed attempt also starts the 500 ms gap.
  lastAddTime_ = runtime().now();
  UserProfiles& profiles = services().profiles;
  if (!profiles.createNewProfile()) return;
  soundsTable_.playSound("level_tick");
  profiles.saveProfiles({.skipCheck = true});
  dropdown_->adjust();
  refreshSettingsControls();
}

// The last player can't be deleted, and the gap counts from the moment the popup starts to close.
bool SettingsScene::canDeletePlayer() const {
  return isInteractive_ && dropdown_->getAvailableNum() > 1 && runtime().now() - deletePopupCloseTime_ > kDeleteGap;
}

// Only opens the question. A yes leads to onDeleteConfirmed, then to the parent lock, and
// deletePlayer removes the profile if the lock reports a pass.
void SettingsScene::askDeletePlayer() {
  if (dropdown_->getAvailableNum() <= 1) return;
  dropdown_->removeInputText();
  Language& language = services().language;
  const TextEntry text = language.getString("delete popup");
  const TextEntry yes = language.getString("delete player");
  const TextEntry cancel = language.getString("cancel");
  confirmPopup_ = add<ConfirmPopup>(services(), ConfirmPopupDef{.title = composePopupTitle("delete popup title"),
                                                                .text = text.text,
                                                                .textFontOffset = text.custom1.value_or(0),
                                                                .yesText = yes.text,
                                                                .yesFontOffset = yes.custom1.value_or(0),
                                                                .yesAction = [this] { onDeleteConfirmed(); },
                                                                .cancelText = cancel.text,
                                                                .cancelFontOffset = cancel.custom1.value_or(0),
                                                                .backScaleX = 0.92,
                                                                .backScaleY = 0.92,
                                                                .id = kDeletePopupId,
                                                                .isInteractive = [this] { return isInteractive_; },
                                                                .onClose =
                                                                    [this](const std::string& id) {
                                                                      // Starts the bin's gap after yes, cancel or a touch
                                                                      // on the veil alike, as the popup reports each kind
                                                                      // of closing here.
                                                                      if (id == kDeletePopupId)
                                                                        deletePopupCloseTime_ = runtime().now();
                                                                    }});
  soundsTable_.playSound("home_back");
}

void SettingsScene::onDeleteConfirmed() {
  if (!isInteractive_) return;
  soundsTable_.playSound("home_back");
  // The lock answers through the callback, so nothing is deleted in this call unless the callback
  // is run at once.
  parentLock_.guard({.groupToInsert = *this, .returnFunc = [this](bool passed) { deletePlayer(passed); }});
}

void SettingsScene::deletePlayer(bool passed) {
  if (!passed) return;
  UserProfiles& profiles = services().profiles;
  if (!profiles.deleteProfile()) return;
  profiles.saveProfiles({.skipCheck = true});
  dropdown_->adjust();
  refreshSettingsControls();
}

// Joins the texts numbered 1 to 3 and stops at the first that is empty or "nil". The parts "Delete
// ", "[name]" and "?" give "Delete Ann?" for a player named Ann. The name is put in only where a
// part is exactly "[name]", not where it merely contains it.
std::string SettingsScene::composePopupTitle(const std::string& textId) {
  std::string title;
  for (const char digit : {'1', '2', '3'}) {
    std::string part = services().language.getString(textId + digit).text;
    if (part.empty() || part == "nil") break;
    title += part == "[name]" ? services().profiles.name() : part;
  }
  return title;
}

void SettingsScene::openSoundProblemsPopup() {
  if (soundPopup_) return;
  // The callback empties the reference when the popup reports that it has closed; until then a
  // second one can't be opened.
  soundPopup_ = add<SoundProblemsPopup>(services(), [this] { soundPopup_ = {}; });
}

// The y at which the page's bottom meets the screen's bottom. topEdge_ cancels out inside the
// overflow: a page of 2310.5 on a screen 2048 high overflows by 262.5, so with a topEdge_ of 0 the
// result is -262.5. A page shorter than the screen gives a value above topEdge_, and pageScrolls
// is then false.
double SettingsScene::lowestPageY() const {
  const ScreenMetrics& screen = services().screen;
  const double overflow = topEdge_ + pageHeight_ - (topEdge_ + screen.screenH);
  return topEdge_ - overflow;
}

bool SettingsScene::pageScrolls() const {
  return lowestPageY() < topEdge_;
}

void SettingsScene::gotoTop() {
  // Shares its transition index with the glide, so touchEnd's cancel also stops this move.
  moveXY({.obj = page_, .y = topEdge_, .dur = 2000ms, .ease = Ease::outExpo, .transIndex = kMoveTransIndex});
}

void SettingsScene::trackPageDrag() {
  // An unchanged step is taken as a finger at rest. After a step of 12 the first run stores 12; if
  // no move follows, the second run finds 12 twice and clears both, so letting go then gives no
  // fling.
  if (lastDragStep_ == frameDragStep_) lastDragStep_ = frameDragStep_ = 0;
  frameDragStep_ = lastDragStep_;
  dropdown_->adjustInputY();
}

// The controls react from here on, while the page itself takes touches only after didShow.
void SettingsScene::willShow() {
  isInteractive_ = true;
  NavScene::willShow();
  gotoTop();
}

void SettingsScene::didShow() {
  NavScene::didShow();
  page_->touch.add();
  page_->tap.add();
}

// Closes the input and the list before interaction is switched off, then stops the listener and
// the page's touches so that neither drags nor taps act on a scene that is leaving.
void SettingsScene::willHide() {
  NavScene::willHide();
  dropdown_->removeInputText();
  dropdown_->collapse();
  isInteractive_ = false;
  navigation().hideNavigationBar();
  removeRuntimeListener();
  page_->forceStopTouch(true);
  removeTouchTapListener(*page_, true);
  if (soundPopup_) soundPopup_->close();

  UserProfiles& profiles = services().profiles;
  // Runs before the save so that what the codes change in the profiles is stored with it.
  applyNameCodes(profiles, services().settings, chapters_);
  profiles.saveProfiles();
}

// Handles only the device's back button and closes one layer per press: the parent lock first,
// then the delete question, then the sound help. False means that nothing was closed here.
bool SettingsScene::backFunction(bool fromDevice) {
  if (!fromDevice) return false;
  if (parentLock_.isOpen()) {
    parentLock_.onExitTouched();
    return true;
  }
  if (confirmPopup_ && confirmPopup_->isOnScreen()) {
    confirmPopup_->close();
    return true;
  }
  if (soundPopup_) {
    soundPopup_->close();
    return true;
  }
  return false;
}

// An unknown id counts as not ticked.
bool SettingsScene::isTicked(const std::string& optionId) const {
  const auto option = std::ranges::find(options_, optionId, &TickOption::id);
  return option != options_.end() && option->tick->isVisible;
}

bool SettingsScene::confirmPopupShows() const {
  return confirmPopup_ && confirmPopup_->isOnScreen();
}

void SettingsScene::removeInputText() {
  // The dropdown exists only after create, and this may be called earlier.
  if (dropdown_) dropdown_->removeInputText();
}

// Saves without applying the name codes, which happens only in willHide.
void SettingsScene::onAppExit() {
  removeInputText();
  services().profiles.saveProfiles();
}

}  // namespace bw
