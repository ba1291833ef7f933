/*
 * Runs two kinds of hint: a page for picking the controls, and a looping video. The page makes its
 * video and the video's buttons inactive at the start, so `CloseTutorial` only has to hide the
 * page and show them. Picking controls or closing the video group destroys the page, and
 * `OnDestroy` then removes both copies.
 */
#include "screens/tutorials/tutorials.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/catalogue/levels.h"
#include "game_state/game_data.h"
#include "platform/video/video_player.h"

namespace ember {

void FullScreenImageBubble::Start(GameObject&) {
  Log::Debug("CurrentLevel = {}", GameData::CurrentLevel()->levelName);
  _videoTutorial = Instantiate(VideoTutorialPref);
  _videoUI = Instantiate(VideoUIPref);
  _startTimeTutorial = Time::RealNow();
  FirebaseHelper::OpenTutorialScreen(_startTimeTutorial);
}

void FullScreenImageBubble::CloseTutorial() {
  const float secondsOpen = Time::RealNow() - _startTimeTutorial;
  if (secondsOpen < DELAY) return;
  TutorialObj->SetActive(false);
  Background->SetActive(false);
  // Activating the video also sets its `_startTime`, so its viewing time counts from here and not
  // from when the copy was made.
  _videoTutorial->SetActive(true);
  _videoUI->SetActive(true);
  FirebaseHelper::OpenVideoTutorialScreen(secondsOpen);
}

void FullScreenImageBubble::Select(InputType type) {
  GameData::SetInputType(type);
  DestroyObj(true);
}

void FullScreenImageBubble::DestroyObj(bool) {
  Object().SetActive(false);
  Destroy(Object());
}

void FullScreenImageBubble::OnDestroy() {
  Destroy(_videoTutorial);
  Destroy(_videoUI);
}

void VideoBubble::OnCreate() {
  _videoPlayer = Get<VideoPlayer>();
  if (!_videoPlayer) _videoPlayer = Object().Add<VideoPlayer>();
}

void VideoBubble::Start() {
  constexpr int kFirstFrame = 100;
  _videoPlayer->clip = Clip;
  _videoPlayer->loop = true;
  _videoPlayer->LoopPointReached.Subscribe(*this, [this] { EndReached(); });
  _videoPlayer->SetFrame(kFirstFrame);
  _videoPlayer->Play();
}

void VideoBubble::LateUpdate() { Target->picture = _videoPlayer->CurrentPicture(); }

void VideoBubble::CloseVideo() {
  _videoPlayer->Stop();
  Object().SetActive(false);
}

void VideoBubble::CloseVideoInGroup(GameObject& UIButtons) {
  // The video is stopped before the tutorial goes, since destroying the tutorial also destroys the
  // video it made.
  if (const Ref<VideoBubble> video = FindOfType<VideoBubble>()) video->CloseVideo();
  UIButtons.SetActive(false);
  if (const auto tutorial = FindOfType<FullScreenImageBubble>()) tutorial->DestroyObj(true);
  // `_startTime` is static, so this can read when a video was last enabled without holding one.
  FirebaseHelper::ClouseVideoTutorialScreen(Time::RealNow() - _startTime);
}

void VideoBubble::DestroyObj(bool) {
  CloseVideo();
  Destroy(Object());
}

}  // namespace ember
