#pragma once

#include <optional>

#include "online/wire/encryption.h"
#include "online/wire/payload.h"
#include "platform/net/bytes.h"

namespace ember {

// What is asked of the master server.
enum class MMType {
  GetPlayerProfile = 0,  // Also labels the room that a host hands to its friends.
  AddOrUpdatePlayerProfile = 1,
  UpdateStatistics = 2,
  Error = 3,
  FindGame = 4,
  RoomInfo = 5,
  GetStatistics = 8,
  Progress = 16,
  PlayerStatsQuick = 17,
};

enum class ResourceMessageType { None = 0, UpdateMultiplayerLevels = 1 };

// What travels to and from the game server; the payloads are in game_messages.h.
enum class MessageType {
  Empty = 0,
  ID = 1,
  PlayerInfo = 2,
  StartGame = 3,
  Update = 4,
  PickBonus = 5,
  ThrowBomb = 6,
  Explosion = 7,
  DamageToPlayer = 8,
  PlayerDisconnected = 9,
  BonusSpawn = 10,
  PlayerConInfo = 11,
  PLayerIsDead = 12,
  GameFinished = 13,
  GameTimer = 14,
  ApocalypceBombs = 15,
};

// The number itself for a kind that we do not know.
std::string NameOf(MessageType type);

// A request to the master server or its reply, as scrambled JSON: `MasterMessage{kind, record}`.
struct MasterMessage {
  // The text is ASCII, so it is its own bytes.
  Bytes Pack(const Encryption& key = Encryption::Configured()) const;
  std::string PackToString(const Encryption& key = Encryption::Configured()) const;
  // Throws for what is no message, where `Unpack` gives nothing.
  static MasterMessage UnpackFromString(std::string_view text,
                                        const Encryption& key = Encryption::Configured());
  static std::optional<MasterMessage> Unpack(ByteView bytes,
                                             const Encryption& key = Encryption::Configured());

  ember::MMType MMType{};
  Payload MM;
  EMBER_FIELDS(MMType, MM)
};

// The same for the resource server, but that `Unpack` logs why it failed.
struct ResourceMessage {
  Bytes Pack(const Encryption& key = Encryption::Configured()) const;
  std::string PackToString(const Encryption& key = Encryption::Configured()) const;
  static ResourceMessage UnpackFromString(std::string_view text,
                                          const Encryption& key = Encryption::Configured());
  static std::optional<ResourceMessage> Unpack(ByteView bytes,
                                               const Encryption& key = Encryption::Configured());

  ResourceMessageType RMType{};
  Payload RM;
  EMBER_FIELDS(RMType, RM)
};

// One message to or from the game server, as plain JSON in UTF-16LE.
struct Message {
  Bytes Pack() const;
  std::string PackToString() const;
  // Both throw for what is no message. The kind may be any number.
  static Message UnpackFromString(std::string_view text);
  static Message Unpack(ByteView bytes);

  MessageType MsgType{};
  Payload Msg;
  EMBER_FIELDS(MsgType, Msg)
};

}  // namespace ember
