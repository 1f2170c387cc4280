#pragma once

#include <string>

#include "foundation/services.h"
#include "platform/display/group.h"

namespace bw {

class VideoPlayer;
class VideoPopup;

// What a trailer popup needs of the page that opens it.
class VideoPopupHost {
 public:
  virtual Group& popupView() = 0;
  virtual bool isPageShown() const = 0;
  // The page's one open popup, which the popup's close clears.
  virtual Ref<VideoPopup>& currentPopup() = 0;

 protected:
  ~VideoPopupHost() = default;
};

// A trailer that loops in a window over a white veil, until its close button or the device's back key closes it.
// From its opening until it is gone, the veil takes every touch and tap.
class VideoPopup : public Group {
 public:
  static constexpr double windowScale = 1.15;
  static constexpr Size videoSize{1472, 828};

  VideoPopup(Attach at, const Services& services, VideoPopupHost& host, const std::string& link);

  // Runs once; a second call does nothing.
  void close();

  VideoPlayer* video() const { return video_.get(); }
  Node& closeButton() const { return *closeButton_; }
  Node& spinner() const { return *spinner_; }
  Node& window() const { return *window_; }
  Node& veil() const { return *veil_; }

 private:
  void createCloseButton();
  void createSpinner();
  void createVideo(const std::string& link);
  void createVeilAndWindow();
  void open();
  void onVideoReady();

  const Services& services_;
  VideoPopupHost& host_;
  Ref<VideoPlayer> video_;
  Group* closeButton_ = nullptr;
  Node* spinner_ = nullptr;
  Node* window_ = nullptr;
  Node* veil_ = nullptr;
  bool closing_ = false;
};

// Opens the popup in the host's view and makes it the host's current one.
VideoPopup& openVideoPopup(const Services& services, const std::string& link, VideoPopupHost& host);

}  // namespace bw
