/*
 * Checks what a player's profile holds after a start and which scene the game goes on to, from the
 * first run to later ones. The fixture puts empty scenes in the place of real ones where only the
 * way there matters. Within a test the lines build on one another: each start or scene works on
 * the profile that the lines before it left, so their order matters. Settings are changed before a
 * restart, since the boot is what reads them.
 */
#include "game_state/grid/consts.h"
#include "game_state/saved/scrambled_prefs.h"
#include "game_state/startup/game_data_init.h"
#include "game_state/startup/loading_screen.h"
#include "platform/audio/audio_source.h"
#include "support/game_test.h"

namespace ember {
namespace {

class StartupTest : public GameTest {
 protected:
  // The screens are not under test here.
  void BlankOut(std::string_view scene) {
    // The scene keeps its real name but builds no objects, so it can be entered and still
    // recognised by ActiveScene.
    Use<World>().RegisterScene(scene, [](SceneBuilder&) {});
  }

  std::string WherePreloadLeads() {
    for (auto scene :
         {Scenes::FIRST_CHARACTER_SELECTION, Scenes::FIRST_MOUNT_SELECTION, Scenes::MENU})
      BlankOut(scene);
    // No frame runs between this and the reading below, so Preload must have moved on by the time
    // Enter returns; its destinations have to be blank before that.
    Enter(Scenes::PRELOAD);
    return ActiveScene();
  }

  static bool OverlayShows() { return LoadingScreen::Instance->LoadingScreenObj->ActiveSelf(); }
};

TEST_F(StartupTest, ANewPlayerGetsTheDefaults) {
  EXPECT_EQ(GameData::Coins(), 200);
  EXPECT_TRUE(GameData::MusicEnabled() && GameData::SoundsEnabled());
  EXPECT_EQ(GameData::InputType(), InputType::Arrows);
  EXPECT_EQ(GameData::Character(), Catalogue().FindCharacter(0));
  EXPECT_FALSE(GameData::Mount());
  EXPECT_TRUE(LevelSettings("1").Available());
  EXPECT_FALSE(LevelSettings("2").Available());
  EXPECT_GT(Consts::Instance->BaseSpeedSingle, 0);
  EXPECT_EQ(log.Count("Set Your Own Password"), 0);
}

// As the store holds them, since every later version reads them so.
TEST_F(StartupTest, TheFirstRunSavesItsDefaultsUnderTheirKeys) {
  for (const auto& [key, value] : {std::pair{"init", "1"},
                                   {"coins_debit", "200"},
                                   {"coins", "200"},
                                   {"LVL", "1"},
                                   {"musicOn", "1"},
                                   {"soundsOn", "1"}}) {
    EXPECT_EQ(ScrambledPrefs::GetString(key), value) << key;
  }
  // A debit of 200 and a credit of 0 agree with the 200 stored under "coins".
  EXPECT_EQ(ScrambledPrefs::GetInt("coins_credit"), 0);
  // The first choice gives the first mount: the catalogue owns none before it.
  for (const Ref<MountCardContent>& mount : Catalogue().mounts) {
    EXPECT_FALSE(ScrambledPrefs::HasKey(fmt::format("{}.mount.available", mount->info->mountId)));
  }

  // A mount listed for the first run is available from it on, and only the first run lists any.
  const auto startWith = [](int mountId) {
    Instantiate(Template("game data", [mountId](GameObject& object) {
      object.Add<GameDataInit>().availableMounts = {Catalogue().FindMount(mountId)->info};
    }));
  };
  // The fixture's own start was already the first run, so listing mount 12 now must save nothing.
  startWith(12);
  EXPECT_FALSE(ScrambledPrefs::HasKey("12.mount.available"));
  // With the flag cleared, the next GameDataInit counts as a first run: it saves mount 9 and sets
  // the flag again.
  GameData::SetInit(false);
  startWith(9);
  EXPECT_EQ(ScrambledPrefs::GetString("9.mount.available"), "1");
  EXPECT_TRUE(GameData::Init());
}

TEST_F(StartupTest, TheFirstSceneGoesOnToPreload) {
  engine.reset();
  BootGame(engine.emplace(), settings);
  // Two frames are all that the first scene gets to hand over to Preload.
  Frames(2);
  EXPECT_EQ(ActiveScene(), Scenes::PRELOAD);
}

TEST_F(StartupTest, PreloadAsksForWhatThePlayerStillLacks) {
  // Each call runs Preload again on the same profile. The first leaves the name "Player" behind,
  // so the second finds a named player who lacks only a mount.
  EXPECT_EQ(WherePreloadLeads(), Scenes::FIRST_CHARACTER_SELECTION);
  EXPECT_EQ(GameData::PlayerName(), "Player");
  EXPECT_EQ(WherePreloadLeads(), Scenes::FIRST_MOUNT_SELECTION);
  BecomeKnownPlayer();
  EXPECT_EQ(WherePreloadLeads(), Scenes::MENU);
  // Nothing else is missing by now: the placeholder name alone is enough to lead back to the
  // character choice.
  GameData::SetPlayerName(kPlaceholderName);
  EXPECT_EQ(WherePreloadLeads(), Scenes::FIRST_CHARACTER_SELECTION);
}

TEST_F(StartupTest, TheOverlayCoversOnlyHeavyLoadsThatAskForIt) {
  for (const auto& [scene, asked, shown] : {std::tuple{Scenes::MENU, true, true},
                                            {Scenes::MENU, false, false},
                                            {Scenes::MOUNT_SCREEN, true, false}}) {
    BlankOut(scene);
    LoadingScreen::LoadScene(scene, asked);
    // Read before any frame has run: the overlay must be up as soon as LoadScene returns, and gone
    // once the scene is there.
    EXPECT_EQ(OverlayShows(), shown);
    Frames();
    EXPECT_EQ(ActiveScene(), scene);
    EXPECT_FALSE(OverlayShows());
  }
}

TEST_F(StartupTest, TheDevicesLanguageCountsUntilOneIsSavedAndNamesFollowIt) {
  constexpr int kRussian = 30;
  constexpr int kGerman = 15;
  // A saved 0 counts as no choice, which is why the restart takes the device's language.
  GameData::SetCurrentLanguage(0);
  settings.deviceLanguage = kRussian;
  Restart();
  EXPECT_EQ(GameData::CurrentLanguage(), kRussian);

  const MountInfo& mount = *Catalogue().FindMount(4)->info;
  const CharacterInfo& rider = *Catalogue().FindCharacter(1)->info;
  mount.Get<MountInfoLocalizationControl>()->LocalizedMountName = "startup.loading";
  rider.Get<CharacterInfoLocalizationControl>()->LocalizedCharacterName = "startup.loading";
  GameData::SetCurrentLanguage(kGerman);
  EXPECT_EQ(mount.mountName, "Aufsatteln…");
  EXPECT_EQ(rider.characterName, "Aufsatteln…");
  Restart();
  // The device still says 30, but the saved 15 goes first.
  EXPECT_EQ(Use<Localisation>().CurrentLanguage(), kGerman);
}

TEST_F(StartupTest, QuittingSavesTheProfileAndSoundStaysOff) {
  const Entity uploader;
  int uploads = 0;
  GameData::Saving.Subscribe(uploader, [&] { ++uploads; });
  GameData::SetSoundsEnabled(false);
  // Restarting quits the running game, and that must raise Saving exactly once. The counter is
  // captured by reference, so it has to outlive this call.
  Restart();
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(AudioListener::Volume(), 0);
}

TEST_F(StartupTest, AnUnusablePasswordStopsTheBoot) {
  settings.configFile = folder.Path() / "config.json";
  ASSERT_TRUE(WriteFileAtomically(settings.configFile, R"({"store": {"password": ""}})"));
  EXPECT_THAT([&] { Restart(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("store.password")));
}

}  // namespace
}  // namespace ember
