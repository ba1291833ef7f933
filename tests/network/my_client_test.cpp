#include "online/client/my_client.h"

#include "network/eventually.h"
#include "network/scripted_player.h"
#include "stand_in_servers/stand_in_servers.h"
#include "support/game_test.h"

namespace ember {
namespace {

class MyClientTest : public GameTest {
 protected:
  // The booted game may already have its client; a second one is made only if there is none.
  MyClientTest() {
    if (!MyClient::Instance) CreateObject("client").Add<MyClient>();
  }

  // Runs no frame, so that nothing else takes from the client's queues.
  static bool Reaches(ClientState state) {
    return Eventually([&] { return MyClient::MyState() == state; });
  }

  // Drops messages of other types on the way to the wanted one, so ask in the order of arrival. On
  // a timeout it may return nothing, which value() turns into an exception.
  static std::optional<Message> Next(MessageType type) {
    std::optional<Message> message;
    EXPECT_TRUE(Eventually([&] {
      message = MyClient::TakeMessage();
      return message && message->MsgType == type;
    }));
    return message;
  }

  void Enter(const MMContainer::Room& room) {
    // The addresses must be in place before connecting.
    MyClient::Instance->Endpoints = room.Addresses();
    MyClient::ConnectToServer();
    ASSERT_TRUE(Reaches(ClientState::Connected));
    MyClient::Send({MessageType::PlayerInfo, MsgPlayerInfo{.PlGuid = MyClient::GUID()}});
  }

  // Declared before the settings, which are read from it during construction.
  StandInServers servers{{.players = 2}};
  const OnlineSettings client = servers.ClientSettings();
};

TEST_F(MyClientTest, PlaysOneMatchAfterAnotherAndKeepsNothingOfTheFirst) {
  for (int match = 0; match < 2; ++match) {
    const MMContainer::Room room = FindRoom(client, MyClient::GUID());
    ASSERT_NO_FATAL_FAILURE(Enter(room));
    ScriptedPlayer rival(client, room, {.Name = "Rival"});
    EXPECT_EQ(Next(MessageType::PlayerInfo).value().Msg.As<MsgPlayerInfo>().Name, "Rival");
    // Takes just the first state and leaves later ones queued, so that Disconnect has something to
    // clear. In the second match it also shows that no state of the first remained.
    EXPECT_EQ(MyClient::TakeState(), ClientState::SendingConnectionRequest);

    // By the time that the rival hears this, the start of the game is in our queue or on its way.
    MyClient::Send({MessageType::ThrowBomb, MsgThrowBomb{.X = 2.5f}});
    ASSERT_TRUE(Eventually([&] { return rival.Count(MessageType::ThrowBomb) == 1; }));
    MyClient::Disconnect();
    EXPECT_FALSE(MyClient::TakeMessage());
    EXPECT_FALSE(MyClient::TakeState());
    // Leaving ends the match for the rival too, and it hears so once.
    EXPECT_TRUE(Eventually([&] { return rival.Count(MessageType::GameFinished) == 1; }));
  }

  const LogWatch traces(Log::Level::Debug);
  // Sending after the disconnect is harmless and only logs the state.
  MyClient::Send({MessageType::Update});
  EXPECT_EQ(traces.Count("Client state = Disconnected"), 1);
}

TEST_F(MyClientTest, RepeatsWhatWasLostEvenWhileTheGameIsPaused) {
  const MMContainer::Room room = FindRoom(client, MyClient::GUID());
  const ScriptedPlayer rival(client, room, {});
  ASSERT_NO_FATAL_FAILURE(Enter(room));
  ASSERT_TRUE(Next(MessageType::StartGame));

  // Loses every packet, and the failed wait below proves it, so a later arrival must be a repeat.
  servers.Impair({.loss = 1});
  MyClient::Send({MessageType::ThrowBomb, MsgThrowBomb{}});
  const auto arrived = [&] { return rival.Count(MessageType::ThrowBomb) == 1; };
  ASSERT_FALSE(Eventually(arrived, 0.2));
  servers.Impair({.delay = 0.05f});
  // Game time now stands still while frames go on, so the repeat cannot depend on scaled time.
  Time::SetScale(0);
  EXPECT_TRUE(Eventually([&] {
    Frames();
    return arrived();
  }));
}

}  // namespace
}  // namespace ember
