#pragma once

#include "game_state/saved/scrambled_prefs.h"
#include "platform/core/core.h"

namespace ember {

// Shows its notice for as long as the store cannot write, so that a player who won something
// knows before quitting that it would be lost. It lives across scenes, over every screen.
class UnsavedNotice final : public Component {
 public:
  Ref<GameObject> notice;

 private:
  void Start() override { Update(); }
  void Update() override {
    const bool failing = ScrambledPrefs::CannotSave();
    if (notice && notice->ActiveSelf() != failing) notice->SetActive(failing);
  }
};

}  // namespace ember
