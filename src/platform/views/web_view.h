#pragma once

#include <memory>
#include <string>

#include "platform/display/surface.h"

namespace bw {

class WebPage;

// Shows a web page above the display list: its styles and pictures, links that open in the view, and a finger that
// scrolls it. Scripts never run, and nothing but http and https addresses is ever fetched or followed, redirects
// included. A page that fails to load leaves the view blank, and so does a picture that is missing, broken or too
// large to decode. A page is shown only once its style sheets have come or failed.
class WebView : public Surface {
 public:
  WebView(Attach at, Vec2 centre, Size size);
  ~WebView() override;

  // Ignores any other kind of address.
  void load(const std::string& address);

  // The page being shown or fetched; empty before the first load.
  const std::string& address() const { return address_; }
  // A page is laid out and shown.
  bool hasPage() const;
  // How far the page is scrolled, in content units, and how far it can be.
  double scrollY() const;
  double maxScrollY() const;
  // Every picture and style sheet that the page asked for has come or failed.
  bool isComplete() const;

 private:
  friend class WebPage;

  void onRemove() override;
  bool onTouch(const TouchEvent& event);
  void scrollBy(double units);
  void repaint();

  std::unique_ptr<WebPage> page_;
  std::string address_;
  Vec2 touchStart_;
  double scrollAtStart_ = 0;
  double scroll_ = 0;
  bool dragging_ = false;
  bool dirty_ = false;
  // The screen's scale at the last paint; the page is painted again when it changes.
  double paintedPixelsPerUnit_ = 0;
};

}  // namespace bw
