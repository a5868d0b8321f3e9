#include "web/dashboard_server.h"

#include <malloc.h>

#include "web/access.h"
#include "web/addresses.h"

namespace zelko::web {
namespace {

std::size_t or_default(std::size_t wanted, std::size_t otherwise) {
  return wanted > 0 ? wanted : otherwise;
}

// An answer of megabytes (the JSON of a large year) is copied for each request that sends
// it. Once the first such block is freed, glibc raises the size from which it maps blocks
// of their own and keeps the later ones in the arenas of the threads, each thread holding
// its own; a fixed size gives them back to the system as soon as they are sent.
void give_large_blocks_back() {
  constexpr int kOwnMappingFrom = 1 << 20;
  ::mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

ServerSettings server_settings(const ServeSettings& settings) {
  ServerSettings server;
  server.address = settings.address;
  server.port = settings.port;
  server.threads = or_default(settings.threads, DashboardServer::kThreads);
  server.connections_per_address =
      or_default(settings.connections_per_address, DashboardServer::kConnectionsPerAddress);
  server.every_answer = Dashboard::every_answer_headers();
  server.refusal = &Dashboard::refusal;
  return server;
}

}  // namespace

DashboardServer::DashboardServer(ServeSettings settings)
    : settings_(std::move(settings)),
      server_(server_settings(settings_), [this](const Request& request) {
        return dashboard_ ? dashboard_->answer(request) : Dashboard::refusal(503);
      }) {
  give_large_blocks_back();
  if (settings_.with_token) token_ = make_token();
  port_ = server_.bind();
  dashboard_ = std::make_unique<Dashboard>(
      DashboardSettings{.folder = settings_.folder,
                        .served_hosts = served_hosts(settings_.address, port_),
                        .token = token_,
                        .kept = {}});
}

std::string DashboardServer::address_to_open() const {
  return web::address_to_open(settings_.address, port_, token_);
}

}  // namespace zelko::web
