#pragma once

#include <string_view>

#include "game_state/saved/scrambled_prefs.h"
#include "game_state/startup/scenes.h"
#include "platform/core/core.h"
#include "platform/storage/localisation.h"

namespace ember {

// The first component of the game: it opens the store, sets the language and switches scenes.
class LoadingScreen final : public Component {
 public:
  static inline Ref<LoadingScreen> Instance;

  // Replaces the scene at the end of the frame. Only the heavy scenes ever show the overlay.
  static void LoadScene(std::string_view name, bool showLoadingScreen);

  Ref<GameObject> LoadingScreenObj;  // The overlay.
  StoreSecret secret;
  int deviceLanguage = kEnglish;

 private:
  void OnCreate() override;
  void Start() override;
};

}  // namespace ember
