#pragma once

#include "game_state/saved/scrambled_prefs.h"
#include "platform/core/core.h"

namespace ember {

// Tells the player, over the first screen of the run, that the save found at the start could not
// be read and was kept aside, so that a new game does not come as a silent loss. The next start
// finds the new save and says nothing.
class SetAsideNotice final : public Component {
 public:
  Ref<GameObject> notice;

  void Close() {
    if (notice) notice->SetActive(false);
  }

 private:
  void Start() override {
    if (notice && ScrambledPrefs::SaveWasSetAside()) notice->SetActive(true);
  }
};

}  // namespace ember
