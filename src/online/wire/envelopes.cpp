/*
 * Packs and unpacks three kinds of envelope. Master and resource messages become JSON and then
 * scrambled text, and their `Unpack` turns a standard exception from `UnpackFromString` into
 * nothing. Game-server messages are not scrambled: their JSON is widened to UTF-16 units, and
 * their `Unpack` lets exceptions through to the caller.
 */
#include "online/wire/envelopes.h"

#include "platform/core/log.h"
#include "platform/text/unicode.h"

namespace ember {
namespace {

template <class Envelope>
Envelope Unscrambled(std::string_view text, const Encryption& key) {
  const auto plain = key.Decrypt(text);
  // Thrown rather than returned, so that this and a parse failure both end in the one `catch` of
  // `Unpack`.
  if (!plain) throw std::runtime_error("an envelope is not Base64 of UTF-8");
  return ParseRecord<Envelope>(*plain);
}

}  // namespace

std::string NameOf(MessageType type) {
  static constexpr std::array kNames{"Empty",          "ID",
                                     "PlayerInfo",     "StartGame",
                                     "Update",         "PickBonus",
                                     "ThrowBomb",      "Explosion",
                                     "DamageToPlayer", "PlayerDisconnected",
                                     "BonusSpawn",     "PlayerConInfo",
                                     "PLayerIsDead",   "GameFinished",
                                     "GameTimer",      "ApocalypceBombs"};
  // A negative kind turns into a huge index, so one bound check covers both ends: 3 gives
  // "StartGame", 16 gives "16" and -1 gives "-1".
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

Bytes MasterMessage::Pack(const Encryption& key) const { return PackToString(key); }

std::string MasterMessage::PackToString(const Encryption& key) const {
  return key.Encrypt(WriteRecord(*this));
}

MasterMessage MasterMessage::UnpackFromString(std::string_view text, const Encryption& key) {
  return Unscrambled<MasterMessage>(text, key);
}

std::optional<MasterMessage> MasterMessage::Unpack(ByteView bytes, const Encryption& key) {
  try {
    return UnpackFromString(bytes, key);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Bytes ResourceMessage::Pack(const Encryption& key) const { return PackToString(key); }

std::string ResourceMessage::PackToString(const Encryption& key) const {
  return key.Encrypt(WriteRecord(*this));
}

ResourceMessage ResourceMessage::UnpackFromString(std::string_view text, const Encryption& key) {
  return Unscrambled<ResourceMessage>(text, key);
}

std::optional<ResourceMessage> ResourceMessage::Unpack(ByteView bytes, const Encryption& key) {
  try {
    return UnpackFromString(bytes, key);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

Bytes Message::Pack() const {
  ByteWriter out;
  // Each unit takes two bytes, so the text `{}` would fill four.
  for (const std::uint16_t unit : ToUtf16(PackToString())) out.Put(unit);
  return out.Finish();
}

std::string Message::PackToString() const { return WriteRecord(*this); }

Message Message::UnpackFromString(std::string_view text) {
  // The JSON parser would skip one.
  if (text.starts_with("\uFEFF")) throw std::runtime_error("a message has a byte-order mark");
  return ParseRecord<Message>(text);
}

Message Message::Unpack(ByteView bytes) {
  // Has to come before the division below, which would round 5 bytes down to 2 units and drop the
  // last byte unnoticed.
  if (bytes.size() % 2 != 0) throw std::runtime_error("a message is not UTF-16");
  ByteReader in(bytes);
  std::u16string text(bytes.size() / 2, u'\0');
  for (char16_t& unit : text) unit = in.Take<std::uint16_t>();
  return UnpackFromString(ToUtf8(text));
}

}  // namespace ember
