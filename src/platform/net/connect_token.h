#pragma once

#include <optional>
#include <vector>

#include "platform/net/address.h"
#include "platform/net/bytes.h"

// The netcode.io 1.01 protocol: encrypted connections over UDP.
namespace ember::netcode {

inline constexpr ByteView kVersion{"NETCODE 1.01\0", 13};
inline constexpr size_t kUserDataSize = 256;
inline constexpr size_t kSealedTokenSize = 1024;
inline constexpr size_t kConnectTokenSize = 2048;
inline constexpr size_t kMostAddresses = 32;

// What both halves of a token say about the connection.
struct ConnectionTerms {
  std::int32_t timeoutSeconds = 0;  // Negative: never.
  std::vector<NetAddress> addresses;
  Bytes clientToServerKey;
  Bytes serverToClientKey;
};

// The half of a token that only the server can read.
struct PrivateToken {
  std::uint64_t clientId = 0;
  ConnectionTerms terms;
  Bytes userData;
};

// A `PrivateToken` as it travels, with the numbers that its seal covers.
struct SealedToken {
  void Seal(const PrivateToken& token, ByteView privateKey);
  std::optional<PrivateToken> Open(ByteView privateKey) const;

  std::uint64_t protocolId = 0;
  std::uint64_t expireTime = 0;
  std::uint64_t sequence = 0;
  Bytes bytes;
};

// All that a client needs to connect.
struct ConnectToken {
  static std::optional<ConnectToken> Read(ByteView bytes);
  Bytes Write() const;

  std::uint64_t createTime = 0;
  SealedToken sealed;
  ConnectionTerms terms;
};

// What a token is made from.
struct TokenOrder {
  std::uint64_t protocolId = 0;
  Bytes privateKey;
  std::vector<NetAddress> addresses;
  int expirySeconds = 0;       // Negative: never.
  int timeoutSeconds = 0;      // Negative: never. Must not be 0.
  std::uint64_t sequence = 0;  // A nonce: never use one twice under the same key.
  std::uint64_t clientId = 0;
  Bytes userData;
};

// A token with fresh keys, dated now. Throws `std::invalid_argument` if the order makes none.
Bytes MakeConnectToken(const TokenOrder& order);

// The machine's date, as tokens count it.
std::uint64_t UnixTime();

}  // namespace ember::netcode
