// The one file that uses cpp-httplib. The library parses requests and writes answers; the
// connections are served here (ConnectionStream, Server::process_and_close_socket), since
// the library gives a request's headers no deadline, counts no connections by client and
// drops the bytes of a second request sent with the first.
#include "web/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <mutex>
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

// Whether the library would compress an answer's body for this client: it compresses a body
// set as a whole, never one it is handed piece by piece.
bool accepts_compression(const httplib::Request& request) {
  const std::string accepted = request.get_header_value("Accept-Encoding");
  return accepted.find("gzip") != std::string::npos || accepted.find("br") != std::string::npos;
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

std::string own_address(int socket, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
  return address_text(address, port);
}

// One connection's bytes, kept from one request to the next, so that a request sent in the
// same write as the one before it is answered in its turn. Reading a request stops at its
// deadline, counted from its first byte.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(int socket, std::chrono::milliseconds header_time,
                   std::function<bool()> stopping)
      : socket_(socket), header_time_(header_time), stopping_(std::move(stopping)) {}

  // Waits for the first byte of the next request, up to the idle time; then the request's
  // deadline starts.
  bool next_request_begins(std::chrono::milliseconds idle_time) {
    if (!has_buffered() && !readable_before(Clock::now() + idle_time)) return false;
    deadline_ = Clock::now() + header_time_;
    return true;
  }

  // Whether the last request was cut off at its deadline or the connection failed.
  bool broken() const { return broken_; }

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
    return n < 0 ? fail() : n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = peer_address(socket_, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = own_address(socket_, port);
  }
  socket_t socket() const override { return socket_; }

 private:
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
  bool fill() {
    if (!readable_before(deadline_)) return give_up();
    ssize_t n = 0;
    do {
      n = ::recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return give_up();
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
    return n > 0;
  }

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
};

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
        counts_(std::max<std::size_t>(settings.connections_per_address, 1)) {}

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
    for (std::size_t left = kKeepAliveRequests; left > 0; --left) {
      if (!stream.next_request_begins(idle_time_)) return;
      if (left == 1) give_back();
      bool client_closes = false;
      const bool answered = process_request(stream, left == 1, client_closes, ignore_ranges);
      if (!answered || client_closes || stream.broken()) return;
    }
  }

  std::chrono::milliseconds header_time_;
  std::chrono::milliseconds idle_time_;
  ConnectionCounts counts_;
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
