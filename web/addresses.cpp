#include "web/addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

namespace zelko::web {
namespace {

bool is_ipv6(std::string_view address) {
  return address.find(':') != std::string_view::npos;
}

bool is_any_address(std::string_view address) {
  in6_addr v6{};
  in_addr v4{};
  const std::string text(address);
  if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return v4.s_addr == htonl(INADDR_ANY);
  if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IN6_IS_ADDR_UNSPECIFIED(&v6);
  return false;
}

std::string host_part(std::string_view address) {
  return is_ipv6(address) ? "[" + std::string(address) + "]" : std::string(address);
}

std::string with_port(std::string_view host, int port) {
  return std::string(host) + ":" + std::to_string(port);
}

struct InterfaceAddress {
  std::string text;
  bool loopback = false;
  bool v6 = false;
};

// The machine's interface addresses, IPv6 link-local ones left out (no browser takes them
// without their zone).
std::vector<InterfaceAddress> interface_addresses() {
  std::vector<InterfaceAddress> found;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return found;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr) continue;
    std::array<char, INET6_ADDRSTRLEN> text{};
    const int family = entry->ifa_addr->sa_family;
    if (family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      ::inet_ntop(AF_INET, &v4->sin_addr, text.data(), text.size());
    } else if (family == AF_INET6) {
      const auto* v6 = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
      if (IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr)) continue;
      ::inet_ntop(AF_INET6, &v6->sin6_addr, text.data(), text.size());
    } else {
      continue;
    }
    found.push_back({text.data(), is_loopback_address(text.data()), family == AF_INET6});
  }
  ::freeifaddrs(list);
  return found;
}

void add_once(std::vector<std::string>& hosts, std::string host) {
  if (std::find(hosts.begin(), hosts.end(), host) == hosts.end()) hosts.push_back(std::move(host));
}

}  // namespace

bool is_ip_address(std::string_view text) {
  const std::string address(text);
  in_addr v4{};
  in6_addr v6{};
  return ::inet_pton(AF_INET, address.c_str(), &v4) == 1 ||
         ::inet_pton(AF_INET6, address.c_str(), &v6) == 1;
}

bool is_loopback_address(std::string_view text) {
  const std::string address(text);
  in_addr v4{};
  in6_addr v6{};
  if (::inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  if (::inet_pton(AF_INET6, address.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

std::vector<std::string> served_hosts(std::string_view address, int port) {
  std::vector<std::string> hosts;
  std::vector<std::string> names;
  if (is_any_address(address)) {
    for (const InterfaceAddress& found : interface_addresses())
      if (!found.v6 || is_ipv6(address)) add_once(names, host_part(found.text));
    add_once(names, "localhost");
  } else {
    names.push_back(host_part(address));
    if (is_loopback_address(address)) names.emplace_back("localhost");
  }
  for (const std::string& name : names) {
    hosts.push_back(with_port(name, port));
    if (port == 80) hosts.push_back(name);
  }
  return hosts;
}

std::string address_to_open(std::string_view address, int port,
                            const std::optional<std::string>& token) {
  std::string host = host_part(address);
  if (is_any_address(address)) {
    host = std::string(kLoopbackAddress);
    const std::vector<InterfaceAddress> found = interface_addresses();
    // An IPv4 address first: it is the one a phone is most likely to reach.
    for (const bool v6 : {false, true}) {
      const auto reachable = std::find_if(found.begin(), found.end(), [&](const auto& entry) {
        return !entry.loopback && entry.v6 == v6 && (!v6 || is_ipv6(address));
      });
      if (reachable != found.end()) {
        host = host_part(reachable->text);
        break;
      }
    }
  }
  std::string url = "http://" + with_port(host, port) + "/";
  if (token) url += "?token=" + *token;
  return url;
}

}  // namespace zelko::web
