/*
 * Puts together the screens over a campaign level, and apart from them the state that outlasts a
 * level. The HUD is built first because the shops and the result screen are tied to it. The screen
 * of a rewarded video is supplied as a template for the service to use.
 */
#include "content/hud/level_screens.h"

#include "content/hud/hints.h"
#include "content/hud/pages.h"
#include "content/hud/result_pages.h"
#include "content/hud/shops.h"
#include "content/tuning.h"
#include "platform/video/video_player.h"
#include "screens/campaign/ads_controller.h"
#include "screens/tutorials/bubbles.h"

namespace ember {

void AddLevelScreens(SceneBuilder& scene) {
  const Hud hud = AddHud(scene);
  // One page serves both shops and the result screen, so it has to exist before any of them.
  GameObject& shortagePage = AddShortagePage(scene);
  AddHeartsShop(scene, hud, shortagePage);
  AddPotionsShop(scene, hud, shortagePage);
  hud.counters.victoryDeathScreen = AddResultScreen(scene, shortagePage);
  // Gives the result screen the canvas of the HUD, which AddResultScreen is not passed.
  hud.counters.victoryDeathScreen->hud = hud.canvas;
  hud.counters.interval = Tuning("hud").Float("defeatDelay");
  scene.Add("hints").Add<BubbleContainer>();
}

void AddLevelScreensState(SceneBuilder& scene) {
  scene.Add("rewarded videos").Add<AdsController>();
  AddHintLibrary(scene.Add("hint library"));
}

Template RewardClipTemplate() {
  return {
      "reward clip", [](GameObject& object) {
        object.Add<Canvas>(HudOrder::kVideo);
        auto& clip = object.Add<RewardClip>();
        clip.player = object.Add<VideoPlayer>("reward");
        clip.picture = AddCinema(object, "video.watch");
        // Hangs on the picture, so `clip.picture` must be set first.
        GameObject& track =
            AddBox(clip.picture->Object(), "track", At(Anchor::kBottom, {0, -18}, {820, 14}));
        track.Add<Image>(Palette::kInk);
        GameObject& bar = AddBox(AddBox(track, "groove", 3), "progress");
        bar.Add<Image>(Palette::kGold);
        clip.progress = bar.Get<Rect>();
        // The bar's right edge is an anchor, a share of the groove's width: 0 is empty, 0.5 would
        // be half and 1 full.
        clip.progress->anchorMax.x = 0;
        Button& skip = AddButton(object, "skip", {Hue::Grey, "close", "video.skip"}, kCinemaButton);
        PressOnBackKey(OnClick(skip, clip, &RewardClip::Skip));
      }};
}

}  // namespace ember
