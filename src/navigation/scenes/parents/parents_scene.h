#pragma once

#include "navigation/controller/nav_scene.h"

namespace bw {

class Text;
class WebView;

// The maker's page for parents, in a web view under a plain top bar. It is asked for only once the server has been
// found; otherwise the scene says that it needs the internet.
class ParentsScene : public NavScene {
 public:
  ParentsScene(Attach at, Navigation& navigation);

  void create() override;
  void willHide() override;
  bool backFunction(bool fromDevice) override;

  // Null while no page is shown.
  WebView* webView() const;
  bool showsError() const;
  bool showsWaiting() const;

 private:
  void openContent();
  void closeContent(bool fade);
  void testConnection();
  void loadParentsPage(bool reachable);

  const bool android_;
  double panelHeight_ = 0;
  Node* topBar_ = nullptr;
  Group* panel_ = nullptr;
  Text* errorText_ = nullptr;
  Text* waitingText_ = nullptr;
  Ref<WebView> webView_;
};

}  // namespace bw
