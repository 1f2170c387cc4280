#include "platform/net/transfer.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"

namespace bw {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

std::string partOf(CURLU* address, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(address, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

// The same host and port as plain http, so that no TLS handshake follows the connection. Empty for a bad address.
std::string probeAddressOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address(curl_url(), curl_url_cleanup);
  if (!isWebAddress(url) || curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  return "http://" + partOf(address.get(), CURLUPART_HOST) + ":" + partOf(address.get(), CURLUPART_PORT);
}

}  // namespace

Transfer::Transfer(const std::string& url, Ms timeout) : handle_(curl_easy_init(), curl_easy_cleanup) {
  if (!handle_ || !isWebAddress(url)) {
    finish(handle_ ? CURLE_URL_MALFORMAT : CURLE_FAILED_INIT);
    return;
  }
  curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, kProtocols);
  // To libcurl, 0 would mean no time-out at all.
  curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeout.count())));
  // Without this, a time-out or a cancel would wait for a name look-up that hangs.
  curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
  // A probe must answer for the way that a request will take, so neither goes through a proxy.
  curl_easy_setopt(handle(), CURLOPT_PROXY, "");
}

std::shared_ptr<Transfer> Transfer::get(const HttpRequest& request, const std::string& extraCertificate) {
  auto transfer = std::make_shared<Transfer>(request.url, request.timeout);
  if (transfer->isFinished()) return transfer;

  CURL* handle = transfer->handle();
  transfer->maxBytes_ = request.maxBytes;
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::onData);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // This replaces the system's bundle, but its folder of certificates is still searched.
  if (!extraCertificate.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, extraCertificate.c_str());
  return transfer;
}

std::shared_ptr<Transfer> Transfer::probe(const std::string& url, Ms timeout) {
  auto transfer = std::make_shared<Transfer>(probeAddressOf(url), timeout);
  if (!transfer->isFinished()) curl_easy_setopt(transfer->handle(), CURLOPT_CONNECT_ONLY, 1L);
  return transfer;
}

void Transfer::finish(CURLcode result) {
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    response_.contentType = infoText(CURLINFO_CONTENT_TYPE);
    response_.url = infoText(CURLINFO_EFFECTIVE_URL);
  } else {
    response_ = {.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)};
  }
  handle_.reset();
  finished_ = true;
}

std::size_t Transfer::onData(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  std::string& body = transfer.response_.body;
  const std::size_t bytes = size * count;
  if (bytes > transfer.maxBytes_ - body.size()) return 0;
  body.append(data, bytes);
  return bytes;
}

std::string Transfer::infoText(CURLINFO what) const {
  const char* text = nullptr;
  curl_easy_getinfo(handle(), what, &text);
  return text ? text : "";
}

}  // namespace bw
