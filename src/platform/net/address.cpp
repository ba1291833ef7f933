/*
 * Turns numeric address text into octets and back with the system's own converters, so names never
 * match.
 */
#include "platform/net/address.h"

#include <arpa/inet.h>

#include <utility>

namespace ember {

std::optional<NetAddress> NetAddress::Parse(std::string_view ip, int port) {
  // The text goes on as a C string, which would end at an embedded zero byte and hide the rest.
  if (!std::in_range<std::uint16_t>(port) || ip.find('\0') != ip.npos) return std::nullopt;
  NetAddress address{.port = static_cast<std::uint16_t>(port)};
  const std::string text(ip);
  if (inet_pton(AF_INET, text.c_str(), address.octets.data()) == 1) return address;
  address.family = Family::V6;
  if (inet_pton(AF_INET6, text.c_str(), address.octets.data()) == 1) return address;
  return std::nullopt;
}

std::string NetAddress::Ip() const {
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(family == Family::V4 ? AF_INET : AF_INET6, octets.data(), text.data(), text.size());
  return text.data();
}

bool NetAddress::IsLoopback() const {
  // For IPv6, the text form settles it: "0:0:0:0:0:0:0:1" also comes back as "::1".
  return family == Family::V4 ? octets[0] == IN_LOOPBACKNET : Ip() == "::1";
}

}  // namespace ember
