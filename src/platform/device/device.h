#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/listener.h"

namespace bw {

enum class OperatingSystem { linuxDesktop, android, ios, macos, win32 };
enum class Store { none, apple, google, amazon, samsung };

struct Locale {
  // "zh"
  std::string language = "en";
  // "zh_CN"
  std::string identifier = "en_US";
  // "zh-hans-cn"
  std::string uiLanguage = "en-us";

  // From a name such as "pt_BR.UTF-8". "C", "POSIX" and the empty name give the defaults above.
  static Locale fromName(std::string_view name);
  // From the first that is set of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
  static Locale fromEnvironment();
};

// What the game runs on. These are plain values, so that the branches for other devices run under test.
struct DeviceInfo {
  OperatingSystem platform = OperatingSystem::linuxDesktop;
  std::string platformVersion;
  Store store = Store::none;
  Locale locale;
};

enum class SystemEvent { suspend, resume, exit };

// Whether an address is http or https, the only kinds that are ever fetched, played or opened.
bool isWebAddress(std::string_view address);

// The device's services and events.
class Device {
 public:
  // What the game has asked of the device. A desktop acts only on `exit`.
  struct Requests {
    bool statusBarHidden = false;
    bool immersive = false;
    int reviewPrompts = 0;
    bool exit = false;
  };
  using UrlOpener = std::function<bool(const std::string& address)>;

  Device(DeviceInfo info, UrlOpener opener) : info_(std::move(info)), opener_(std::move(opener)) {}

  const DeviceInfo& info() const { return info_; }
  const Requests& requests() const { return requests_; }

  void hideStatusBar() { requests_.statusBarHidden = true; }
  void enterImmersiveMode() { requests_.immersive = true; }
  void promptForReview() { ++requests_.reviewPrompts; }
  // The loop ends after this tick, with the exit event.
  void requestExit() { requests_.exit = true; }
  // Opens a web address outside the game.
  bool openUrl(const std::string& address) const { return isWebAddress(address) && opener_ && opener_(address); }

  Signal<SystemEvent> system;
  // The visible area has changed.
  Signal<> resize;

 private:
  DeviceInfo info_;
  UrlOpener opener_;
  Requests requests_;
};

}  // namespace bw
