#pragma once

#include "platform/core/core.h"

namespace ember {

// Asks the master server every few seconds whether it answers, and shows the no-connection screen
// while an online match or search is under way on a device without any network.
class ConnectionChecker final : public Component {
 public:
  static constexpr float CHECK_INTERVAL = 10.0f;

  // The first one made, which outlives the scenes.
  static inline Ref<ConnectionChecker> Instance;

  // The last check of the master server succeeded; false until one has ended.
  bool CanConnectToMaster = false;
  // The device reports some network.
  bool HasInternetConnection = false;
  Ref<GameObject> NoConnectionScreen;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  void Update() override;
  Routine Check();
};

// The no-connection screen's button.
class NoConnScreenController final : public Component {
 public:
  // Leaves as the waiting screen's way back does, ending the search and the connection.
  static void GoToMenu();
};

// The way back from the "waitingPlayers" scene, and the fallback of a friends' search. It keeps no
// state, so it works without an instance.
class WaitingPlayersController final : public Component {
 public:
  static void GoBack();

 protected:
  void Start() override;
};

}  // namespace ember
