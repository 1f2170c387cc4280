/*
 * Runs the network against local servers and checks what callers are told about fetches, downloads
 * and probes. Requests work in the background, and their callbacks run inside a runtime tick, so
 * the helpers start a request, tick until the network is idle and then look at the answer. A
 * request also has an owner, and goes unanswered once that owner is gone.
 */
#include "platform/net/network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "support/runtime_fixture.h"
#include "support/test_server.h"

namespace bw::test {
namespace {

using Fault = ScriptedAnswer::Fault;

class NetworkTest : public RuntimeTest {
 protected:
  NetworkTest() { network.trustCertificate(server.certificateFile()); }

  // The sleep gives the background work time between ticks. The loop has no limit of its own, so a
  // request made here must end by an answer, a failure, its timeout or its owner.
  void tickUntilIdle() {
    while (network.isBusy()) {
      std::this_thread::sleep_for(1ms);
      runtime.tick();
    }
  }

  // The callback writes to a local, so the request must be over before this returns. If no
  // callback came, value() throws instead of passing off an empty response as an answer.
  HttpResponse get(const HttpRequest& request) {
    std::optional<HttpResponse> answer;
    network.get(owner, request, [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered before the tick";
    tickUntilIdle();
    return answer.value();
  }

  bool download(const std::string& path, const std::string& fileName) {
    bool saved = false;
    network.download(owner, {.url = server.url(path)}, fileName,
                     [&](const HttpResponse& response) { saved = response.ok(); });
    tickUntilIdle();
    return saved;
  }

  // The answer stays empty if the callback is not called, and an empty optional equals neither
  // true nor false. The blocking form must agree with the one that calls back.
  void expectProbesSay(bool expected, const std::string& url, Ms timeout = 60s) {
    std::optional<bool> answer;
    network.probe(owner, url, timeout, [&](bool reached) { answer = reached; });
    tickUntilIdle();
    EXPECT_EQ(answer, expected) << url;
    EXPECT_EQ(network.probeAndWait(url, timeout), expected) << url;
  }

  // Declared before the owner, so the owner goes first and ends its requests while the server is
  // still there.
  TestServer server;
  Network& network = runtime.network();
  Owner owner;
};

TEST_F(NetworkTest, FetchesOverVerifiedTlsAndFollowsRedirects) {
  // The zero byte near the end shows that the body is not cut as a C string would be. Its size of
  // 300,004 is also the limit given below, so a body of just the allowed size passes.
  const std::string body = std::string(300'000, 'x') + '\0' + "end";
  server.answer("/old", {.status = 302, .location = "/new"});
  server.answer("/new", {.body = body, .contentType = "text/html"});

  const HttpResponse response = get({.url = server.url("/old?timeStamp=5"), .maxBytes = body.size()});
  ASSERT_TRUE(response.ok()) << response.error;
  EXPECT_TRUE(response.body == body);
  EXPECT_EQ(response.contentType, "text/html");
  EXPECT_EQ(response.url, server.url("/new"));
  EXPECT_EQ(server.requests(), std::vector<std::string>({"/old?timeStamp=5", "/new"}));
  EXPECT_EQ(get({.url = server.url("/absent")}).status, 404);
}

// A server with an untrusted certificate, a host name the certificate does not cover and a body of
// 10 bytes against a limit of 9 fail just like a broken connection. Status 0 sets them apart from
// an answer such as 404, and a part of a body that did arrive is not handed over.
TEST_F(NetworkTest, FailuresHaveNoStatusAndNoBody) {
  const TestServer stranger;
  const std::string localFile = "file://" + server.certificateFile();
  std::string otherName = server.url("/page");
  otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
  server.answer("/page", {.body = "0123456789"});
  server.answer("/silent", {.fault = Fault::silence});
  server.answer("/cut", {.body = "0123456789", .fault = Fault::cutShort});
  server.answer("/loop", {.status = 302, .location = "/loop"});
  server.answer("/to-file", {.status = 302, .location = localFile});

  for (const HttpRequest& request : std::vector<HttpRequest>{{.url = stranger.url("/page")},
                                                             {.url = otherName},
                                                             {.url = server.url("/page"), .maxBytes = 9},
                                                             {.url = server.url("/silent"), .timeout = 100ms},
                                                             {.url = server.url("/cut")},
                                                             {.url = server.url("/loop")},
                                                             {.url = server.url("/to-file")},
                                                             {.url = localFile},
                                                             {.url = ""}}) {
    SCOPED_TRACE(request.url);
    const HttpResponse response = get(request);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error, "");
  }
}

// The first download puts the file there; the three that fail must leave it as it was. The last
// one fails for its name, which leads out of the folder.
TEST_F(NetworkTest, ADownloadReplacesItsFileOnlyWhenWhole) {
  server.answer("/icon", {.body = "picture"});
  server.answer("/cut", {.body = "another picture", .fault = Fault::cutShort});

  EXPECT_TRUE(download("/icon", "icon.png"));
  EXPECT_FALSE(download("/cut", "icon.png"));
  EXPECT_FALSE(download("/absent", "icon.png"));
  EXPECT_FALSE(download("/icon", "../icon.png"));
  EXPECT_EQ(runtime.files().read("icon.png", Directory::temporary), "picture");
}

TEST_F(NetworkTest, ARequestEndsWithItsOwnerOrWhenCancelled) {
  server.answer("/silent", {.fault = Fault::silence});
  const auto never = [](const HttpResponse&) { ADD_FAILURE() << "an ended request was answered"; };
  auto doomed = std::make_unique<Owner>();
  network.get(*doomed, {.url = server.url("/silent"), .timeout = 1h}, never);
  while (server.requests().empty()) std::this_thread::sleep_for(1ms);
  // The server has seen the request by now, so it is truly under way when its owner goes.
  EXPECT_TRUE(network.isBusy());

  // These end in one tick, and the first one's callback does away with the other two.
  Network::RequestId cancelled{};
  int laterStatus = 0;
  // An empty request fails without the server, so the three are ready together. The callback reads
  // cancelled by reference, which is set further down but before the first tick.
  network.get(owner, {}, [&](const HttpResponse&) {
    doomed.reset();
    network.cancel(cancelled);
    network.get(owner, {.url = server.url("/absent")}, [&](const HttpResponse& later) { laterStatus = later.status; });
  });
  network.get(*doomed, {}, never);
  cancelled = network.get(owner, {}, never);

  tickUntilIdle();
  EXPECT_EQ(laterStatus, 404);
}

TEST_F(NetworkTest, ProbesOnlyConnect) {
  std::string closedPort;
  {
    // Going out of scope closes the server, which leaves an address where nobody listens.
    const TestServer gone;
    closedPort = gone.url();
  }
  expectProbesSay(true, server.url("/page"));
  expectProbesSay(false, closedPort);
  expectProbesSay(false, "");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(NetworkTest, AProbeOfAHostThatNeverAnswersTimesOut) {
  // A port whose queue is full leaves further callers unanswered.
  const int port = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, so the system picks a free one, and getsockname then reads it back
  // into the same struct.
  sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* address = reinterpret_cast<sockaddr*>(&local);
  socklen_t length = sizeof local;
  ASSERT_TRUE(bind(port, address, length) == 0 && listen(port, 0) == 0 && getsockname(port, address, &length) == 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port));

  // The system completes this connection though nobody accepts it, and it stays in the queue and
  // fills it.
  EXPECT_TRUE(network.probeAndWait(url, 60s));
  expectProbesSay(false, url, 50ms);
  close(port);
}

}  // namespace
}  // namespace bw::test
