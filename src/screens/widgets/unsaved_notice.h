#pragma once

#include "game_state/saved/scrambled_prefs.h"
#include "platform/core/core.h"
#include "platform/ui/rect.h"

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

// Marks where a screen whose widgets fill the notice's usual place has room for its middle: the
// notice takes the anchor and the position of the spot's `Rect`, which lies on a box as large as
// the display.
class NoticeSpot final : public Component {};

// Keeps the notice on its object in the spot of the frontmost screen shown that has one, or else
// in its own place.
class FollowsNoticeSpot final : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Follow();

  Vec2 _anchor{0};
  Vec2 _position{0};
};

}  // namespace ember
