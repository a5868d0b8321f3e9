#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The addresses a dashboard is served at and opened from.
namespace zelko::web {

inline constexpr std::string_view kLoopbackAddress = "127.0.0.1";

// Whether a text is an IPv4 or IPv6 address ("192.168.1.20", "0.0.0.0", "::1").
bool is_ip_address(std::string_view text);
// Whether it is one of this machine's own (127.0.0.0/8, ::1), which nothing else reaches.
bool is_loopback_address(std::string_view text);

// The Host values that name the server (an address and the port, an IPv6 address in
// brackets): the address itself, "localhost" for a loopback one, and every address of the
// machine's interfaces for the any-address (0.0.0.0, ::). Port 80 also without the port.
std::vector<std::string> served_hosts(std::string_view address, int port);

// "http://ADDRESS:PORT/", with "?token=TOKEN" when there is a token; for the any-address, an
// address of the machine that other machines reach (a loopback one when there is none).
std::string address_to_open(std::string_view address, int port,
                            const std::optional<std::string>& token);

}  // namespace zelko::web
