#pragma once

#include "platform/core/system.h"

namespace ember {

// All that the screens ask of online play.
class OnlinePlay : public System {
 public:
  // Asks the resource server for newer match maps.
  virtual void CheckMapUpdates() = 0;
  // Searches a quick or rating match, and moves on to the scene that it leads to.
  virtual void RunMultiplayerGame() = 0;
  // Disconnects from the game server, then resets the search and the match.
  virtual void LeaveMatchFlow() = 0;

  virtual bool IsSignedIn() const = 0;
  virtual void OpenLeaderboard() = 0;

  // Whether the player has said yes to an invitation and the games service is still to be told.
  virtual bool IsAcceptingInvitation() const = 0;
  // Tells it, which ends `IsAcceptingInvitation`.
  virtual void AcceptInvitation() = 0;
  // Whether this device hosts the friends' room.
  virtual void SetIsServer(bool isServer) = 0;
  // Opens the invitation screen for a new room with exactly three opponents.
  virtual void CreateRoom() = 0;
  virtual void ShowWaitingRoom() = 0;
  virtual void OpenInvitationInbox() = 0;
  virtual void LeaveRoom() = 0;
};

// A game without online play.
class OfflinePlay : public OnlinePlay {
 public:
  void CheckMapUpdates() override {}
  void RunMultiplayerGame() override {}
  void LeaveMatchFlow() override {}
  bool IsSignedIn() const override { return false; }
  void OpenLeaderboard() override {}
  bool IsAcceptingInvitation() const override { return false; }
  void AcceptInvitation() override {}
  void SetIsServer(bool) override {}
  void CreateRoom() override {}
  void ShowWaitingRoom() override {}
  void OpenInvitationInbox() override {}
  void LeaveRoom() override {}
};

}  // namespace ember
