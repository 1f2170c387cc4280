#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/display/group.h"
#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw::test {

// A fresh folder that goes with this object.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / "bramblewick-test-XXXXXX") {
    EXPECT_NE(::mkdtemp(path_.data()), nullptr);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }
  // All three directories inside this folder. Documents double as resources, so that a test can write its assets.
  Folders folders() const { return {path_ + "/documents", path_ + "/documents", path_ + "/temporary"}; }

 private:
  std::string path_;
};

inline void runTicks(Runtime& runtime, int count) {
  while (count-- > 0) runtime.tick();
}

inline void runFor(Runtime& runtime, Ms time) {
  const Ms end = runtime.now() + time;
  while (!runtime.clock().hasReached(end)) runtime.tick();
}

// A runtime without a window, on folders of its own.
class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() { runtime.input().enableMultitouch(); }

  void tick(int count = 1) { runTicks(runtime, count); }
  void wait(Ms time) { runFor(runtime, time); }
  void touch(TouchPhase phase, Vec2 at, TouchId finger = 1) {
    runtime.input().postTouch(finger, phase, at);
    tick();
  }
  void tap(Vec2 at) {
    touch(TouchPhase::began, at);
    touch(TouchPhase::ended, at);
  }

  TempFolder folder;
  Runtime runtime{{.folders = folder.folders()}};
  Group& stage = runtime.stage();
};

}  // namespace bw::test
