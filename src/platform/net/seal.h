#pragma once

#include <optional>

#include "platform/net/bytes.h"

namespace ember::netcode {

inline constexpr size_t kKeySize = 32;
inline constexpr size_t kTagSize = 16;

// ChaCha20-Poly1305 with a sequence number as the nonce. Throws unless the key has `kKeySize`
// bytes.
Bytes Seal(ByteView plain, ByteView associated, std::uint64_t sequence, ByteView key);
// Nothing if the tag does not verify.
std::optional<Bytes> Open(ByteView sealed, ByteView associated, std::uint64_t sequence,
                          ByteView key);

// From the system's secure generator: never from the game's seeded one, which repeats.
Bytes RandomKey();
std::uint64_t RandomNumber();

}  // namespace ember::netcode
