#pragma once

#include <cstddef>
#include <string>

#include "platform/core/time.h"

namespace bw {

struct HttpRequest {
  std::string url;
  // For the whole request, from the name look-up to the last byte, in real time.
  Ms timeout = 30s;
  // A longer body fails the request.
  std::size_t maxBytes = 8 << 20;
};

struct HttpResponse {
  // 0 when no whole answer came; `error` then says why.
  int status = 0;
  std::string error;
  std::string body;
  std::string contentType;
  // Where the answer came from, after any redirects.
  std::string url;

  bool ok() const { return status == 200; }
};

}  // namespace bw
