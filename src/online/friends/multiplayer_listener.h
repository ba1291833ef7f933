#pragma once

#include "online/wire/master_records.h"
#include "platform/core/core.h"
#include "platform/services/games_service.h"

namespace ember {

class Text;
class Image;
struct Picture;

// Hears the friends' room of the games service: invitations, the room filling, and the one message
// that matters, the host's hand-over of the game server's room. Outlives the scenes.
class GooglePlayMultiplayerListener final : public Component, public RoomListener {
 public:
  // The last one made.
  static inline Ref<GooglePlayMultiplayerListener> Instance;

  void OnInvitationReceived(const games::Invitation& invitation, bool shouldAutoAccept);
  void OnRoomWithFriendsCreatedHandler();
  void LeaveRoom();
  // Downloads a picture on this listener's time: `onError` hears of a download that failed or
  // brought no picture.
  void GetImageFromUrl(const std::string& url,
                       std::function<void(std::shared_ptr<const Picture>)> onImage,
                       std::function<void()> onError);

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

 private:
  // Shows the picture at `url` on the popup's avatar.
  void ShowAvatar(const Ref<GameObject>& avatar, const std::string& url);
  Routine DownloadImage(std::string url,
                        std::function<void(std::shared_ptr<const Picture>)> onImage,
                        std::function<void()> onError);
};

// The popup of an incoming invitation: who asks, and two buttons.
class InvintationPopup final : public Component {
 public:
  void AcceptButtonClick();
  void DeclineButtonClick();

  Ref<Text> InvitingName;
  Ref<GameObject> InvitingAvatar;
};

// A label that says the player is not signed in to the games service. Hidden until the sign-in
// fails, whether before or after the label's scene starts.
class FailLogin final : public Component {
 public:
  void FailLoginTextOn();

 protected:
  void Start() override;

 private:
  Ref<Text> _loginText;
};

// The leaderboard button: it opens the games service's leaderboard, or says why that cannot be.
class GooglePlayGamesLeaderboard final : public Component {
 public:
  void OpenLeaderboard();
};

// Signs the player in to the games service at start-up, and reconciles the saved profile with the
// master server's copy. Outlives the scenes.
class GooglePlayServicesInit final : public Component {
 public:
  static inline Ref<GooglePlayServicesInit> Instance;

  void OpenLeaderboard() const;
  // The player's public all-time score as the last answer gave it, 0 before any; each call asks
  // again.
  std::int64_t GetScoreFromPlayService();

  // The last sign-in failed.
  bool ConnectionFail = false;
  std::string LeaderboardId;
  // The label of the scene showing, if it has one.
  Ref<ember::FailLogin> FailLogin;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  Routine SignIn();
  void Reconcile(const std::string& accountId,
                 const std::optional<MMContainer::PlayerProfile>& profile);

  std::int64_t _score = 0;
};

}  // namespace ember
