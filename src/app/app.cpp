#include "app/app.h"

#include "platform/input/input.h"
#include "platform/runtime.h"

namespace bw {

App::App(Runtime& runtime, const AppDef& /*def*/) : runtime_(runtime) {
  runtime_.device().hideStatusBar();
  runtime_.input().enableMultitouch();
}

App::~App() {
  // Nodes refer to the services, which go next.
  runtime_.clearStage();
}

}  // namespace bw
