#pragma once

#include <string>

#include "platform/core/core.h"
#include "platform/ui/text.h"

namespace ember {

class pause;

// Tells the player that the game server is gone and leads back to the menu. Nothing can end the
// match any more, so the field stands still under it, and the pause page no longer says that the
// match goes on.
class LostConnectionNotice final : public Component {
 public:
  // The one of the current match scene.
  static inline Ref<LostConnectionNotice> Instance;

  // From now on, unless a result page already shows: its ways out are there.
  void Show();

  Ref<GameObject> page;   // The notice itself.
  Ref<GameObject> still;  // Stops the game while it is active.
  Ref<GameObject> hud;    // Unseen while the notice shows, as under a result page.
  Ref<pause> pauseMenu;
  Ref<Text> pauseNote;       // "The match goes on!" while it does.
  std::string pauseNoteKey;  // What that says once the connection is lost.

 private:
  void OnCreate() override { Instance = *this; }
  void Update() override;

  bool _lost = false;
};

}  // namespace ember
