/*
 * Puts one clip at a time on screen and passes its result to whoever asked: the end of the clip, a
 * failure and a skip all go through `End`, which takes the screen down first.
 */
#include "platform/services/rewarded_video.h"

#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/video/video_player.h"

namespace ember {

void RewardClip::Start() {
  player->Finished.Subscribe(*this, [this] { End(ShowResult::Finished); });
  player->Failed.Subscribe(*this, [this] { End(ShowResult::Failed); });
  player->Play();
}

void RewardClip::LateUpdate() {
  if (!player->IsPrepared()) return;
  progress->anchorMax.x = player->Elapsed() / player->Length();
  picture->picture = player->CurrentPicture();
}

void RewardClip::End(ShowResult result) {
  Object().SetActive(false);
  Destroy(Object());
  // Emptied before the call, so a second result finds no callback.
  if (const auto callback = std::exchange(onResult, nullptr)) callback(result);
}

bool ClipRewardedVideo::IsReady(std::string_view placement) const {
  return placement == kPlacement && !_showing;
}

void ClipRewardedVideo::Show(std::string_view placement, Callback callback) {
  // A refusal is reported inside this call and leaves the running clip's callback alone.
  if (!IsReady(placement)) return callback(ShowResult::Failed);
  _showing = Instantiate(_screen);
  _showing->Get<RewardClip>()->onResult = std::move(callback);
}

}  // namespace ember
