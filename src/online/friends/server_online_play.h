#pragma once

#include "platform/core/core.h"
#include "screens/online_play.h"

namespace ember {

class Text;

// Says that the friends' rooms or the leaderboard cannot be had, and leads back. Lives on the
// persistent online object, over every screen.
class UnavailableNotice final : public Component {
 public:
  enum class Topic { Friends, Leaderboard };

  static inline Ref<UnavailableNotice> Instance;

  void Show(Topic topic);
  // Back to the menu from a friends' search, or just closed over the menu.
  void Close();

  Ref<GameObject> Root;
  Ref<Text> Message;

 protected:
  void OnCreate() override { Instance = *this; }

 private:
  Topic _topic = Topic::Friends;
};

// Online play through the master server and the games service, or the bots where they cannot be
// had.
class ServerOnlinePlay final : public OnlinePlay {
 public:
  void CheckMapUpdates() override;
  void RunMultiplayerGame() override;
  void LeaveMatchFlow() override;
  bool IsSignedIn() const override;
  void OpenLeaderboard() override;
  bool IsAcceptingInvitation() const override;
  void AcceptInvitation() override;
  void SetIsServer(bool isServer) override;
  void CreateRoom() override;
  void ShowWaitingRoom() override;
  void OpenInvitationInbox() override;
  void LeaveRoom() override;
};

}  // namespace ember
