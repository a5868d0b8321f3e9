// The one file that uses cpp-httplib. The library parses requests and writes answers; the
// connections are served here (ConnectionStream, Server::process_and_close_socket), since
// the library gives a request's headers no deadline, counts no connections by client and
// drops the bytes of a second request sent with the first. A plain request with a ready
// answer is read and answered here (PlainReader, Server::answer_plain) with the bytes the
// library wrote for the same answer before, which spares it the library's copies and
// writes of each header.
#include "web/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace zelko::web {
namespace {

using Clock = std::chrono::steady_clock;

// A kept-alive connection is let go after this many requests, so that a client's
// connections are opened anew now and then.
constexpr std::size_t kKeepAliveRequests = 100;
// The time an answer's bytes have to leave in, each write of them.
constexpr int kWriteMilliseconds = 5'000;
// How often a connection waiting for bytes looks whether the server stops.
constexpr int kStopCheckMilliseconds = 100;
// Accepted connections waiting for a thread; beyond them new ones wait unaccepted.
constexpr std::size_t kMostWaitingConnections = 1024;

// SO_REUSEADDR lets a stopped server's port be taken again at once; the library's own
// options also set SO_REUSEPORT, which would let a second server share a port in use.
void listening_socket_options(int socket) {
  const int yes = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::fcntl(socket, F_SETFD, FD_CLOEXEC);
}

std::size_t header_bytes(const httplib::Request& request) {
  std::size_t bytes = request.method.size() + request.target.size() + request.version.size() + 4;
  for (const auto& [name, value] : request.headers) bytes += name.size() + value.size() + 4;
  return bytes;
}

Request request_of(const httplib::Request& request) {
  Request plain;
  plain.method = request.method;
  plain.path = request.path;
  for (const auto& [name, value] : request.params) plain.query.emplace_back(name, value);
  for (const auto& [name, value] : request.headers) plain.headers.emplace_back(name, value);
  plain.header_bytes = header_bytes(request);
  plain.body = request.body;
  return plain;
}

// Whether the library would compress an answer's body for a client that sends this
// Accept-Encoding: it compresses a body set as a whole, never one it is handed piece by piece.
bool asks_compression(std::string_view accepted) {
  return accepted.find("gzip") != std::string_view::npos ||
         accepted.find("br") != std::string_view::npos;
}

bool accepts_compression(const httplib::Request& request) {
  return asks_compression(request.get_header_value("Accept-Encoding"));
}

// A shared text is written from where it is kept, which the provider holds until the answer
// is sent; the library still sends its Content-Length, and no body for HEAD. A client that
// accepts compression gets the text copied and compressed as before, and so does a refusal,
// which the error handler below tells from the library's own by its body.
void answer_with(const Response& plain, httplib::Response& response, bool compressible = false) {
  response.status = plain.status;
  for (const auto& [name, value] : plain.headers) response.set_header(name, value);
  if (plain.content_type.empty()) return;
  std::shared_ptr<const std::string> shared = plain.shared_body;
  if (!shared || shared->empty() || compressible || plain.status >= 400) {
    const std::string_view text = plain.text();
    response.set_content(text.data(), text.size(), plain.content_type);
    return;
  }
  const std::size_t size = shared->size();
  response.set_content_provider(
      size, plain.content_type,
      [body = std::move(shared)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        return sink.write(body->data() + offset, length);
      });
}

// Why a POST's body is not read: none of a length given (411), one longer than the bound
// (413), a multipart one (415); 0 when it is read. Without the check the library would read a body
// without a length up to the connection's end.
int body_refusal(const httplib::Request& request) {
  if (request.method != "POST") return 0;
  if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) return 411;
  const std::string length = request.get_header_value("Content-Length");
  if (length.empty() || length.size() > 9 ||
      length.find_first_not_of("0123456789") != std::string::npos)
    return 400;
  if (std::stoul(length) > kMostBodyBytes) return 413;
  // The library would take a multipart body apart itself; the dashboard takes no such form.
  return request.is_multipart_form_data() ? 415 : 0;
}

bool too_large(const httplib::Request& request) {
  return request.headers.size() > kMostHeaderFields || header_bytes(request) > kMostHeaderBytes;
}

// A request must name one host; with two, the server and a proxy before it could each take
// another one.
bool names_two_hosts(const httplib::Request& request) {
  return request.get_header_value_count("Host") > 1;
}

// The pages are made anew for every request: a Range would only make a request ask for the
// same bytes many times over (one part for each range), so every answer is whole.
void ignore_ranges(httplib::Request& request) {
  request.ranges.clear();
}

int milliseconds_until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Whether the socket has bytes to read (or its end) within the time; false for none.
bool readable_within(int socket, int milliseconds) {
  pollfd ready{socket, POLLIN, 0};
  int n = 0;
  do {
    n = ::poll(&ready, 1, milliseconds);
  } while (n < 0 && errno == EINTR);
  return n > 0;
}

std::string address_text(const sockaddr_storage& address, int& port) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    ::inet_ntop(AF_INET, &v4->sin_addr, text.data(), text.size());
    port = ntohs(v4->sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    ::inet_ntop(AF_INET6, &v6->sin6_addr, text.data(), text.size());
    port = ntohs(v6->sin6_port);
  }
  return text.data();
}

std::string peer_address(int socket, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
  return address_text(address, port);
}

// What a connection's answer wrote before its text: its status line and headers, the
// first bytes up to the blank line; the bytes after them are only counted.
struct HeadCapture {
  std::string head;
  std::size_t after = 0;
  bool whole = false;

  void add(const char* bytes, std::size_t size) {
    if (whole) {
      after += size;
      return;
    }
    head.append(bytes, size);
    const std::size_t end = head.find("\r\n\r\n");
    if (end == std::string::npos) return;
    whole = true;
    after = head.size() - (end + 4);
    head.resize(end + 4);
  }
};

// One connection's bytes, kept from one request to the next, so that a request sent in the
// same write as the one before it is answered in its turn. Reading a request stops at its
// deadline, counted from its first byte.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(int socket, std::chrono::milliseconds header_time,
                   std::function<bool()> stopping)
      : socket_(socket), header_time_(header_time), stopping_(std::move(stopping)) {
    // A wait for bytes ends now and then, to look whether the server stops.
    const timeval wait{0, static_cast<suseconds_t>(kStopCheckMilliseconds) * 1000};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }

  // Waits for the first byte of the next request, up to the idle time; then the request's
  // deadline starts.
  bool next_request_begins(std::chrono::milliseconds idle_time) {
    if (!has_buffered() && !take_before(Clock::now() + idle_time)) return false;
    deadline_ = Clock::now() + header_time_;
    return true;
  }

  // Whether the last request was cut off at its deadline or the connection failed.
  bool broken() const { return broken_; }

  // The bytes come and not yet read, after reading what has come when there are none;
  // empty at the connection's end.
  std::string_view buffered() {
    if (!has_buffered()) fill();
    return {buffer_.data() + begin_, end_ - begin_};
  }
  // Takes bytes of buffered() as read.
  void take(std::size_t size) { begin_ += std::min(size, end_ - begin_); }

  // Sends both texts whole, in one call while the socket has room for them.
  bool send_all(std::string_view first, std::string_view second) {
    std::array<iovec, 2> pieces{iovec{const_cast<char*>(first.data()), first.size()},
                                iovec{const_cast<char*>(second.data()), second.size()}};
    std::size_t at = 0;
    for (;;) {
      while (at < pieces.size() && pieces[at].iov_len == 0) ++at;
      if (at == pieces.size()) return true;
      msghdr message{};
      message.msg_iov = pieces.data() + at;
      message.msg_iovlen = pieces.size() - at;
      const ssize_t n = ::sendmsg(socket_, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && is_writable()) continue;
      if (n < 0) return give_up();
      for (auto sent = static_cast<std::size_t>(n); sent > 0; ++at) {
        const std::size_t part = std::min(sent, pieces[at].iov_len);
        pieces[at].iov_base = static_cast<char*>(pieces[at].iov_base) + part;
        pieces[at].iov_len -= part;
        sent -= part;
        if (pieces[at].iov_len > 0) break;
      }
    }
  }

  // What is written from now on is also given to the capture; nullptr ends it.
  void capture_into(HeadCapture* capture) { capture_ = capture; }

  bool is_readable() const override { return has_buffered() || readable_before(deadline_); }
  bool is_writable() const override {
    pollfd ready{socket_, POLLOUT, 0};
    return ::poll(&ready, 1, kWriteMilliseconds) > 0 && (ready.revents & POLLOUT) != 0;
  }

  ssize_t read(char* ptr, size_t size) override {
    if (!has_buffered() && !fill()) return broken_ ? -1 : 0;
    const std::size_t n = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_.data() + begin_, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return fail();
    ssize_t n = 0;
    do {
      n = ::send(socket_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return fail();
    if (capture_ != nullptr) capture_->add(ptr, static_cast<std::size_t>(n));
    return n;
  }

  // Each end's address is asked for once a connection: it stays what it was.
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    if (!remote_) remote_ = peer_end(socket_, &::getpeername);
    ip = remote_->ip;
    port = remote_->port;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    if (!local_) local_ = peer_end(socket_, &::getsockname);
    ip = local_->ip;
    port = local_->port;
  }
  socket_t socket() const override { return socket_; }

 private:
  struct End {
    std::string ip;
    int port = 0;
  };
  static End peer_end(int socket, int (*name)(int, sockaddr*, socklen_t*)) {
    End end;
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      end.ip = address_text(address, end.port);
    return end;
  }

  bool has_buffered() const { return begin_ < end_; }

  // Whether bytes (or the connection's end) come before the time, looking now and then
  // whether the server stops, which ends every wait.
  bool readable_before(Clock::time_point end) const {
    for (;;) {
      if (stopping_()) return false;
      const int left = milliseconds_until(end);
      if (readable_within(socket_, std::min(left, kStopCheckMilliseconds))) return true;
      if (left <= kStopCheckMilliseconds) return false;
    }
  }

  // Reads what has come, waiting no longer than the request's deadline; false at the
  // connection's end (broken_ unset) or at the deadline or a failure (broken_ set).
  bool fill() { return take_before(deadline_) || give_up_unless_ended(); }

  // Reads what comes before the time, waiting for it in the socket (so that bytes that have
  // come already cost no more than reading them), and between waits looking whether the
  // server stops, which ends every wait; false when nothing came (or the connection ended,
  // ended_ set, or failed, broken_ set).
  bool take_before(Clock::time_point end) {
    for (;;) {
      if (ended_ || broken_ || stopping_()) return false;
      // Past the time, only what has come already counts.
      const bool late = Clock::now() >= end;
      const ssize_t n = ::recv(socket_, buffer_.data(), buffer_.size(), late ? MSG_DONTWAIT : 0);
      if (n > 0) {
        begin_ = 0;
        end_ = static_cast<std::size_t>(n);
        return true;
      }
      if (n == 0) {
        ended_ = true;
        return false;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return give_up();
      if (late) return false;
    }
  }

  bool give_up_unless_ended() { return ended_ ? false : give_up(); }

  bool give_up() {
    broken_ = true;
    return false;
  }
  ssize_t fail() {
    give_up();
    return -1;
  }

  int socket_;
  std::chrono::milliseconds header_time_;
  std::function<bool()> stopping_;
  Clock::time_point deadline_ = Clock::now();
  std::array<char, 4096> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool broken_ = false;
  bool ended_ = false;  // the client sent its last byte
  HeadCapture* capture_ = nullptr;
  mutable std::optional<End> remote_;
  mutable std::optional<End> local_;
};

// A request the server reads itself: a GET or HEAD of HTTP/1.1 whose line and headers have
// come whole, of a plain path (letters, digits and "/-._~"), every header a name of letters,
// digits, "-" and "_" with a value of plain text and no escapes, and nothing that the
// library would read more of, refuse or answer otherwise: no body, no Range, no Expect, one
// Host and one Connection at most, no compression asked for. The library reads any other
// request, and refuses each kind as it does.
struct PlainHead {
  std::size_t size = 0;  // of the request line and headers, with the blank line
  bool head_only = false;
  bool client_closes = false;
};

bool plain_path_character(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/' || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
bool plain_name_character(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}
// Text without escapes: the library decodes a header's %XX.
bool plain_value_character(char c) {
  return (c >= ' ' && c <= '~' && c != '%') || c == '\t';
}
bool space_or_tab(char c) {
  return c == ' ' || c == '\t';
}

// The header names the library compares without case, as it orders them.
bool name_before(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Sets a field, keeping the storage it had.
void set_field(std::vector<Field>& fields, std::size_t at, std::string_view name,
               std::string_view value) {
  if (at == fields.size()) fields.emplace_back();
  fields[at].first.assign(name);
  fields[at].second.assign(value);
}

// The request at the start of `bytes` into `request` as the library would give it (the
// headers in the library's order, with the addresses of both ends, which the library adds),
// reusing its storage; nullopt when it is not plain or has not come whole.
class PlainReader {
 public:
  PlainReader(std::string_view remote_ip, int remote_port, std::string_view local_ip,
              int local_port)
      : remote_ip_(remote_ip),
        remote_port_(std::to_string(remote_port)),
        local_ip_(local_ip),
        local_port_(std::to_string(local_port)) {}

  std::optional<PlainHead> read(std::string_view bytes, Request& request) const {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    PlainHead head;
    head.size = end + 4;
    std::string_view text = bytes.substr(0, end + 2);  // each line with its CRLF
    const std::string_view line = next_line(text);
    if (!request_line(line, request, head)) return std::nullopt;
    std::size_t fields = 0;
    int hosts = 0;
    int connections = 0;
    while (!text.empty()) {
      std::string_view name;
      std::string_view value;
      if (!header_line(next_line(text), name, value)) return std::nullopt;
      if (same_ascii_text(name, "Content-Length") || same_ascii_text(name, "Transfer-Encoding") ||
          same_ascii_text(name, "Range") || same_ascii_text(name, "Expect") ||
          (same_ascii_text(name, "Accept-Encoding") && asks_compression(value)) ||
          (same_ascii_text(name, "Host") && ++hosts > 1) ||
          (same_ascii_text(name, "Connection") && ++connections > 1))
        return std::nullopt;
      if (same_ascii_text(name, "Connection")) head.client_closes = value == "close";
      if (fields + 4 >= kMostHeaderFields) return std::nullopt;
      set_field(request.headers, fields++, name, value);
    }
    set_field(request.headers, fields++, "REMOTE_ADDR", remote_ip_);
    set_field(request.headers, fields++, "REMOTE_PORT", remote_port_);
    set_field(request.headers, fields++, "LOCAL_ADDR", local_ip_);
    set_field(request.headers, fields++, "LOCAL_PORT", local_port_);
    request.headers.resize(fields);
    in_library_order(request.headers);
    request.query.clear();
    request.body.clear();
    request.header_bytes = request.method.size() + request.path.size() + 8 + 4;
    for (const auto& [name, value] : request.headers)
      request.header_bytes += name.size() + value.size() + 4;
    if (request.header_bytes > kMostHeaderBytes) return std::nullopt;
    return head;
  }

 private:
  static std::string_view next_line(std::string_view& text) {
    const std::size_t end = text.find("\r\n");
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(text.size(), end + 2));
    return line;
  }

  static bool request_line(std::string_view line, Request& request, PlainHead& head) {
    constexpr std::string_view kVersion = " HTTP/1.1";
    if (!line.ends_with(kVersion)) return false;
    line.remove_suffix(kVersion.size());
    const std::size_t space = line.find(' ');
    const std::string_view method = line.substr(0, space);
    if (method != "GET" && method != "HEAD") return false;
    const std::string_view path = line.substr(std::min(line.size(), space + 1));
    if (path.empty() || path.front() != '/' ||
        !std::all_of(path.begin(), path.end(), plain_path_character))
      return false;
    head.head_only = method == "HEAD";
    request.method.assign(method);
    request.path.assign(path);
    return true;
  }

  static bool header_line(std::string_view line, std::string_view& name, std::string_view& value) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    name = line.substr(0, colon);
    value = line.substr(colon + 1);
    while (!value.empty() && space_or_tab(value.front())) value.remove_prefix(1);
    while (!value.empty() && space_or_tab(value.back())) value.remove_suffix(1);
    return !value.empty() && std::all_of(name.begin(), name.end(), plain_name_character) &&
           std::all_of(value.begin(), value.end(), plain_value_character);
  }

  // The library keeps headers sorted by name, those of one name in the order they came: an
  // insertion sort, which is stable and moves no text.
  static void in_library_order(std::vector<Field>& fields) {
    for (std::size_t i = 1; i < fields.size(); ++i)
      for (std::size_t j = i; j > 0 && name_before(fields[j].first, fields[j - 1].first); --j)
        std::swap(fields[j], fields[j - 1]);
  }

  std::string remote_ip_;
  std::string remote_port_;
  std::string local_ip_;
  std::string local_port_;
};

// The bytes before a shared text, as the library wrote them for an answer of it, kept by
// each connection thread for the next answer of the same text: its status line and headers
// differ only by whether the answer is to a HEAD and whether it closes the connection.
class KeptHeads {
 public:
  const std::string* find(const void* server, const std::shared_ptr<const std::string>& text,
                          bool head_only, bool closing) const {
    for (const Kept& kept : kept_)
      if (kept.server == server && kept.text == text.get() && kept.head_only == head_only &&
          kept.closing == closing && same_owner(kept.owner, text))
        return &kept.bytes;
    return nullptr;
  }

  void keep(const void* server, const std::shared_ptr<const std::string>& text, bool head_only,
            bool closing, std::string bytes) {
    kept_[next_] = {server, text, text.get(), head_only, closing, std::move(bytes)};
    next_ = (next_ + 1) % kept_.size();
  }

 private:
  // Whose text it is: a text of the same address may have been kept anew since.
  static bool same_owner(const std::weak_ptr<const std::string>& kept,
                         const std::shared_ptr<const std::string>& text) {
    return !kept.owner_before(text) && !text.owner_before(kept);
  }

  struct Kept {
    const void* server = nullptr;
    std::weak_ptr<const std::string> owner;
    const std::string* text = nullptr;
    bool head_only = false;
    bool closing = false;
    std::string bytes;
  };
  std::array<Kept, 8> kept_;
  std::size_t next_ = 0;
};

thread_local KeptHeads kept_heads;

// The ready answer to the request the library is reading on this thread, which the request's
// handler below sends instead of asking the handler.
thread_local std::optional<Response> ready_answer;

// How many connections each client address holds open.
class ConnectionCounts {
 public:
  explicit ConnectionCounts(std::size_t most) : most_(most) {}

  // Counts a connection of the address in; false (not counted) when it holds the most.
  bool take(const std::string& address) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::size_t& held = held_[address];
    if (held >= most_) return false;
    ++held;
    return true;
  }
  void give_back(const std::string& address) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = held_.find(address);
    if (found == held_.end()) return;
    if (--found->second == 0) held_.erase(found);
  }

 private:
  std::size_t most_;
  std::mutex mutex_;
  std::map<std::string, std::size_t> held_;
};

// At most so many holders at once; the others wait in the order they came, so that no
// request waits much longer than the rest when many come at once.
class FairGate {
 public:
  explicit FairGate(std::size_t holders) : free_(std::max<std::size_t>(holders, 1)) {}

  void enter() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (free_ > 0 && queued_ == 0) {
      --free_;
      return;
    }
    ++queued_;
    const auto me = waiting_.emplace(waiting_.end());
    me->turn.wait(lock, [&me] { return me->admitted; });
    waiting_.erase(me);
  }
  // Hands the place to the first waiter not yet let in, if any.
  void leave() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (queued_ == 0) {
      ++free_;
      return;
    }
    const auto next = std::find_if(waiting_.begin(), waiting_.end(),
                                   [](const Waiter& waiter) { return !waiter.admitted; });
    next->admitted = true;
    --queued_;
    next->turn.notify_one();
  }

 private:
  struct Waiter {
    std::condition_variable turn;
    bool admitted = false;
  };
  std::mutex mutex_;
  std::size_t free_;
  std::size_t queued_ = 0;     // waiters not yet let in
  std::list<Waiter> waiting_;  // in the order they came; each leaves the list itself
};

// A fixed pool of threads taking connections from a bounded queue: when it is full, the
// listening loop waits, and further clients wait in the socket's backlog.
class ConnectionPool final : public httplib::TaskQueue {
 public:
  explicit ConnectionPool(std::size_t threads) {
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  }
  ~ConnectionPool() override { shutdown(); }
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  void enqueue(std::function<void()> task) override {
    std::unique_lock<std::mutex> lock(mutex_);
    room_.wait(lock, [this] { return tasks_.size() < kMostWaitingConnections; });
    tasks_.push_back(std::move(task));
    lock.unlock();
    ready_.notify_one();
  }

  // Lets the threads finish what is queued, then ends them.
  void shutdown() override {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  void work() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      room_.notify_one();
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable room_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

// The library's server with its connections served here, and a way to let go of a socket
// that was bound but never listened on.
class Server : public httplib::Server {
 public:
  explicit Server(const ServerSettings& settings)
      : header_time_(settings.header_time),
        idle_time_(settings.idle_time),
        counts_(std::max<std::size_t>(settings.connections_per_address, 1)),
        ready_(settings.ready) {}

  void close_unused_socket() {
    const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
    if (socket != INVALID_SOCKET) ::close(socket);
  }

  // The library listens with a backlog of 5: many clients connecting at once would have
  // their connections dropped and tried again a second later.
  void widen_backlog() {
    const socket_t socket = svr_sock_;
    if (socket != INVALID_SOCKET) ::listen(socket, SOMAXCONN);
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    int port = 0;
    const std::string client = peer_address(socket, port);
    if (counts_.take(client)) {
      bool counted = true;
      const auto give_back = [&] {
        if (counted) counts_.give_back(client);
        counted = false;
      };
      serve_connection(socket, give_back);
      give_back();
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return true;
  }

  // The connection's place among its client's is given back before the last answer goes
  // out: a client that sees its connection end may open the next one at once.
  template <typename GiveBack>
  void serve_connection(socket_t socket, const GiveBack& give_back) {
    ConnectionStream stream(socket, header_time_, [this] { return svr_sock_ == INVALID_SOCKET; });
    std::optional<PlainReader> reader;
    Request request;
    for (std::size_t left = kKeepAliveRequests; left > 0; --left) {
      if (!stream.next_request_begins(idle_time_)) return;
      if (left == 1) give_back();
      const bool last = left == 1;
      if (ready_ && !reader) reader.emplace(plain_reader(stream));
      const std::optional<PlainHead> plain =
          reader ? reader->read(stream.buffered(), request) : std::nullopt;
      if (stream.broken()) return;
      bool client_closes = false;
      const bool answered = plain ? answer_plain(stream, *plain, request, last, client_closes)
                                  : process_request(stream, last, client_closes, ignore_ranges);
      if (!answered || client_closes || stream.broken()) return;
    }
  }

  static PlainReader plain_reader(const ConnectionStream& stream) {
    std::string remote_ip;
    std::string local_ip;
    int remote_port = 0;
    int local_port = 0;
    stream.get_remote_ip_and_port(remote_ip, remote_port);
    stream.get_local_ip_and_port(local_ip, local_port);
    return {remote_ip, remote_port, local_ip, local_port};
  }

  // A plain request: a ready answer of a shared text whose bytes before it are kept is sent
  // in one write of them and the text; any other request goes to the library, with the
  // ready answer if there is one, its bytes before the text kept as the library writes them.
  bool answer_plain(ConnectionStream& stream, const PlainHead& plain, const Request& request,
                    bool last, bool& client_closes) {
    std::optional<Response> ready = ready_(request);
    const bool closing = last || plain.client_closes;
    const std::shared_ptr<const std::string> text =
        ready && ready->status < 400 && !ready->content_type.empty() ? ready->shared_body : nullptr;
    if (text) {
      if (const std::string* head = kept_heads.find(this, text, plain.head_only, closing)) {
        const bool sent = stream.send_all(*head, plain.head_only ? std::string_view{} : *text);
        stream.take(plain.size);
        client_closes = plain.client_closes;
        return sent;
      }
    }
    ready_answer = std::move(ready);
    HeadCapture capture;
    if (text) stream.capture_into(&capture);
    const bool answered = process_request(stream, last, client_closes, ignore_ranges);
    stream.capture_into(nullptr);
    const bool taken = !ready_answer;
    ready_answer.reset();
    const std::size_t text_sent = plain.head_only ? 0 : text ? text->size() : 0;
    if (text && answered && taken && !stream.broken() && capture.whole &&
        capture.after == text_sent)
      kept_heads.keep(this, text, plain.head_only, closing, std::move(capture.head));
    return answered;
  }

  std::chrono::milliseconds header_time_;
  std::chrono::milliseconds idle_time_;
  ConnectionCounts counts_;
  ReadyHandler ready_;
};

ServeError::Cause bind_failure_cause(int error) {
  switch (error) {
    case EADDRINUSE:
      return ServeError::Cause::PortInUse;
    case EADDRNOTAVAIL:
      return ServeError::Cause::AddressNotHere;
    default:
      return ServeError::Cause::Other;
  }
}

}  // namespace

struct HttpServer::Impl {
  Impl(ServerSettings given, Handler given_handler)
      : settings(std::move(given)), handler(std::move(given_handler)), server(settings) {}

  ServerSettings settings;
  Handler handler;
  Server server;
  // The handler makes its answers by the processor: more of them at once than there are
  // processors would only make each slower and take more memory.
  FairGate answering{settings.answers_at_once > 0 ? settings.answers_at_once
                                                  : std::thread::hardware_concurrency()};

  Response answer(const httplib::Request& request) {
    answering.enter();
    struct Leave {
      FairGate& gate;
      ~Leave() { gate.leave(); }
    } leave{answering};
    return handler(request_of(request));
  }
  // The library's stop() does nothing before its listening loop runs, so a stop that comes
  // first is kept here and the loop is not entered.
  std::mutex mutex;
  bool stopping = false;
  bool run_started = false;
  bool run_ended = false;

  void refuse(int status, httplib::Response& response) const {
    Response plain;
    if (settings.refusal) plain = settings.refusal(status);
    plain.status = status;
    answer_with(plain, response);
  }
};

HttpServer::HttpServer(ServerSettings settings, Handler handler)
    : impl_(std::make_unique<Impl>(std::move(settings), std::move(handler))) {
  Impl& impl = *impl_;
  httplib::Server& server = impl.server;
  const std::size_t threads = std::max<std::size_t>(impl.settings.threads, 1);
  server.new_task_queue = [threads] { return new ConnectionPool(threads); };
  server.set_socket_options(listening_socket_options);
  // Headers and body go out in separate writes: without this each answer waits for the
  // client's delayed acknowledgement.
  server.set_tcp_nodelay(true);
  // Told to clients in the Keep-Alive header of every answer.
  server.set_keep_alive_max_count(kKeepAliveRequests);
  server.set_keep_alive_timeout(
      std::chrono::duration_cast<std::chrono::seconds>(impl.settings.idle_time).count());
  server.set_payload_max_length(kMostBodyBytes);
  httplib::Headers every_answer;
  for (const auto& [name, value] : impl.settings.every_answer) every_answer.emplace(name, value);
  server.set_default_headers(every_answer);
  // Every request is answered here, whatever its method (the handler decides), but a POST
  // whose body is to be read first.
  server.set_pre_routing_handler(
      [&impl](const httplib::Request& request, httplib::Response& response) {
        if (too_large(request)) {
          impl.refuse(431, response);
          response.set_header("Connection", "close");
        } else if (names_two_hosts(request)) {
          impl.refuse(400, response);
          response.set_header("Connection", "close");
        } else if (const int refusal = body_refusal(request); refusal != 0) {
          // The body is left unread, so the connection cannot carry another request.
          impl.refuse(refusal, response);
          response.set_header("Connection", "close");
        } else if (request.method == "POST") {
          // Answered by the POST handler below, once the library has read the body.
          return httplib::Server::HandlerResponse::Unhandled;
        } else if (ready_answer) {
          answer_with(*ready_answer, response);
          ready_answer.reset();
        } else {
          answer_with(impl.answer(request), response, accepts_compression(request));
        }
        return httplib::Server::HandlerResponse::Handled;
      });
  server.Post(".*", [&impl](const httplib::Request& request, httplib::Response& response) {
    answer_with(impl.answer(request), response);
  });
  // The library's own refusals (a bad request line, a line too long) get the same headers
  // and a page; the handler's answers already have one.
  server.set_error_handler(httplib::Server::HandlerWithResponse(
      [&impl](const httplib::Request& request, httplib::Response& response) {
        // The library applies a request's ranges to its own refusals too (a Range it cannot
        // read keeps the ranges read before the fault); the request is not const there.
        ignore_ranges(const_cast<httplib::Request&>(request));
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        impl.refuse(response.status, response);
        return httplib::Server::HandlerResponse::Handled;
      }));
  server.set_exception_handler([&impl](const httplib::Request&, httplib::Response& response,
                                       const std::exception_ptr&) { impl.refuse(500, response); });
}

HttpServer::~HttpServer() {
  stop();
  impl_->server.close_unused_socket();
}

int HttpServer::bind() {
  const ServerSettings& settings = impl_->settings;
  errno = 0;
  int port = settings.port;
  bool bound = false;
  if (port == 0) {
    port = impl_->server.bind_to_any_port(settings.address);
    bound = port > 0;
  } else {
    bound = impl_->server.bind_to_port(settings.address, port);
  }
  if (!bound) {
    const int error = errno;
    const std::string why = error != 0 ? std::string(": ") + std::strerror(error) : "";
    throw ServeError(bind_failure_cause(error), "cannot listen on " + settings.address + " port " +
                                                    std::to_string(settings.port) + why);
  }
  impl_->server.widen_backlog();
  return port;
}

void HttpServer::run() {
  {
    const std::lock_guard<std::mutex> lock(impl_->mutex);
    if (impl_->stopping) return;
    impl_->run_started = true;
  }
  impl_->server.listen_after_bind();
  const std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->run_ended = true;
}

void HttpServer::stop() {
  {
    const std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stopping = true;
    if (!impl_->run_started) return;
  }
  // run() is entering the listening loop or in it: once it runs, the library stops it.
  for (;;) {
    if (impl_->server.is_running()) {
      impl_->server.stop();
      return;
    }
    {
      const std::lock_guard<std::mutex> lock(impl_->mutex);
      if (impl_->run_ended) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace zelko::web
