#include "web/dashboard_server.h"

#include <malloc.h>

#include <algorithm>
#include <thread>

#include "web/access.h"
#include "web/addresses.h"

namespace zelko::web {
namespace {

std::size_t or_default(std::size_t wanted, std::size_t otherwise) {
  return wanted > 0 ? wanted : otherwise;
}

// The allocator's settings for a server of many threads, set before any of them starts.
// glibc gives threads up to eight arenas a processor, each keeping what was freed in it:
// one a processor is enough, as only a processor's worth of threads run at once. And an
// answer of megabytes (the JSON of a large year) is copied for each request that sends it;
// once the first such block is freed, glibc raises the size from which it maps blocks of
// their own and keeps the later ones in the arenas; a fixed size gives them back to the
// system as soon as they are sent.
void tune_allocator_for_threads() {
  constexpr int kOwnMappingFrom = 1 << 20;
  ::mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  ::mallopt(M_ARENA_MAX, std::max(processors, 2));
}

ServerSettings server_settings(const ServeSettings& settings, ReadyHandler ready) {
  ServerSettings server;
  server.address = settings.address;
  server.port = settings.port;
  server.threads = or_default(settings.threads, DashboardServer::kThreads);
  server.connections_per_address =
      or_default(settings.connections_per_address, DashboardServer::kConnectionsPerAddress);
  server.every_answer = Dashboard::every_answer_headers();
  server.refusal = &Dashboard::refusal;
  server.ready = std::move(ready);
  return server;
}

}  // namespace

DashboardServer::DashboardServer(ServeSettings settings)
    : settings_(std::move(settings)),
      server_(server_settings(settings_,
                              [this](const Request& request) -> std::optional<Response> {
                                if (!dashboard_) return std::nullopt;
                                return dashboard_->kept_answer(request);
                              }),
              [this](const Request& request) {
                return dashboard_ ? dashboard_->answer(request) : Dashboard::refusal(503);
              }) {
  tune_allocator_for_threads();
  if (settings_.with_token) token_ = make_token();
  port_ = server_.bind();
  dashboard_ = std::make_unique<Dashboard>(
      DashboardSettings{.folder = settings_.folder,
                        .served_hosts = served_hosts(settings_.address, port_),
                        .token = token_,
                        .read_only = settings_.read_only,
                        .form_token = {},
                        .kept = {}});
}

std::string DashboardServer::address_to_open() const {
  return web::address_to_open(settings_.address, port_, token_);
}

}  // namespace zelko::web
