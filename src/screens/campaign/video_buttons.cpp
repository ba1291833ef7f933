/*
 * Reports how rewarded videos ended and keeps the buttons that offer them up to date. The controls
 * poll at each update, so whoever changes a mark need not know about the buttons.
 */
#include "screens/campaign/video_buttons.h"

#include "game_state/analytics/firebase_helper.h"
#include "platform/ui/button.h"
#include "screens/campaign/ads_controller.h"
#include "screens/campaign/victory_death_screen.h"

namespace ember {
namespace {

void LogVideoResult(ShowResult result) {
  switch (result) {
    case ShowResult::Finished:
      return Log::Info("Video completed - Offer a reward to the player");
    case ShowResult::Skipped:
      return Log::Warning("Video was skipped - Do NOT reward the player");
    case ShowResult::Failed:
      return Log::Error("Video failed to show");
  }
}

}  // namespace

bool ReportVideoResult(ShowResult result) {
  LogVideoResult(result);
  // A skipped video is logged but counts in analytics as neither success nor failure.
  if (result == ShowResult::Finished) FirebaseHelper::AdsViewedSuccess();
  if (result == ShowResult::Failed) FirebaseHelper::AdsViewedFail();
  return result == ShowResult::Finished;
}

void DoublePrizeControl::Update() {
  // Works one way only: nothing here switches the button on again once the prize is taken.
  if (!screen->IsDoublePrizeTaken()) return;
  Get<Button>()->interactable = false;
  for (const Ref<Image>& image : VisibleElements) image->SetEnabled(false);
  if (label) label->position.x = 0;
}

void WatchToContinueControl::Update() {
  if (AdsController::WatchedHere(AdsController::AdsType::WatchToResurrect))
    Get<Button>()->interactable = false;
}

void RewardedVideoSampleButton::Start() {
  // The button is optional; without one, `ShowAd` can still be called directly.
  if (const Ref<Button> button = Get<Button>())
    button->Clicked.Subscribe(*this, [this] { ShowAd(); });
}

void RewardedVideoSampleButton::Update() {
  // The button follows the placement both ways, as readiness can come and go.
  if (const Ref<Button> button = Get<Button>())
    button->interactable = Use<RewardedVideo>().IsReady(placementId);
}

void RewardedVideoSampleButton::ShowAd() {
  ShowRewardedVideo(placementId, *this, &RewardedVideoSampleButton::HandleShowResult);
}

// Goes straight to the log, so trying a placement out does not touch the analytics.
void RewardedVideoSampleButton::HandleShowResult(ShowResult result) { LogVideoResult(result); }

}  // namespace ember
