#pragma once

#include <functional>
#include <string>

#include "platform/core/core.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

namespace ember {

// The main menu: the ways into the game, the player's name, and the question before quitting.
class MainMenuController final : public Component {
 public:
  // Which panel is open.
  enum class State { Main, Options, DailyReward };
  static inline PerBoot<State> CurrentState{State::Main};

  void RunSinglePlayer();
  void RunMultiplayer();
  void OpenMountScreen();
  void OpenShop();
  void OpenCharacterScreen();
  // For the match manager, when a match begins.
  static void StartMultiplayerGame();

  void OpenSettings();
  void OpenExitGameScreen();
  void CloseExitGameScreen();
  void ExitGame() { QuitGame(); }
  void OnEndEditPlayerNameHandler(const std::string& name);

  // Gives a sign-out from the games service a few seconds to finish, then calls `cb`.
  static Routine WaitAndQuit(std::function<void()> cb);

  Ref<Image> mountAvatar;
  Ref<Image> characterAvatar;
  Ref<Text> coins;
  Ref<Text> gems;
  Ref<InputField> playerName;
  Ref<GameObject> Options;
  Ref<GameObject> ExitGameScreen;

 private:
  void OnCreate() override;
  void Start() override;
  // An invitation can lead away from the menu while a panel is open.
  void OnDestroy() override { CurrentState = State::Main; }
};

// Greets a new player level in the menu, and closes the greeting.
class LevelUpController final : public Component {
 public:
  void ContinueBtn() { LevelUpScreen->SetActive(false); }

  Ref<GameObject> LevelUpScreen;

 private:
  // Opens the popup if the player has risen a level since the menu was last shown.
  void Start() override;

  // The player's level when the menu was last shown; 0 before the first menu of a run.
  static inline PerBoot<int> _levelSeen;
};

}  // namespace ember
