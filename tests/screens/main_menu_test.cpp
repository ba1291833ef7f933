/*
 * Drives the first start, the main menu and the campaign map by taps, keys and typing, then checks
 * the scene, the stored GameData and what stands on display. The suite names are aliases of two
 * shared fixtures and add no set-up of their own. Enter comes into a scene afresh within the same
 * run, while Restart begins a new run from what was stored. Steps inside a test build on each
 * other, so moving one changes what the later ones find.
 */
#include "screens/menu/main_menu.h"

#include "platform/audio/audio_source.h"
#include "platform/services/url_opener.h"
#include "screens/audio/context_music.h"
#include "screens/campaign/level_selection.h"
#include "screens/menu/rank_badge.h"
#include "support/menu_test.h"

namespace ember {
namespace {

using namespace testing;
using FirstStart = JourneyTest;
using MainMenu = MenuTest;
using CampaignMap = MenuTest;

TEST_F(FirstStart, TheChoicesAreStillThereAfterARestart) {
  game->Until(Scenes::FIRST_CHARACTER_SELECTION);
  game->Tap("rider_2");
  game->Tap("name");
  game->Type("ina");
  game->Tap("confirm");
  game->Until(Scenes::FIRST_MOUNT_SELECTION);
  game->Tap("mount_2");
  game->Tap("confirm");
  game->Until(Scenes::MENU);

  Restart();
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  EXPECT_EQ(GameData::PlayerName(), "ina") << "typed over the name offered";
  EXPECT_EQ(GameData::CharacterID(), 2);
  EXPECT_TRUE(CharacterSettings(2).Bought());
  // The number in a card's name is not the mount's id: mount_2 gives mount 6, though rider_2 gives
  // character 2.
  EXPECT_EQ(GameData::MountID(), 6);
  EXPECT_TRUE(MountSettings(6).Available() && MountSettings(6).Bought());
  EXPECT_FALSE(MountSettings(3).Available());
}

TEST_F(MainMenu, TheBackKeyAndTheBackButtonGoBackOneStepEach) {
  // Each tap leads one step further in.
  const std::vector<std::vector<std::string_view>> walks{
      {"play", "level_1"}, {"multiplayer", "quick"}, {"mounts"},          {"riders"},
      {"shop", "mounts"},  {"shop", "riders"},       {"shop", "currency"}};
  // Each walk undoes its own steps and so ends where it began, which lets the next walk, and the
  // second pass with the button, start from the menu.
  for (const bool byKey : {true, false}) {
    for (const auto& walk : walks) {
      for (const std::string_view step : walk) Tap({step});
      for (auto step = walk.rbegin(); step != walk.rend(); ++step) {
        byKey ? BackKey() : Tap({"back"});
        // What was tapped to go in must be in reach again after one step out: for shop and mounts,
        // first mounts, then shop. A failure ends the test, as later steps would start from the
        // wrong place.
        ASSERT_TRUE(CanTap(*step)) << *step << " of " << walk.front();
      }
    }
  }
}

TEST_F(MainMenu, TheBackKeyClosesOnlyTheTopmostThingAndThenAsksToQuit) {
  Tap({"name"});
  BackKey();
  Tap({"options", "language"});
  BackKey();
  EXPECT_TRUE(CanTap("music"));
  BackKey();
  EXPECT_TRUE(CanTap("play"));
  BackKey();
  EXPECT_TRUE(CanTap("quit"));
  BackKey();
  EXPECT_TRUE(CanTap("play"));

  // As when an invitation is accepted over an open panel.
  Tap({"options"});
  // Coming into the menu anew must drop the open options, so that a single back key already brings
  // up the quit question.
  Enter(Scenes::MENU);
  BackKey();
  EXPECT_FALSE(Engine::Current().QuitRequested());
  game->Tap("quit");
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST_F(MainMenu, OptionsApplyAtOnceAndAgainAtTheNextStart) {
  const auto expectChanged = [] {
    EXPECT_TRUE(Shows("Spielen"));
    EXPECT_FALSE(ContextMusic::Instance->source->Enabled());
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_EQ(GameData::InputType(), InputType::Joystick);
  };
  Tap({"options", "language", "language_de", "music", "sounds", "joystick", "joystick"});
  expectChanged();
  Restart();
  Tap({"options"});
  expectChanged();
  EXPECT_TRUE(Shows("Deutsch"));
  Tap({"language"});
  const auto marked = [](std::string_view choice) {
    return Driver::FindPressable(choice)->Object().Find("chosen")->ActiveInHierarchy();
  };
  EXPECT_TRUE(marked("language_de"));
  EXPECT_FALSE(marked("language_en"));
  BackKey();
  Tap({"music"});
  EXPECT_TRUE(ContextMusic::Instance->source->IsPlaying());
}

TEST_F(MainMenu, TheDailyGiftComesAfterADayWaitsUntilPickedAndPaysOnce) {
  RestartHoursLater(23);
  EXPECT_FALSE(CanTap("gift_0"));
  RestartHoursLater(25);
  BackKey();
  Tap({"close"});
  EXPECT_TRUE(CanTap("play"));

  Enter(Scenes::MENU);
  const int before = GameData::Coins();
  Tap({"gift_1"});
  const int gift = GameData::Coins() - before;
  EXPECT_THAT(gift, AnyOf(100, 200, 300));
  EXPECT_TRUE(Shows(fmt::format("+{}", gift)));
  // A second pick must pay nothing: if the first gave 200, the menu shows the old sum plus 200. No
  // tap closes the gift, so it must go by itself while the test waits.
  Tap({"gift_2"});
  game->Wait(1);
  EXPECT_TRUE(CanTap("play"));
  EXPECT_TRUE(Shows(std::to_string(before + gift)));

  // The hours count from one fixed moment, not from the last restart: 26 is one hour after the
  // gift taken at 25.
  RestartHoursLater(26);
  EXPECT_FALSE(CanTap("gift_0"));
}

TEST_F(MainMenu, TheBadgeShowsTheRankAndItsStars) {
  const RatingController& badge = *FindOfType<RatingController>();
  const auto shown = [&] {
    const int stars =
        badge.BigStar->Enabled() + badge.LeftSmallStar->Enabled() + badge.RightSmallStar->Enabled();
    return fmt::format("{} {}", badge.Rank->sprite.Name(), stars);
  };
  // No scene is entered and Show is not called, so the badge must follow the stored rating by
  // itself.
  GameData::SetRating(950);
  EXPECT_EQ(shown(), "ui/ranks#gold 1");
  // 399 is the last bronze and 400 the first silver, where the stars start again from none. A
  // rating below zero stays in the lowest rank, and 2800 looks the same as 2799.
  for (const auto& [rating, wanted] : {std::pair{0, "#bronze 0"},
                                       {250, "#bronze 2"},
                                       {399, "#bronze 3"},
                                       {400, "#silver 0"},
                                       {2799, "#epic 3"},
                                       {2800, "#epic 3"},
                                       {-900, "#bronze 0"}}) {
    badge.Show(rating);
    EXPECT_THAT(shown(), EndsWith(wanted)) << rating;
  }
}

TEST_F(MainMenu, TheReviewPromptOpensOnceAtLevelFive) {
  std::vector<std::string> opened;
  const Entity listener;
  Use<UrlOpener>().Opened.Subscribe(listener, [&](const auto& url) { opened.push_back(url); });
  EXPECT_FALSE(CanTap("no"));
  GameData::SetCurrentLevel(Level(5));
  // The prompt comes up on entering the menu, not when the level is stored. No and then yes must
  // open exactly one address, with the subject's apostrophe and spaces escaped.
  Enter(Scenes::MENU);
  Tap({"no", "yes"});
  EXPECT_THAT(opened, ElementsAre(AllOf(StartsWith("mailto:support@"),
                                        EndsWith("?subject=Don%27t%20like%20game&body="))));
  Enter(Scenes::MENU);
  EXPECT_TRUE(CanTap("play"));
}

TEST_F(MainMenu, ANewPlayerLevelIsGreetedOnceWhenTheMenuComesBack) {
  EXPECT_FALSE(CanTap("continue")) << "nothing was reached before the first menu";
  GameData::SetPlayerLevel(GameData::PlayerLevel() + 1);
  Enter(Scenes::MENU);
  ASSERT_TRUE(CanTap("continue"));
  EXPECT_TRUE(Shows("Level up!"));
  EXPECT_TRUE(Shows(std::to_string(GameData::PlayerLevel())));
  Tap({"continue"});
  EXPECT_TRUE(CanTap("play"));
  Enter(Scenes::MENU);
  EXPECT_FALSE(CanTap("continue"));

  GameData::SetPlayerLevel(GameData::PlayerLevel() + 1);
  Restart();
  Settle();
  EXPECT_FALSE(CanTap("continue")) << "a new run greets nothing that it did not see reached";
}

TEST_F(MainMenu, EachOfTheSevenContextsHasATuneOfItsOwn) {
  // Sets sort and drop repeats: the contexts compare in alphabetical order whatever the order of
  // the rows, and two contexts sharing a tune would bring the count of tunes below seven.
  std::set<std::string> contexts;
  std::set<std::string> tunes;
  for (const ContextClip& row : ContextMusic::Instance->contexts) {
    EXPECT_TRUE(row.clip.Exists()) << row.context;
    contexts.insert(row.context);
    tunes.insert(row.clip.Name());
  }
  EXPECT_THAT(contexts, ElementsAre("menu", "multiplayer1", "multiplayer2", "multiplayer3", "tier1",
                                    "tier2", "tier3"));
  EXPECT_EQ(tunes.size(), 7);
}

TEST_F(MainMenu, TheMusicFollowsTheScene) {
  const auto tune = [] { return ContextMusic::Instance->source->clip.Name(); };
  for (const std::string_view scene : {Scenes::LEVEL, Scenes::MULTIPLAYER_SCENE}) {
    Use<World>().RegisterScene(scene, [](SceneBuilder&) {});
  }
  EXPECT_EQ(tune(), "music/menu");
  GameData::SetCurrentLevel(Level(11));
  Enter(Scenes::LEVEL);
  EXPECT_EQ(tune(), "music/tier2");
  // The shop keeps the tune that it finds, here the level's, while the mount screen goes back to
  // the menu's.
  Enter(Scenes::SHOP);
  EXPECT_EQ(tune(), "music/tier2");
  Enter(Scenes::MOUNT_SCREEN);
  EXPECT_EQ(tune(), "music/menu");
  GameData::SetMultiplayer(true);
  Enter(Scenes::MULTIPLAYER_SCENE);
  EXPECT_THAT(tune(), MatchesRegex("music/multiplayer[123]"));
}

TEST_F(CampaignMap, AnOpenLevelStartsByWayOfTheMountScreen) {
  // One level done leaves level_3 shut, so a tap on it must not leave the map.
  CompleteLevels(1);
  GameData::SetTrialCount(2);
  Tap({"play", "level_3"});
  EXPECT_EQ(ActiveScene(), Scenes::LEVEL_SELECTION);
  Tap({"level_1", "play"});
  EXPECT_EQ(ActiveScene(), Scenes::LEVEL);
  EXPECT_EQ(GameData::CurrentLevel()->levelName, "1");
  EXPECT_EQ(GameData::TrialCount(), 0);
  EXPECT_EQ(GameData::NextScene(), "");
}

TEST_F(CampaignMap, ItOpensRegionByRegionAndKeepsItsPlace) {
  for (const auto& [completed, last, beyond] : {std::tuple{9, "level_10", "level_11"},
                                                {10, "level_20", "level_21"},
                                                {20, "level_30", ""}}) {
    CompleteLevels(completed);
    Tap({"play"});
    // Two strokes bring the far end of the map into view. After leaving and coming back there is
    // no new stroke, so the last level is in reach only if the map kept its place.
    for (int i = 0; i < 2; ++i) game->Drag({1200, 680}, {100, 680});
    Tap({"back", "play"});
    EXPECT_TRUE(CanTap(last)) << last;
    EXPECT_FALSE(CanTap(beyond)) << beyond;
    Tap({"back"});
  }
}

}  // namespace
}  // namespace ember
