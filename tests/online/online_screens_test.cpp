#include <cstdlib>

#include "game_state/game_data.h"
#include "online/friends/multiplayer_listener.h"
#include "online/friends/server_online_play.h"
#include "online/matchmaking/connection_checker.h"
#include "platform/graphics/snapshot.h"
#include "platform/net/reachability.h"
#include "platform/storage/localisation.h"
#include "platform/ui/text.h"
#include "support/menu_test.h"

namespace ember {
namespace {

// The screens of online play in every language. With EMBERHOOF_SHOTS naming a folder it leaves
// pictures there.
class OnlineScreens : public MenuTest {
 protected:
  void Inspect(const std::string& screen) {
    SCOPED_TRACE(screen);
    for (const Language& language : kLanguages) {
      Use<Localisation>().SetLanguage(language.code);
      game->Wait(0.05f);
      for (const auto& root : Use<World>().Roots()) {
        for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
          if (text->Object().ActiveInHierarchy()) {
            EXPECT_FALSE(text->Overflows()) << language.tag << ": " << text->Value();
          }
        }
      }
      if (const char* folder = std::getenv("EMBERHOOF_SHOTS")) {
        EXPECT_TRUE(Snapshotter().Take().SavePng(
            fmt::format("{}/{}_{}.png", folder, language.tag, screen)));
      }
    }
    Use<Localisation>().SetLanguage(kEnglish);
  }
};

TEST_F(OnlineScreens, WithoutASignInTheMenuSaysSoInEveryLanguage) {
  // There is no games service to sign in to.
  EXPECT_TRUE(Shows("Not signed in"));
  Inspect("signed_out");
  // A label that is already showing when the failure comes switches on too.
  const Ref<FailLogin> label = GooglePlayServicesInit::Instance->FailLogin;
  ASSERT_TRUE(label);
  label->Get<Text>()->SetEnabled(false);
  label->FailLoginTextOn();
  EXPECT_TRUE(label->Get<Text>()->Enabled());
}

TEST_F(OnlineScreens, TheWaitingRoomTheNoticesAndTheNoConnectionScreenFitInEveryLanguage) {
  GameData::SetMultiplayer(true);
  GameData::SetGameType(GameTypes::Quick);
  Enter(Scenes::WAITING_PLAYERS);
  Inspect("waiting");

  GameData::SetGameType(GameTypes::WithFriends);
  Enter(Scenes::WAITING_PLAYERS);
  UnavailableNotice::Instance->Show(UnavailableNotice::Topic::Friends);
  Settle();
  EXPECT_TRUE(CanTap("unavailable_back"));
  Inspect("unavailable");
  Tap({"unavailable_back"});
  Settle();
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  EXPECT_FALSE(GameData::Multiplayer());

  // Far from any network during a match, but not in the menu.
  Use<Reachability>().SetProbe([] { return false; });
  GameData::SetMultiplayer(true);
  Settle();
  EXPECT_FALSE(CanTap("no_connection_menu"));
  Enter(Scenes::WAITING_PLAYERS);
  ASSERT_TRUE(CanTap("no_connection_menu"));
  Inspect("no_connection");
  Use<Reachability>().SetProbe([] { return true; });
  Settle();
  EXPECT_FALSE(CanTap("no_connection_menu"));
  Use<Reachability>().SetProbe([] { return false; });
  Settle();
  Tap({"no_connection_menu"});
  Settle();
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  EXPECT_FALSE(GameData::Multiplayer());
}

}  // namespace
}  // namespace ember
