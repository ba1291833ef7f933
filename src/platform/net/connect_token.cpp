/*
 * Makes, writes and reads connect tokens. A token says the connection's terms twice: once in the
 * open for the client, and once inside a sealed block for the server. Both halves lay out their
 * terms through the same pair of helpers, so the two must change together. Reading answers
 * malformed input with nothing, while making a token from a bad order throws.
 */
#include "platform/net/connect_token.h"

#include <chrono>
#include <stdexcept>

#include "platform/net/seal.h"

namespace ember::netcode {
namespace {

using Family = NetAddress::Family;

size_t OctetCount(Family family) { return family == Family::V4 ? 4 : 16; }

// The groups of an IPv6 address travel as little-endian numbers, which swaps each pair of octets.
size_t OctetAt(Family family, size_t place) { return family == Family::V4 ? place : place ^ 1; }

// The field order here must match `ReadTerms`. A time-out of -1 travels as 0xFFFFFFFF and is cast
// back to -1.
void WriteTerms(ByteWriter& out, const ConnectionTerms& terms) {
  out.Put(static_cast<std::uint32_t>(terms.timeoutSeconds));
  out.Put(static_cast<std::uint32_t>(terms.addresses.size()));
  for (const auto& [family, octets, port] : terms.addresses) {
    out.Put(static_cast<std::uint8_t>(family));
    // An IPv6 address goes out in the octet order 1, 0, 3, 2 and so on, so the last group of ::1
    // travels as 1, 0.
    for (size_t i = 0; i < OctetCount(family); ++i) out.Put(octets[OctetAt(family, i)]);
    out.Put(port);
  }
  out.Put(terms.clientToServerKey).Put(terms.serverToClientKey);
}

bool ReadTerms(ByteReader& in, ConnectionTerms& terms) {
  terms.timeoutSeconds = static_cast<std::int32_t>(in.Take<std::uint32_t>());
  const auto count = in.Take<std::uint32_t>();
  // Checked before the resize, so that a wild count never sizes the list. Input that ended early
  // reads as 0 and also stops here.
  if (count < 1 || count > kMostAddresses) return false;
  terms.addresses.resize(count);
  for (auto& [family, octets, port] : terms.addresses) {
    family = Family{in.Take<std::uint8_t>()};
    if (family != Family::V4 && family != Family::V6) return false;
    for (size_t i = 0; i < OctetCount(family); ++i) {
      octets[OctetAt(family, i)] = in.Take<std::uint8_t>();
    }
    port = in.Take<std::uint16_t>();
  }
  terms.clientToServerKey = in.Take(kKeySize);
  terms.serverToClientKey = in.Take(kKeySize);
  // Keys cut short are caught here, since the reader remembers a single failed take.
  return in.Ok();
}

// These numbers travel in the open but are bound to the seal: `Open` must see the same protocol
// and expiry that `Seal` did.
Bytes AssociatedData(const SealedToken& token) {
  return ByteWriter().Put(kVersion).Put(token.protocolId).Put(token.expireTime).Finish();
}

void Require(bool holds, const char* complaint) {
  if (!holds) throw std::invalid_argument(complaint);
}

}  // namespace

// Set the protocol, expiry and sequence before the call, because the seal is made over them.
void SealedToken::Seal(const PrivateToken& token, ByteView privateKey) {
  ByteWriter out;
  WriteTerms(out.Put(token.clientId), token.terms);
  // Room for the tag is left out of the padding. Short user data gains zeros here, so `Open` hands
  // back the full 256 bytes.
  out.Put(token.userData).PadTo(kSealedTokenSize - kTagSize);
  bytes = netcode::Seal(out.Finish(), AssociatedData(*this), sequence, privateKey);
}

std::optional<PrivateToken> SealedToken::Open(ByteView privateKey) const {
  const auto plain = netcode::Open(bytes, AssociatedData(*this), sequence, privateKey);
  if (!plain) return std::nullopt;
  ByteReader in(*plain);
  PrivateToken token{.clientId = in.Take<std::uint64_t>()};
  if (!ReadTerms(in, token.terms)) return std::nullopt;
  token.userData = in.Take(kUserDataSize);
  return token;
}

std::optional<ConnectToken> ConnectToken::Read(ByteView bytes) {
  ByteReader in(bytes);
  if (bytes.size() != kConnectTokenSize || in.Take(kVersion.size()) != kVersion) return {};
  ConnectToken token;
  token.sealed.protocolId = in.Take<std::uint64_t>();
  token.createTime = in.Take<std::uint64_t>();
  token.sealed.expireTime = in.Take<std::uint64_t>();
  token.sealed.sequence = in.Take<std::uint64_t>();
  token.sealed.bytes = in.Take(kSealedTokenSize);
  // Refusing an expiry before the creation also keeps the lifetime, an unsigned difference, from
  // wrapping round in `Connection::Update`.
  if (token.createTime > token.sealed.expireTime || !ReadTerms(in, token.terms)) return {};
  return token;
}

Bytes ConnectToken::Write() const {
  ByteWriter out;
  out.Put(kVersion).Put(sealed.protocolId).Put(createTime).Put(sealed.expireTime);
  out.Put(sealed.sequence).Put(sealed.bytes);
  WriteTerms(out, terms);
  return out.PadTo(kConnectTokenSize).Finish();
}

Bytes MakeConnectToken(const TokenOrder& order) {
  Require(!order.addresses.empty() && order.addresses.size() <= kMostAddresses,
          "a connect token takes 1 to 32 addresses");
  Require(order.userData.size() <= kUserDataSize, "a connect token takes 256 bytes of user data");
  Require(order.timeoutSeconds != 0, "a connect token's time-out must not be 0");

  ConnectToken token{.createTime = UnixTime()};
  token.terms = {order.timeoutSeconds, order.addresses, RandomKey(), RandomKey()};
  token.sealed.protocolId = order.protocolId;
  token.sealed.sequence = order.sequence;
  // Created at 1000 with an expiry of 30, a token ends at 1030. A negative expiry gives the
  // largest number there is.
  token.sealed.expireTime = order.expirySeconds < 0
                                ? UINT64_MAX
                                : token.createTime + static_cast<unsigned>(order.expirySeconds);
  // Comes after the numbers above are set, and takes the same terms, so that client and server
  // find the same two keys.
  token.sealed.Seal({order.clientId, token.terms, order.userData}, order.privateKey);
  return token.Write();
}

std::uint64_t UnixTime() {
  using std::chrono::system_clock;
  return static_cast<std::uint64_t>(system_clock::to_time_t(system_clock::now()));
}

}  // namespace ember::netcode
