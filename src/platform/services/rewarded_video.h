#pragma once

#include <functional>
#include <string_view>

#include "platform/core/core.h"

namespace ember {

class Rect;
class RawImage;
class VideoPlayer;

enum class ShowResult { Failed, Skipped, Finished };

// Shows a video that the player is rewarded for watching to its end.
class RewardedVideo : public System {
 public:
  using Callback = std::function<void(ShowResult)>;

  static constexpr std::string_view kPlacement = "rewardedVideo";

  virtual bool IsReady(std::string_view placement) const = 0;
  // The callback is called once, on the game thread, unless the scene ends first.
  virtual void Show(std::string_view placement, Callback callback) = 0;
};

// The screen on which `ClipRewardedVideo` plays. It destroys itself when it has a result.
class RewardClip final : public Component {
 public:
  void Skip() { End(ShowResult::Skipped); }

  Ref<VideoPlayer> player;
  Ref<RawImage> picture;
  Ref<Rect> progress;  // Its right anchor follows the clip.
  RewardedVideo::Callback onResult;

 private:
  void Start() override;
  void LateUpdate() override;
  void End(ShowResult result);
};

// Plays a clip that ships with the game, so nothing is fetched and nobody is tracked.
class ClipRewardedVideo final : public RewardedVideo {
 public:
  // The template carries a `RewardClip`.
  explicit ClipRewardedVideo(Template screen) : _screen(std::move(screen)) {}

  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement, Callback callback) override;

 private:
  Template _screen;
  Ref<GameObject> _showing;
};

}  // namespace ember
