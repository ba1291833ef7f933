/*
 * Checks the netcode wire format and the client's connection states against vectors kept in a JSON
 * file. One fixture turns the vectors into keys, addresses and a public token, and its tests
 * compare written and read datagrams with the stored bytes. The fixture derived from it plays the
 * server: it seals packets itself, hands them to a real Connection and moves a made-up clock, so
 * time-outs of seconds run at once. What the client sends is collected through a callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/net/netcode_connection.h"
#include "platform/net/seal.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace ember::netcode {
namespace {

using enum ClientState;

// Takes two hex digits a byte, so "0aff" gives the bytes 10 and 255. Text that does not start with
// a hex digit makes stoi throw, which fails the test.
Bytes Hex(const std::string& text) {
  Bytes bytes;
  for (size_t i = 0; i < text.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// The vectors hold their numbers as hex text, so "10" is 16; as strings, 64-bit values keep every
// digit.
std::uint64_t Number(const std::string& text) { return std::stoull(text, nullptr, 16); }

class NetcodeVectors : public testing::Test {
 protected:
  // The members below are initialised from this one, in the order in which they are declared, so
  // it has to stay first. `inputs` is a reference into it.
  const Json vectors = ParseJson(
      ReadFile(Assets::Folder().parent_path() / "test_data/netcode_vectors.json").value());
  const Json& inputs = vectors["inputs"];
  const std::uint64_t protocolId = Number(inputs["protocol_id"]);
  const Bytes publicToken = Hex(vectors["public_token"]);
  // The tests pick these addresses by index, and the connection tries them in this order.
  const ConnectionTerms terms{5,
                              {*NetAddress::Parse("127.0.0.1", 40000),
                               *NetAddress::Parse("2001:db8:85a3:1f2e:3d4c:8a2e:370:7334", 40001),
                               *NetAddress::Parse("192.0.2.77", 51234)},
                              Hex(inputs["client_to_server_key"]),
                              Hex(inputs["server_to_client_key"])};
};

// Comparing with stored bytes, and not just reading back what was written, also catches a mistake
// made alike in the writer and the reader.
TEST_F(NetcodeVectors, TokenAndRequestAreByteExact) {
  ConnectToken token{Number(inputs["create_time"]),
                     {protocolId, Number(inputs["expire_time"]), Number(inputs["token_sequence"])},
                     terms};
  const Bytes key = Hex(inputs["private_key"]);
  token.sealed.Seal({Number(inputs["client_id"]), terms, Hex(inputs["user_data"])}, key);

  EXPECT_EQ(token.Write(), publicToken);
  EXPECT_EQ(ConnectToken::Read(publicToken).value().Write(), publicToken);
  const Bytes request = Hex(vectors["packets"][0]["datagram"]);
  EXPECT_EQ(WriteRequest(token.sealed), request);
  const PrivateToken opened = ReadRequest(request).value().Open(key).value();
  EXPECT_EQ(opened.terms.addresses, terms.addresses);
  EXPECT_EQ(opened.userData, Hex(inputs["user_data"]));
  EXPECT_EQ(Seal(Hex(vectors["challenge_token"]["plaintext"]), {},
                 Number(inputs["challenge_sequence"]), Hex(inputs["challenge_key"])),
            Hex(vectors["challenge_token"]["sealed"]));
}

TEST_F(NetcodeVectors, PacketsAreByteExact) {
  for (const Json& row : vectors["packets"]) {
    // Type 0 is the connection request, which has a layout of its own and is covered by the test
    // above.
    if (row["type"] == 0) continue;
    SCOPED_TRACE(row["name"]);
    const bool fromClient = row["sender"] == "client";
    const Bytes& key = fromClient ? terms.clientToServerKey : terms.serverToClientKey;
    const Packet packet{PacketType{row["type"].get<int>()}, Number(row["sequence"]),
                        Hex(row["body"])};
    EXPECT_EQ(WritePacket(packet, protocolId, key), Hex(row["datagram"]));
    // Made anew for each row: the rows come from both senders, and a shared window could take a
    // repeated sequence number for a replay.
    ReplayWindow window;
    const Side reader = fromClient ? Side::Server : Side::Client;
    EXPECT_EQ(ReadPacket(Hex(row["datagram"]), reader, protocolId, key, window).value().body,
              packet.body);
  }
}

TEST_F(NetcodeVectors, BadAndReplayedDatagramsAreRefused) {
  const auto accepts = [&](ByteView datagram, ReplayWindow& window) {
    return ReadPacket(datagram, Side::Client, protocolId, terms.serverToClientKey, window)
        .has_value();
  };
  for (const Json& row : vectors["client_reads"]) {
    // These rows are judged one by one, so none may be refused for a sequence number seen in an
    // earlier row.
    ReplayWindow window;
    EXPECT_EQ(accepts(Hex(row["datagram"]), window), row["accepted"].get<bool>()) << row["name"];
  }

  ReplayWindow window;
  // A forgery with a high sequence must leave no mark on what follows.
  EXPECT_FALSE(
      accepts(WritePacket({.sequence = 1 << 30, .body = "x"}, protocolId, RandomKey()), window));
  // All these rows go through the one window, so their order in the file is part of the test.
  for (const Json& row : vectors["replay"]) {
    const Packet packet{.sequence = Number(row["sequence"]), .body = "x"};
    EXPECT_EQ(accepts(WritePacket(packet, protocolId, terms.serverToClientKey), window),
              row["accepted"].get<bool>())
        << row["sequence"];
  }
}

TEST_F(NetcodeVectors, DamagedTokensAreInvalid) {
  const auto with = [&](size_t offset, char byte) {
    // Changes one byte of a copy; the fixture's token stays whole for the next case.
    return Bytes(publicToken).replace(offset, 1, 1, byte);
  };
  // Length, version, creation after expiry, no address, too many, and an unknown family.
  for (const Bytes& token : {publicToken + '\0', with(11, '2'), with(28, 1), with(1073, 0),
                             with(1073, 33), with(1077, 0)}) {
    EXPECT_EQ(Connection(token, 0, {}).State(), InvalidConnectToken);
  }
}

// A connection made with the vectors' token: three addresses, a time-out of 5 s and a life of 30 s.
class NetcodeConnection : public NetcodeVectors {
 protected:
  // Seals a packet as the server would and delivers it at the current time, as if from the address
  // with that index. The sequence number rises with each call, since a repeated one would be
  // dropped as a replay and the test would pass or fail for the wrong reason. The body is filler
  // of the size that the type calls for, so a payload reads back as eight letters.
  std::optional<Bytes> Hear(PacketType type, size_t address = 0) {
    const size_t size = type == PacketType::Challenge                                  ? 308
                        : type == PacketType::KeepAlive || type == PacketType::Payload ? 8
                                                                                       : 0;
    const Bytes datagram =
        WritePacket({type, sequence++, Bytes(size, 'x')}, protocolId, terms.serverToClientKey);
    return connection.Receive(terms.addresses[address], datagram, now);
  }

  ClientState After(double seconds) {
    // The clock moves before each update, in steps of 1/64 s, which a double holds exactly, so no
    // rounding builds up. The end may be overshot by less than a step: from 0, After(0.1) makes 7
    // updates and stops at 0.109375. That is why the tests stay 0.1 s clear of each limit.
    for (const double end = now + seconds; now < end;) connection.Update(now += 1.0 / 64);
    return connection.State();
  }

  // The order matters: a keep-alive that comes before the challenge is ignored.
  void Establish() {
    Hear(PacketType::Challenge);
    Hear(PacketType::KeepAlive);
  }

  double now = 0;
  std::uint64_t sequence = 0;
  std::vector<std::pair<NetAddress, Bytes>> sent;
  // Declared after `sent`, to which its callback writes: members are destroyed in reverse order,
  // so the list outlives the connection.
  Connection connection{publicToken, 0,
                        [this](auto to, ByteView bytes) { sent.emplace_back(to, bytes); }};
};

TEST_F(NetcodeConnection, AnswersTheChallengeWithTheVectorsBytes) {
  After(0.05);
  connection.Receive(terms.addresses[0], Hex(vectors["packets"][2]["datagram"]), now);
  After(0.1);
  // Both waits are short enough that each state sends just one packet: the request, then the
  // response.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].second, Hex(vectors["packets"][0]["datagram"]));
  EXPECT_EQ(sent[1].second, Hex(vectors["packets"][3]["datagram"]));
}

TEST_F(NetcodeConnection, IgnoresStrangersAndPacketsOutOfTurn) {
  // The client is still trying address 0, so a challenge from address 2 comes from a stranger, and
  // the keep-alive after it is out of turn.
  Hear(PacketType::Challenge, 2);
  Hear(PacketType::KeepAlive);
  EXPECT_EQ(After(0.1), SendingConnectionRequest);
  Hear(PacketType::Challenge);
  EXPECT_FALSE(Hear(PacketType::Payload));
  Hear(PacketType::Disconnect);
  EXPECT_EQ(After(0.1), SendingChallengeResponse);
  Hear(PacketType::KeepAlive);
  // Once connected, a late refusal changes nothing.
  Hear(PacketType::Denied);
  EXPECT_EQ(Hear(PacketType::Payload), "xxxxxxxx");
  EXPECT_EQ(After(0.1), Connected);
  EXPECT_FALSE(connection.Send(Bytes(kLargestPayloadSent + 1, 'x'), now));

  sent.clear();
  connection.Disconnect();
  // The farewell goes out ten times at once, because a datagram may be lost and nothing confirms
  // it.
  EXPECT_EQ(sent.size(), 10u);
}

TEST_F(NetcodeConnection, TriesEachAddressAndReportsTheLastFailure) {
  Hear(PacketType::Denied);
  After(1);
  EXPECT_EQ(sent.back().first, terms.addresses[1]);
  After(5);
  EXPECT_EQ(sent.back().first, terms.addresses[2]);
  // The third address is first tried soon after 5 s, and this challenge arrives at 6 s. Still
  // waiting at 10.9 s shows that the challenge started a new time-out; at 11.1 s that has run out
  // too, with no address left to try.
  Hear(PacketType::Challenge, 2);
  EXPECT_EQ(After(4.9), SendingChallengeResponse);
  EXPECT_EQ(After(0.2), ChallengeResponseTimedOut);
}

TEST_F(NetcodeConnection, ExpiryRunsAcrossAddresses) {
  ConnectToken brief = ConnectToken::Read(publicToken).value();
  // A life of 7 s is longer than one address's time-out of 5 s, so the token expires during the
  // second address. A count begun again at each address would not end by 7.1 s.
  brief.sealed.expireTime = brief.createTime + 7;
  connection = Connection(brief.Write(), now, [](auto, auto) {});
  EXPECT_EQ(After(6.9), SendingConnectionRequest);
  EXPECT_EQ(After(0.2), ConnectTokenExpired);
}

TEST_F(NetcodeConnection, SilenceEndsAConnectionWithoutFallingBack) {
  Establish();
  EXPECT_EQ(After(4.9), Connected);
  // Two addresses remain untried, but a connection that was once established ends instead of
  // moving on to them.
  EXPECT_EQ(After(0.2), ConnectionTimedOut);
}

TEST_F(NetcodeConnection, TheServerMayEndIt) {
  Establish();
  Hear(PacketType::Disconnect);
  EXPECT_EQ(After(0.1), Disconnected);
}

}  // namespace
}  // namespace ember::netcode
