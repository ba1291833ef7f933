#pragma once

#include "online/wire/master_records.h"
#include "platform/core/core.h"
#include "platform/services/games_service.h"

namespace ember {

class Text;
class Image;

// Hears the friends' room of the games service: invitations, the room filling, and the one message
// that matters, the host's hand-over of the game server's room. Outlives the scenes.
class GooglePlayMultiplayerListener final : public Component, public RoomListener {
 public:
  // The last one made.
  static inline Ref<GooglePlayMultiplayerListener> Instance;

  void OnInvitationReceived(const games::Invitation& invitation, bool shouldAutoAccept);
  void OnRoomWithFriendsCreatedHandler();
  void LeaveRoom();

  void OnRoomSetupProgress(float percent) override;
  void OnRoomConnected(bool success) override;
  void OnLeftRoom() override;
  void OnParticipantLeft(const games::Participant& participant) override;
  void OnPeersConnected(const std::vector<std::string>& ids) override;
  void OnPeersDisconnected(const std::vector<std::string>& ids) override;
  void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                 const Bytes& data) override;

  // The invitation that the popup shows or showed last.
  std::optional<games::Invitation> IncomingInvitation;
  Ref<GameObject> InvintationPopup;  // Sic: the popup's name in the scenes.
  // The player said yes in the popup, and the mount screen is still to send it.
  bool AcceptInvintation = false;

 protected:
  void OnCreate() override;
};

// The popup of an incoming invitation: who asks, and two buttons.
class InvintationPopup final : public Component {
 public:
  void AcceptButtonClick();
  void DeclineButtonClick();

  Ref<Text> InvitingName;
  Ref<GameObject> InvitingAvatar;
};

// Signs the player in to the games service at start-up, and reconciles the saved profile with the
// master server's copy. Outlives the scenes.
class GooglePlayServicesInit final : public Component {
 public:
  static inline Ref<GooglePlayServicesInit> Instance;

  void OpenLeaderboard() const;

  // The last sign-in failed.
  bool ConnectionFail = false;
  std::string LeaderboardId;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  void Update() override;
  Routine SignIn();
  void Reconcile(const std::string& accountId,
                 const std::optional<MMContainer::PlayerProfile>& profile);
};

}  // namespace ember
