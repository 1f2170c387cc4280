/*
 * Shows a web page below a white bar, after a check that the server can be reached. create builds
 * the panel and its two messages and then starts a chain: the panel fades in, the waiting text
 * appears, a pause passes, the connection is tested, and either the web view or the error text
 * follows. The steps of the chain share one transition slot on the panel, so closeContent can stop
 * it at any step by cancelling that slot and the running test.
 */
#include "navigation/scenes/parents/parents_scene.h"

#include "foundation/common/connectivity.h"
#include "foundation/common/listeners.h"
#include "foundation/common/screen_metrics.h"
#include "foundation/common/tweens.h"
#include "foundation/language.h"
#include "foundation/services.h"
#include "foundation/settings.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/runtime.h"
#include "platform/views/web_view.h"

namespace bw {
namespace {

constexpr double kTopBarH = 160;
// Counts only with two tabs or more, and there is one.
constexpr double kTabRowH = 0;
// The test begins about 1400 ms after openContent: 50 ms of fade, this delay, and another 50 ms
// for the second transition.
constexpr Ms kTestDelay = 1300ms;
constexpr Ms kPanelFadeIn = 50ms;
constexpr TransIndex kPanelSlot = kAlphaTransIndex;
constexpr Color kWhite{1, 1, 1};
constexpr const char* kParentsPath = "/wz-for-parents";

}  // namespace

ParentsScene::ParentsScene(Attach at, Navigation& navigation)
    : NavScene(at, navigation), android_(runtime().device().info().platform == OperatingSystem::android) {}

void ParentsScene::create() {
  const ScreenMetrics& screen = services().screen;
  add<Rect>(ScreenMetrics::halfW, ScreenMetrics::halfH, screen.screenW, screen.screenH).fill = kWhite;
  Rect& topBar = add<Rect>(0, 0, screen.screenW, kTopBarH);
  topBar.fill = kWhite;
  topBar.setAnchor(0, 0);
  topBar.setPosition({screen.leftEdge, screen.topEdge});
  topBar_ = &topBar;
  add().alpha = 0;

  // What the bar leaves of the visible height: edges at 0 and 1500 give 1340.
  panelHeight_ = screen.botEdge - screen.topEdge - kTopBarH - kTabRowH;
  panel_ = &add();
  panel_->setPosition({screen.leftEdge, screen.topEdge + kTopBarH + kTabRowH});
  panel_->alpha = 0;
  Rect& back = panel_->add<Rect>(0, 0, screen.screenW, panelHeight_);
  back.fill = kWhite;
  back.setAnchor(0, 0);
  // Keeps touches on the panel from reaching what lies under it.
  addDummyTouchTap(back);
  const auto message = [&](const char* textId) {
    Text& text = panel_->add<Text>(TextDef{.text = services().language.getString(textId).text,
                                           .x = screen.screenW / 2,
                                           .y = panelHeight_ / 2 - 20,
                                           .font = kSystemFont,
                                           .fontSize = 48,
                                           .width = 1300,
                                           .align = TextAlign::center,
                                           .fill = {0.3, 0.3, 0.3}});
    // Both messages start hidden; openContent and loadParentsPage decide which one shows.
    text.isVisible = false;
    return &text;
  };
  errorText_ = message("no internet");
  waitingText_ = message("internet required");

  // Added after the bar and the panel, so that it lies over them.
  Rect& hider = add<Rect>(ScreenMetrics::halfW, ScreenMetrics::halfH, screen.screenW + 10, screen.screenH + 10);
  hider.fill = kWhite;
  setSceneHider({.obj = hider});
  // The one tab is selected.
  openContent();
}

void ParentsScene::openContent() {
  closeContent(false);
  const auto thenTest = [this] {
    // The panel is already opaque here, so this transition changes nothing to see and serves as a
    // timer. Being in the panel's slot, it ends with closeContent, and no test starts after the
    // scene has been left.
    gradualAlpha(
        {.obj = panel_, .v1 = 1, .dur = kPanelFadeIn, .del = kTestDelay, .transIndex = kPanelSlot, .func = [this] {
           testConnection();
         }});
  };
  gradualAlpha({.obj = panel_, .v1 = 1, .dur = kPanelFadeIn, .transIndex = kPanelSlot, .func = [this, thenTest] {
                  waitingText_->isVisible = true;
                  thenTest();
                }});
}

void ParentsScene::closeContent(bool fade) {
  // Stops a running test first, so that its answer does not add a web view to a closed panel.
  services().connectivity.stopTestIsReachable();
  // This has to come before the fade below, which uses the same slot and would otherwise be
  // cancelled too.
  cancelTrans(*panel_, kPanelSlot);
  if (fade) gradualAlpha({.obj = panel_, .v1 = 0, .dur = 300ms, .transIndex = kPanelSlot});
  if (webView_) webView_->remove();
  webView_ = {};
  // With a fade the texts stay visible and go out together with the panel, their parent.
  if (!fade) errorText_->isVisible = waitingText_->isVisible = false;
}

void ParentsScene::testConnection() {
  // Android gets its answer at once from the call; elsewhere it arrives later through the
  // callback. Both end in loadParentsPage.
  if (android_) return loadParentsPage(services().connectivity.testConnection());
  services().connectivity.testIsReachable(*this, [this](bool reachable) { loadParentsPage(reachable); });
}

void ParentsScene::loadParentsPage(bool reachable) {
  const std::string address = services().settings.serverUrl(kParentsPath);
  // An empty address is treated like a server that cannot be reached, so load is never called with
  // one.
  if (!reachable || address.empty()) {
    errorText_->isVisible = true;
    waitingText_->isVisible = false;
    return;
  }
  const ScreenMetrics& screen = services().screen;
  // The view is a child of the scene and not of the panel, so its centre is worked out in scene
  // units: the panel's top plus half its height.
  WebView& view =
      add<WebView>(Vec2{ScreenMetrics::halfW, panel_->y + panelHeight_ / 2}, Size{screen.screenW, panelHeight_});
  webView_ = view;
  view.load(address);
}

void ParentsScene::willHide() {
  NavScene::willHide();
  closeContent(true);
}

bool ParentsScene::backFunction(bool /*fromDevice*/) {
  gradualAlpha({.obj = topBar_, .v1 = 0, .dur = 140ms, .del = 100ms});
  return false;
}

WebView* ParentsScene::webView() const {
  return webView_.get();
}

bool ParentsScene::showsError() const {
  return errorText_->isVisible;
}

bool ParentsScene::showsWaiting() const {
  // Remains true once the page is loading, because only a failure or an unfaded close hides the
  // text.
  return waitingText_->isVisible;
}

}  // namespace bw
