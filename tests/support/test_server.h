#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bw::test {

// What the test server says to a request for one path.
struct ScriptedAnswer {
  enum class Fault {
    none,
    silence,   // Holds the connection open and never answers.
    cutShort,  // Closes the connection half-way through the body.
  };

  int status = 200;
  std::string body;
  std::string contentType = "application/octet-stream";
  std::string location;  // For a redirect.
  Fault fault = Fault::none;
};

// A web server on a free port of 127.0.0.1, with a certificate made for this run. It gives the answers it is told
// to, honours "Range: bytes=A-B" for those of status 200, and says 404 to everything else.
class TestServer {
 public:
  enum class Scheme { https, http };

  explicit TestServer(Scheme scheme = Scheme::https);
  ~TestServer();

  // Sets the answer for `path` ("/a/b"), whatever query follows it.
  void answer(const std::string& path, ScriptedAnswer answer);

  std::string url(const std::string& path = "") const;
  // The PEM file that a client must trust. It is good for 127.0.0.1 alone.
  std::string certificateFile() const;
  // The path and query of each request so far.
  std::vector<std::string> requests() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace bw::test
