#include "content/scenes/startup_scenes.h"

#include "content/catalogue/catalogue.h"
#include "content/hud/level_screens.h"
#include "content/online_object.h"
#include "content/tuning.h"
#include "content/ui/badges.h"
#include "content/ui/widgets.h"
#include "game_state/grid/consts.h"
#include "game_state/startup/game_data_init.h"
#include "game_state/startup/loading_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/audio/context_music.h"
#include "screens/widgets/set_aside_notice.h"
#include "screens/widgets/unsaved_notice.h"

namespace ember {
namespace {

constexpr int kAboveEveryScreen = 1000;
constexpr int kUnderTheLoadingPicture = kAboveEveryScreen - 1;
// Under the small notice too, which its dimmer leaves to be read.
constexpr int kUnderTheNotices = kUnderTheLoadingPicture - 1;
// On the bottom edge, between the control pad and the bomb, below the menus' buttons and right of
// the menu's mount name. A screen that fills that place marks a spot for it.
constexpr Place kNoticePlace = At(Anchor::kBottom, {40, -25}, {384, 40});

GameObject& AddCentred(GameObject& parent, std::string name, float y, Vec2 size) {
  GameObject& object = parent.AddChild(std::move(name));
  object.Add<Rect>(Anchor::kCentre, Vec2{0, y}, size);
  return object;
}

// Dark and still, since a quick load shows it for only a moment.
void AddLoadingPicture(GameObject& object) {
  object.Add<Canvas>(kAboveEveryScreen);
  GameObject& night = object.AddChild("night");
  night.Add<Rect>();
  night.Add<Image>(Sprite("screens/loading"), Image::Fit::Cover).blocksPointer = true;
  AddCentred(object, "logo", -90, {720, 300}).Add<Image>(Sprite("screens/logo"));
  AddCentred(object, "caption", 110, {700, 60})
      .Add<Text>(TextStyle{.size = 36, .color = Color::Hex(0xffe2a8)})
      .SetKey("startup.loading");
}

// Small and low, since it may stay for a whole level; it stops no finger.
void AddUnsavedNotice(GameObject& object) {
  object.Add<Canvas>(kUnderTheLoadingPicture);
  object.KeepAcrossScenes();
  GameObject& plate = Hidden(AddPlate(object, kNoticePlace));
  plate.SetName("notice");
  AddIcon(plate, "unsaved", At(Anchor::kLeft, {24, 0}, {34, 34}));
  TextStyle oneLine = Outlined(22);
  oneLine.wrap = false;
  AddLabel(plate, "startup.unsaved", At({18, 0}, {324, 34}), oneLine);
  plate.Add<FollowsNoticeSpot>();
  object.Add<UnsavedNotice>().notice = plate;
}

// A dialog that waits for the player, since it tells of a loss; it comes up once the loading
// picture is gone.
void AddSetAsideNotice(GameObject& object) {
  object.Add<Canvas>(kUnderTheNotices);
  object.KeepAcrossScenes();
  const Notice page =
      AddNotice(object, "save set aside", "startup.set_aside.title", Icon("unsaved"),
                "startup.set_aside.text", "set_aside_ok", {Hue::Green, "", "hud.got_it"});
  auto& notice = object.Add<SetAsideNotice>();
  notice.notice = page.dialog.root;
  OnClick(PressOnBackKey(page.button), notice, &SetAsideNotice::Close);
}

void AddConsts(GameObject& object) {
  const Tuning tuning("consts");
  Consts& consts = object.Add<Consts>();
  consts.BaseSpeedSingle = tuning.Float("BaseSpeedSingle");
  consts.BaseSpeedMultiplayer = tuning.Float("BaseSpeedMultiplayer");
  consts.SpeedPerStatSingle = tuning.Float("SpeedPerStatSingle");
  consts.SpeedPerStatMultiplayer = tuning.Float("SpeedPerStatMultiplayer");
  consts.LevelCompleteExpReward = tuning.Int("LevelCompleteExpReward");
  consts.WinNetworkGameReward = tuning.Int("WinNetworkGameReward");
  consts.LooseNetworkGameReward = tuning.Int("LooseNetworkGameReward");
  consts.WinNetworkGameCoins = tuning.Int("WinNetworkGameCoins");
  consts.RepeatRewardKoeff = tuning.Float("RepeatRewardKoeff");
  object.KeepAcrossScenes();
}

void AddMusic(GameObject& object) {
  auto& music = object.Add<ContextMusic>();
  music.source = object.Add<AudioSource>(Sound{}, true);
  for (const char* context :
       {"menu", "tier1", "tier2", "tier3", "multiplayer1", "multiplayer2", "multiplayer3"}) {
    music.contexts.push_back({context, Sound(fmt::format("music/{}", context))});
  }
}

// In this order: the store must be open and the catalogue there before the saved state is loaded.
void AddGameState(SceneBuilder& scene, const StoreSecret& secret, int deviceLanguage) {
  GameObject& loader = scene.Add("loading screen");
  LoadingScreen& loading = loader.Add<LoadingScreen>();
  loading.secret = secret;
  loading.deviceLanguage = deviceLanguage;
  loading.LoadingScreenObj = loader.AddChild("loading overlay");
  AddLoadingPicture(*loading.LoadingScreenObj);

  const ContentDictionary& catalogue = AddCatalogue(scene.Add("catalogue"));
  scene.Add("game data").Add<GameDataInit>().defaultCharacter = catalogue.characters.front();
  AddConsts(scene.Add("consts"));
  AddUnsavedNotice(scene.Add("unsaved notice"));
  AddSetAsideNotice(scene.Add("set aside notice"));
}

}  // namespace

SceneFunction FirstScene(const GameSettings& settings) {
  return [settings, secret = StoreSecret::FromConfig("store")](SceneBuilder& scene) {
    AddGameState(scene, secret, settings.deviceLanguage);
    AddMusic(scene.Add("music"));
    AddRanks(scene);
    AddLevelScreensState(scene);
    AddOnlineObject(scene);
  };
}

void BuildPreloadScene(SceneBuilder& scene) {
  GameObject& object = scene.Add("preload");
  object.Add<Preload>();
  AddLoadingPicture(object);
}

}  // namespace ember
