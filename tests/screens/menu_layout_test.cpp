#include <cstdlib>

#include "level_play/field/level_exit.h"
#include "level_play/match_link.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_health.h"
#include "online/match/victory_death_screen_multiplayer.h"
#include "platform/graphics/display.h"
#include "platform/services/rewarded_video.h"
#include "platform/storage/localisation.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "screens/campaign/island_title.h"
#include "screens/campaign/level_selection.h"
#include "screens/hud/belt.h"
#include "screens/layout_faults.h"
#include "screens/menu/main_menu.h"
#include "support/menu_test.h"

namespace ember {
namespace {

constexpr std::array kShapes{Vec2i{1024, 768}, Vec2i{1680, 720}, Vec2i{1280, 720}};
// What a player presses to leave a screen or a dialog; the back key does the same.
constexpr auto kWaysBack = std::to_array<std::string_view>(
    {"back", "close", "pause", "menu", "no", "stay", "exit", "skip", "close_video"});

// Walks through every screen. With EMBERHOOF_SHOTS naming a folder it leaves pictures there.
class MenuLayout : public MenuTest {
 protected:
  // `wayOut` names a screen's own way back, such as a popup's only button.
  void Inspect(const std::string& screen, std::string_view wayOut = "back") {
    SCOPED_TRACE(screen);
    EXPECT_TRUE(CanTap(wayOut) || std::ranges::any_of(kWaysBack, CanTap)) << "no visible way back";
    for (const Vec2i shape : kShapes) {
      Use<Display>().size = shape;
      ExpectButtonsOnDisplay();
      ExpectChoicesApartInTheirPanel();
    }
    for (const Language& language : kLanguages) {
      Use<Localisation>().SetLanguage(language.code);
      ExpectTextsFit();
    }
    ExpectTidy(screen);
    ShowEachPage(screen, true);
    if (const char* folder = std::getenv("EMBERHOOF_SHOTS")) TakePictures(folder, screen);
    Use<Localisation>().SetLanguage(kEnglish);
    EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
  }

  // On every shape, in every language; it leaves English on 1280x720.
  static void ExpectTidy(std::string_view screen) {
    for (const Vec2i shape : kShapes) {
      Use<Display>().size = shape;
      for (const Language& language : kLanguages) {
        Use<Localisation>().SetLanguage(language.code);
        const std::vector<std::string> faults = LayoutFaults();
        EXPECT_TRUE(faults.empty()) << fmt::format("{} in {} at {}x{}:\n{}", screen, language.tag,
                                                   shape.x, shape.y, fmt::join(faults, "\n"));
      }
    }
    Use<Localisation>().SetLanguage(kEnglish);
  }

  // Each page that the game may show over this screen, such as a dialog or a notice, and each
  // page inside that, in its turn. Dialogs have rules that a page shown out of turn may upset, so
  // a walk that goes on afterwards looks only at the notices.
  void ShowEachPage(const std::string& screen, bool noticesOnly, GameObject* within = nullptr) {
    for (const Ref<GameObject>& page : HiddenPages(within, noticesOnly)) {
      page->SetActive(true);
      Settle();
      // Its own rule may hide it at once, as the notice's does while saving works.
      if (!page) continue;
      page->SetActive(true);
      const std::string shown = fmt::format("{} with {}", screen, page->Name());
      ExpectTidy(shown);
      if (const char* folder = std::getenv("EMBERHOOF_SHOTS")) TakePictures(folder, shown);
      ShowEachPage(shown, noticesOnly, page.Get());
      if (!page) continue;
      page->SetActive(false);
      Settle();
    }
  }

  // Hidden ones too, such as the hints.
  static void ExpectTextsFit() {
    for (const auto& root : Use<World>().Roots()) {
      for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->Value();
      }
    }
  }

  // German on the first shape, Russian on the second and English on the third.
  void TakePicture(const std::string& folder, std::string screen, size_t shape) {
    constexpr std::array kCodes{15, 30, kEnglish};
    std::ranges::replace(screen, ' ', '_');
    Use<Display>().size = kShapes[shape];
    Use<Localisation>().SetLanguage(kCodes[shape]);
    EXPECT_TRUE(Snapshotter().Take().SavePng(
        fmt::format("{}/{}_{}.png", folder, kLanguages[LanguageIndex(kCodes[shape])].tag, screen)));
  }

 private:
  static void ExpectButtonsOnDisplay() {
    const Box display{Vec2{0}, Vec2{Use<Display>().size}};
    for (const Ref<Button>& button : FindAllOfType<Button>()) {
      GameObject& object = button->Object();
      if (object.GetInParents<ScrollView>() || PlacementOf(object).tint.a <= 0) continue;
      const Box bounds = object.Get<Rect>()->ScreenBounds();
      EXPECT_EQ(bounds.Intersection(display), bounds) << object.Name();
    }
  }

  // The choices of an open list, each wholly inside the panel that holds it.
  static void ExpectChoicesApartInTheirPanel() {
    for (const Ref<Dropdown>& dropdown : FindAllOfType<Dropdown>()) {
      if (!dropdown->IsOpen()) continue;
      std::vector<std::pair<std::string, Box>> placed;
      for (const Ref<Button>& choice : dropdown->choices) {
        const Box bounds = choice->Get<Rect>()->ScreenBounds();
        const Box panel = choice->Object().Parent()->Get<Rect>()->ScreenBounds();
        EXPECT_EQ(bounds.Intersection(panel), bounds) << choice->Object().Name() << " sticks out";
        for (const auto& [other, box] : placed) {
          EXPECT_FALSE(bounds.Overlaps(box)) << choice->Object().Name() << " covers " << other;
        }
        placed.emplace_back(choice->Object().Name(), bounds);
      }
    }
  }

  void TakePictures(const std::string& folder, const std::string& screen) {
    for (size_t i = 0; i < kShapes.size(); ++i) TakePicture(folder, screen, i);
  }
};

// Every dialog and notice of a scene, each over the scene as a player first finds it. They are
// found in the scene, so that a new one is looked at with no word here.
class MenuPages : public MenuLayout, public testing::WithParamInterface<std::string_view> {};

TEST_P(MenuPages, LieClearOfTheScreenBelow) {
  const std::string_view scene = GetParam();
  if (scene == Scenes::LEVEL) {
    EnterLevel(*game, "1");
  } else if (scene == Scenes::MULTIPLAYER_SCENE) {
    EnterMatch(*game);
  } else {
    Enter(scene);
  }
  ShowEachPage(std::string(scene), false);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MenuPages,
    testing::Values(Scenes::FIRST_CHARACTER_SELECTION, Scenes::FIRST_MOUNT_SELECTION, Scenes::MENU,
                    Scenes::LEVEL_SELECTION, Scenes::MOUNT_SCREEN, Scenes::CHARACTER_SCREEN,
                    Scenes::SHOP, Scenes::LEVEL_SKIN_SELECTION, Scenes::LEVEL,
                    Scenes::MULTIPLAYER_SCENE),
    [](const testing::TestParamInfo<std::string_view>& info) {
      std::string name(info.param);
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

TEST_F(MenuLayout, FirstStart) {
  Enter(Scenes::FIRST_CHARACTER_SELECTION);
  Inspect("first_rider");
  Tap({"back"});
  Inspect("exit");
  Enter(Scenes::FIRST_MOUNT_SELECTION);
  Inspect("first_mount");
}

TEST_F(MenuLayout, MainMenu) {
  EquipPlayer(22);
  GameData::SetPlayerName("WWWWWWWWWWWWWW");
  GameData::SetCoins(123456);
  RestartHoursLater(48);
  Tap({"gift_0"});
  Inspect("daily");
  Tap({"close"});
  GameData::SetRating(1850);
  Inspect("menu");
  Tap({"options"});
  Inspect("options");
  Tap({"language"});
  Inspect("languages");
  GameData::SetCurrentLevel(Level(5));
  GameData::SetPlayerLevel(12);
  Enter(Scenes::MENU);
  Tap({"no"});
  Inspect("review");
  Tap({"close"});

  FindOfType<LevelUpController>()->LevelUpScreen->SetActive(true);
  Settle();
  EXPECT_TRUE(Shows("12")) << "the level reached";
  Inspect("level_up", "continue");
  Tap({"continue"});
  EXPECT_FALSE(CanTap("continue"));
}

TEST_F(MenuLayout, MapAndStable) {
  CompleteLevels(24);
  Tap({"play"});
  for (int i = 0; i < 3; ++i) game->Drag({1200, 680}, {100, 680});
  game->Wait(0.5f);
  Inspect("map");
  for (const int id : {11, 22, 13}) EquipPlayer(id);
  Tap({"back", "mounts", "fire_info"});
  Inspect("stable");
  GameData::SetCoins(5000);
  Tap({"upgrade"});
  Inspect("upgrade");
  Tap({"back", "riders"});
  Inspect("riders");
}

// All three islands open, and the map scrolled step by step from one end to the other, so that
// what moves with it meets what stays in place wherever a finger may leave it.
TEST_F(MenuLayout, MapScrolledAcrossEveryIsland) {
  constexpr float kStep = 90;
  CompleteLevels(29);
  Enter(Scenes::LEVEL_SELECTION);
  Rect& content = *FindOfType<level_selection>()->Content;
  for (size_t i = 0; i < kShapes.size(); ++i) {
    const Vec2i shape = kShapes[i];
    Use<Display>().size = shape;
    const float end = Use<Display>().LayoutSize().x - content.Bounds().Size().x;
    for (float x = 0; x > end - kStep; x -= kStep) {
      content.position.x = std::max(x, end);
      game->Frame();
      for (const Language& language : kLanguages) {
        Use<Localisation>().SetLanguage(language.code);
        const std::vector<std::string> faults = LayoutFaults();
        EXPECT_TRUE(faults.empty())
            << fmt::format("scrolled to {} in {} at {}x{}:\n{}", content.position.x, language.tag,
                           shape.x, shape.y, fmt::join(faults, "\n"));
      }
      // The heading names the island in view: the meadows at the left end, the wastes at the right.
      const std::string& island = FindOfType<IslandTitle>()->title->Key();
      if (x == 0) {
        EXPECT_EQ(island, "style.default");
      } else if (x <= end) {
        EXPECT_EQ(island, "style.fireland");
      }
      const char* folder = std::getenv("EMBERHOOF_SHOTS");
      if (folder && RoundToInt(x) % 450 == 0) {
        TakePicture(folder, fmt::format("map_at_{}", RoundToInt(-x)), i);
      }
      Use<Localisation>().SetLanguage(kEnglish);
    }
  }
}

TEST_F(MenuLayout, Shop) {
  GameData::SetCoins(1000);
  Tap({"shop"});
  Inspect("shop");
  Tap({"mounts", "buy", "next"});
  Inspect("shop_mounts");
  Tap({"back", "riders", "buy"});
  Inspect("shop_riders");
  Tap({"more_coins"});
  Inspect("shop_currency");
}

// A card keeps the name that it was dealt with, so each language needs its own visit.
TEST_F(MenuLayout, EveryNameFitsItsCard) {
  for (const auto& mount : ContentDictionary::Instance->mounts) EquipPlayer(mount->info->mountId);
  for (const auto& rider : ContentDictionary::Instance->characters) {
    rider->info->Settings().SetBought(true);
  }
  for (const Language& language : kLanguages) {
    GameData::SetCurrentLanguage(language.code);
    for (const std::string_view scene : {Scenes::MOUNT_SCREEN, Scenes::CHARACTER_SCREEN}) {
      Enter(scene);
      ExpectTextsFit();
    }
  }
}

TEST_F(MenuLayout, MatchSetup) {
  Tap({"multiplayer"});
  Inspect("kinds");
  Tap({"friends"});
  Inspect("styles");
  Tap({"default", "with_friends"});
  Inspect("room");
}

// A bots match from its countdown to either page of its result.
TEST_F(MenuLayout, MatchScreens) {
  EnterMatch(*game);
  Inspect("match_hud", "pause");
  Tap({"pause"});
  Inspect("match_pause");
  Tap({"resume"});
  for (const VictoryDeathState state : {VictoryDeathState::Victory, VictoryDeathState::Death}) {
    FindOfType<VictoryDeathScreenMultiplayer>()->Show(state);
    Settle();
    Inspect(state == VictoryDeathState::Victory ? "match_victory" : "match_defeat", "menu");
    EnterMatch(*game);
  }
}

// Everything over the field, from the first level's tutorial to the finish after the last.
TEST_F(MenuLayout, LevelScreens) {
  GameData::SetCoins(0);
  Tap({"play", "level_1", "play"});
  game->Until(Scenes::LEVEL);
  ASSERT_TRUE(game->RunUntil(GameData::Pause, 3));
  // Until it has faded in, and its buttons take taps.
  game->Wait(0.6f);
  Inspect("tutorial");
  Tap({"how_to_play"});
  Inspect("video_tutorial");
  Tap({"close_video"});
  BeltController::AddPotion(2);
  BeltController::AddPotion(4);
  game->Press(Key::Right, 0.3f);
  Inspect("hud");
  Tap({"pause"});
  Inspect("pause");
  Tap({"resume", "buy_heart"});
  Inspect("hearts_shop");
  Tap({"hearts_1"});
  Inspect("shortage");
  Tap({"close", "close", "slot_3"});
  Inspect("potions_shop");
  Tap({"close"});

  CharacterControl& player = *LocalCharacter()->Get<CharacterControl>();
  for (int hits = 0; hits < 10 && !player.IsDead(); ++hits) {
    player.health->Damage(1, -1);
    game->Wait(1.2f);
  }
  ASSERT_TRUE(game->RunUntil(GameData::Pause, 3));
  Settle();
  Inspect("defeat");
  Tap({"watch_continue"});
  Inspect("reward_video");
  Tap({"skip", "map"});

  CompleteLevels(29);
  Enter(Scenes::LEVEL_SELECTION);
  for (int stroke = 0; stroke < 8 && !CanTap("level_30"); ++stroke) {
    game->Drag({1100, 600}, {300, 600});
    Settle();
  }
  Tap({"level_30", "play"});
  AwaitControl(*game, Scenes::LEVEL);
  LocalCharacter()->SetPosition(FindOfType<LevelExit>()->Position());
  ASSERT_TRUE(game->RunUntil(GameData::Pause, 3));
  Settle();
  Inspect("victory");
  // The prize doubled: the button greys, and its label stands alone without the video's icon.
  game->Tap("double");
  const Ref<RewardClip> clip = FindOfType<RewardClip>();
  ASSERT_TRUE(clip);
  game->Frame();
  clip->player->SetFrame(clip->player->FrameCount() - 2);
  ASSERT_TRUE(game->RunUntil([&] { return !clip; }, 1));
  Settle();
  EXPECT_FALSE(CanTap("double"));
  Inspect("victory_doubled");
  Tap({"continue"});
  Inspect("finish");
}

}  // namespace
}  // namespace ember
