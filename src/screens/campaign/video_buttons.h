#pragma once

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/services/rewarded_video.h"
#include "platform/ui/image.h"

namespace ember {

class VictoryDeathScreen;

// Hands the result to `owner`, if that still exists by then.
template <class Owner>
void ShowRewardedVideo(std::string_view placement, Owner& owner,
                       void (Owner::*handler)(ShowResult)) {
  Use<RewardedVideo>().Show(placement, [owner = Ref<Owner>(owner), handler](ShowResult result) {
    if (owner) (*owner.*handler)(result);
  });
}

// Tells the log and analytics. True if the player has earned the reward.
bool ReportVideoResult(ShowResult result);

// Switches the button on its object off once the double prize has been taken.
class DoublePrizeControl final : public Component {
 public:
  Ref<VictoryDeathScreen> screen;
  std::vector<Ref<Image>> VisibleElements;
  Ref<Rect> label;  // Beside the images, then alone in the middle.

 private:
  void Update() override;
};

// Switches the button on its object off once the level's revive videos are used up.
class WatchToContinueControl final : public Component {
  void Update() override;
};

// Makes the button on its object show a video for no reward, to try a placement out.
class RewardedVideoSampleButton final : public Component {
 public:
  void ShowAd();
  void HandleShowResult(ShowResult result);

  std::string placementId{RewardedVideo::kPlacement};

 private:
  void Start() override;
  void Update() override;
};

}  // namespace ember
