// The one file that uses cpp-httplib.
#include "web/http_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace zelko::web {
namespace {

// A keep-alive connection holds a thread of the pool: it is let go after a short idle time
// or a number of requests, so that other connections get their turn.
constexpr std::size_t kKeepAliveRequests = 5;
constexpr time_t kKeepAliveSeconds = 2;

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
  return plain;
}

void answer_with(const Response& plain, httplib::Response& response) {
  response.status = plain.status;
  for (const auto& [name, value] : plain.headers) response.set_header(name, value);
  if (!plain.content_type.empty()) response.set_content(plain.body, plain.content_type);
}

bool too_large(const httplib::Request& request) {
  return request.headers.size() > kMostHeaderFields || header_bytes(request) > kMostHeaderBytes;
}

// The library's server, with a way to let go of a socket that was bound but never listened on.
class Server : public httplib::Server {
 public:
  void close_unused_socket() {
    const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
    if (socket != INVALID_SOCKET) ::close(socket);
  }
};

}  // namespace

struct HttpServer::Impl {
  ServerSettings settings;
  Handler handler;
  Server server;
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

HttpServer::HttpServer(ServerSettings settings, Handler handler) : impl_(std::make_unique<Impl>()) {
  impl_->settings = std::move(settings);
  impl_->handler = std::move(handler);
  Impl& impl = *impl_;
  httplib::Server& server = impl.server;
  const std::size_t threads = std::max<std::size_t>(impl.settings.threads, 1);
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server.set_socket_options(listening_socket_options);
  // Headers and body go out in separate writes: without this each answer waits for the
  // client's delayed acknowledgement.
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(kKeepAliveRequests);
  server.set_keep_alive_timeout(kKeepAliveSeconds);
  server.set_payload_max_length(0);
  httplib::Headers every_answer;
  for (const auto& [name, value] : impl.settings.every_answer) every_answer.emplace(name, value);
  server.set_default_headers(every_answer);
  // Every request is answered here, whatever its method: the handler decides.
  server.set_pre_routing_handler(
      [&impl](const httplib::Request& request, httplib::Response& response) {
        if (too_large(request)) {
          impl.refuse(431, response);
          response.set_header("Connection", "close");
        } else {
          answer_with(impl.handler(request_of(request)), response);
        }
        return httplib::Server::HandlerResponse::Handled;
      });
  // The library's own refusals (a bad request line, a line too long) get the same headers
  // and a page; the handler's answers already have one.
  server.set_error_handler(httplib::Server::HandlerWithResponse(
      [&impl](const httplib::Request&, httplib::Response& response) {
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
    const std::string why = errno != 0 ? std::string(": ") + std::strerror(errno) : "";
    throw ServeError("cannot listen on " + settings.address + " port " +
                     std::to_string(settings.port) + why);
  }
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
