#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

// An IPv4 or IPv6 address with a port.
struct NetAddress {
  enum class Family : std::uint8_t { V4 = 1, V6 = 2 };

  // Numeric addresses only: names are never looked up.
  static std::optional<NetAddress> Parse(std::string_view ip, int port);

  std::string Ip() const;
  bool IsLoopback() const;
  auto operator<=>(const NetAddress&) const = default;

  Family family = Family::V4;
  std::array<std::uint8_t, 16> octets{};  // As written; IPv4 takes the first four.
  std::uint16_t port = 0;
};

}  // namespace ember
