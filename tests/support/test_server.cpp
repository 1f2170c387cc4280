/*
 * Runs a small HTTP or HTTPS server inside the test process and answers from a table of scripted
 * replies. Construction makes the identity and opens the port before the accepting thread starts.
 * From then on each connection reads one request head, records its target, takes a copy of the
 * answer and, unless told to keep silent, composes and sends the text. The table and the request
 * log are shared between the test's thread and the connection threads, under one mutex.
 * Destruction stops accepting first, then ends and joins the connections.
 */
#include "support/test_server.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace bw::test {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded, const std::string& step) {
  if (!succeeded) throw std::runtime_error("The test server could not " + step);
}

Owned<X509> selfSignedCertificate(EVP_PKEY* key) {
  constexpr long kDaySeconds = 24L * 60 * 60;
  Owned<X509> certificate(X509_new(), X509_free);
  X509* made = certificate.get();
  X509_set_version(made, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
  X509_gmtime_adj(X509_getm_notBefore(made), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(made), kDaySeconds);
  X509_set_pubkey(made, key);
  X509_NAME* name = X509_get_subject_name(made);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(made, name);
  // Clients match an IP address against the alternative name, and CA:TRUE lets the certificate act
  // as its own trust root.
  for (const auto& [id, value] :
       {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "CA:TRUE"}}) {
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    X509_add_ext(made, extension.get(), -1);
  }
  // Signing comes last because the signature covers the fields set above.
  require(X509_sign(made, key, EVP_sha256()) > 0, "sign its certificate");
  return certificate;
}

std::string saveToNewFile(X509* certificate) {
  std::string path = std::filesystem::temp_directory_path() / "test-server-XXXXXX";
  const int descriptor = mkstemp(path.data());
  require(descriptor >= 0, "save its certificate");
  const Owned<BIO> file(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free_all);
  PEM_write_bio_X509(file.get(), certificate);
  return path;
}

// The request line and headers; empty when the client left before their end.
std::string readHead(BIO* stream) {
  std::string head;
  std::array<char, 1024> buffer{};
  while (head.find("\r\n\r\n") == std::string::npos) {
    const int bytes = BIO_read(stream, buffer.data(), buffer.size());
    // The TLS handshake happens inside the first read, so a client that refuses the certificate
    // ends here too and its request is not recorded.
    if (bytes <= 0) return {};
    head.append(buffer.data(), bytes);
  }
  return head;
}

// Narrows the answer to the range that the request asks for, and gives the header that says so.
std::string applyRange(const std::string& head, ScriptedAnswer& answer) {
  const std::size_t header = head.find("\r\nRange: ");
  const std::size_t size = answer.body.size();
  std::size_t first = 0;
  std::size_t last = size;
  // The leading space in the pattern matches the line break that `header` points at. One number is
  // enough: "bytes=7-" leaves `last` at the size.
  if (answer.status != 200 || header == std::string::npos ||
      std::sscanf(head.c_str() + header, " Range: bytes=%zu-%zu", &first, &last) < 1) {
    return {};
  }
  // With a body of 10 bytes, "bytes=2-5" gives four bytes and "2-5/10", and "bytes=7-" has its end
  // cut from 10 to 9. With an empty body the subtraction wraps around, but `first < size` is then
  // false and the answer becomes 416.
  last = std::min(last, size - 1);
  const bool exists = first < size && first <= last;
  answer.status = exists ? 206 : 416;
  answer.body = exists ? answer.body.substr(first, last - first + 1) : "";
  const std::string range = exists ? std::to_string(first) + "-" + std::to_string(last) : "*";
  return "Content-Range: bytes " + range + "/" + std::to_string(size) + "\r\n";
}

std::string compose(const std::string& head, ScriptedAnswer answer) {
  std::string headers = applyRange(head, answer);
  headers +=
      "Content-Type: " + answer.contentType + "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n";
  if (!answer.location.empty()) headers += "Location: " + answer.location + "\r\n";
  // Cut after Content-Length was worked out, so the header still promises the full length.
  if (answer.fault == ScriptedAnswer::Fault::cutShort) answer.body.resize(answer.body.size() / 2);
  return "HTTP/1.1 " + std::to_string(answer.status) + " Scripted\r\nAccept-Ranges: bytes\r\nConnection: close\r\n" +
         headers + "\r\n" + answer.body;
}

}  // namespace

// Accepts on one thread, and serves each connection on a thread of its own.
class TestServer::Listener {
 public:
  explicit Listener(Scheme scheme) : secure_(scheme == Scheme::https) {
    makeIdentity();
    openPort();
    acceptor_ = std::thread([this] { acceptAll(); });
  }

  ~Listener() {
    // Makes the blocked accept fail, which ends the acceptor's loop. Once it is joined nothing
    // adds to `connections_`, so the map can be walked without a lock.
    shutdown(socket_, SHUT_RDWR);
    acceptor_.join();
    for (auto& [socket, thread] : connections_) {
      // Wakes a thread that still waits in a read, such as a silent one; without it the join could
      // hang.
      shutdown(socket, SHUT_RDWR);
      thread.join();
      close(socket);
    }
    close(socket_);
    std::remove(certificateFile.c_str());
  }

  std::string address;
  std::string certificateFile;
  std::mutex mutex;  // For the two below.
  std::map<std::string, ScriptedAnswer> answers;
  std::vector<std::string> requests;

 private:
  void makeIdentity() {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    require(key && tls_, "start TLS");
    const Owned<X509> certificate = selfSignedCertificate(key.get());
    SSL_CTX_use_certificate(tls_.get(), certificate.get());
    SSL_CTX_use_PrivateKey(tls_.get(), key.get());
    certificateFile = saveToNewFile(certificate.get());
  }

  void openPort() {
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t length = sizeof local;
    // Port 0 in `local` lets the system choose a free one; getsockname then writes the chosen port
    // back into `local`.
    require(bind(socket_, generic, length) == 0 && listen(socket_, SOMAXCONN) == 0 &&
                getsockname(socket_, generic, &length) == 0,
            "open a port");
    address = std::string(secure_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(ntohs(local.sin_port));
  }

  void acceptAll() {
    // Clients hang up when they please. The threads started here inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    for (int socket = 0; (socket = accept(socket_, nullptr, nullptr)) >= 0;) {
      // The same number cannot come back from accept while its socket is open, so this never
      // assigns over a thread that is still joinable.
      connections_[socket] = std::thread([this, socket] {
        serve(socket);
        shutdown(socket, SHUT_RDWR);
      });
    }
  }

  void serve(int socket) {
    BIO* plain = BIO_new_socket(socket, BIO_NOCLOSE);
    // Freeing the chain frees both BIOs but leaves the socket open, because of BIO_NOCLOSE.
    const Owned<BIO> stream(secure_ ? BIO_push(BIO_new_ssl(tls_.get(), /*client=*/0), plain) : plain, BIO_free_all);
    const std::string head = readHead(stream.get());
    if (head.empty()) return;

    const ScriptedAnswer answer = record(head);
    if (answer.fault == ScriptedAnswer::Fault::silence) {
      readHead(stream.get());  // Returns when either side hangs up.
      return;
    }
    const std::string text = compose(head, answer);
    BIO_write(stream.get(), text.data(), static_cast<int>(text.size()));
  }

  // For "GET /a/b?x=1 HTTP/1.1" it logs "/a/b?x=1" but looks up "/a/b". The answer is returned as
  // a copy, so the test may replace the entry while this one is being sent.
  ScriptedAnswer record(const std::string& head) {
    const std::size_t start = head.find(' ') + 1;
    const std::string target = head.substr(start, head.find(' ', start) - start);
    const std::scoped_lock lock(mutex);
    requests.push_back(target);
    const auto found = answers.find(target.substr(0, target.find('?')));
    return found == answers.end() ? ScriptedAnswer{.status = 404} : found->second;
  }

  bool secure_;
  Owned<SSL_CTX> tls_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::map<int, std::thread> connections_;  // By socket; each stays open until the server ends.
  std::thread acceptor_;
};

TestServer::TestServer(Scheme scheme) : listener_(std::make_unique<Listener>(scheme)) {}

TestServer::~TestServer() = default;

void TestServer::answer(const std::string& path, ScriptedAnswer answer) {
  const std::scoped_lock lock(listener_->mutex);
  listener_->answers[path] = std::move(answer);
}

std::string TestServer::url(const std::string& path) const {
  return listener_->address + path;
}

std::string TestServer::certificateFile() const {
  return listener_->certificateFile;
}

std::vector<std::string> TestServer::requests() const {
  const std::scoped_lock lock(listener_->mutex);
  return listener_->requests;
}

}  // namespace bw::test
