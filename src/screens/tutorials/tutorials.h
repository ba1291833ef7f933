#pragma once

#include <string>

#include "game_state/game_types.h"
#include "platform/ui/image.h"
#include "screens/tutorials/bubbles.h"

namespace ember {

class VideoPlayer;

// The page on which a new player picks their controls, or asks for the video instead. Its object
// carries a `PausesGame`.
class FullScreenImageBubble final : public Component, public IBubble {
 public:
  static constexpr float DELAY = 0.5f;  // In which a stray tap cannot leave for the video.

  void Start(GameObject& owner) override;
  void DestroyObj(bool immediate) override;

  // Gives way to the video.
  void CloseTutorial();
  void SelectArrows() { Select(InputType::Arrows); }
  void SelectJoystick() { Select(InputType::Joystick); }

  Ref<GameObject> TutorialObj;
  Ref<GameObject> Background;
  // Both are built inactive.
  Template VideoTutorialPref;
  Template VideoUIPref;

 private:
  using Component::Start;
  void OnDestroy() override;
  void Select(InputType type);

  Ref<GameObject> _videoTutorial;
  Ref<GameObject> _videoUI;
  float _startTimeTutorial = 0;
};

// A looping clip that shows how to play. Its object carries a `PausesGame`.
class VideoBubble final : public Component, public IBubble {
 public:
  void Start(GameObject& /*owner*/) override { Object().SetParent(nullptr); }
  void DestroyObj(bool immediate) override;

  void CloseVideo();
  // Closes the video that the control tutorial opened, with its buttons and the tutorial.
  static void CloseVideoInGroup(GameObject& UIButtons);
  void EndReached() {}

  Ref<RawImage> Target;
  std::string Clip;

 private:
  void OnCreate() override;
  void OnEnable() override { _startTime = Time::RealNow(); }
  void Start() override;
  void LateUpdate() override;

  static inline PerBoot<float> _startTime;
  Ref<VideoPlayer> _videoPlayer;
};

}  // namespace ember
