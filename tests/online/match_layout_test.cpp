/*
 * Opens the pages of a match one after another and checks that buttons stay on the screen and that
 * texts fit. A test brings the game to a page, and `Inspect` then goes through display shapes and
 * languages and puts both back, so the next page starts from the same setting. Pictures are an
 * extra that an environment variable turns on.
 */
#include <cstdlib>

#include "game_state/game_data.h"
#include "game_state/startup/scenes.h"
#include "level_play/match_link.h"
#include "level_play/player/character_control.h"
#include "online/match/lost_connection_notice.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"
#include "platform/graphics/display.h"
#include "platform/storage/localisation.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/journey_test.h"

namespace ember {
namespace {

// 4:3, 21:9 and 16:9. The last is also the shape that `Inspect` leaves behind.
constexpr std::array kShapes{Vec2i{1024, 768}, Vec2i{1680, 720}, Vec2i{1280, 720}};

// Every page of a match in every shape and language. With EMBERHOOF_SHOTS naming a folder it
// leaves pictures there.
class MatchLayout : public JourneyTest {
 protected:
  MatchLayout() { EquipPlayer(0); }

  void StartMatch() {
    GameData::SetMultiplayer(true);
    PrepareNetGame::Instance->StartGameWithBots();
    game->Until(Scenes::MULTIPLAYER_SCENE);
    game->Wait(0.5f);
  }

  void Inspect(const std::string& page) {
    SCOPED_TRACE(page);
    for (const Vec2i shape : kShapes) {
      Use<Display>().size = shape;
      // The layout needs a frame to follow the new size before bounds are measured.
      game->Frame();
      const Box display{Vec2{0}, Vec2{shape}};
      for (const Ref<Button>& button : FindAllOfType<Button>()) {
        const Box bounds = button->Object().Get<Rect>()->ScreenBounds();
        // A button that reaches past an edge loses that part in the intersection, so the two boxes
        // differ.
        EXPECT_EQ(bounds.Intersection(display), bounds) << button->Object().Name();
      }
    }
    // Runs in the last shape alone, 1280 by 720.
    for (const Language& language : kLanguages) {
      Use<Localisation>().SetLanguage(language.code);
      for (const Ref<Text>& text : FindAllOfType<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->Value() << " in " << language.tag;
      }
    }
    if (const char* folder = std::getenv("EMBERHOOF_SHOTS")) {
      for (size_t i = 0; i < kShapes.size(); ++i) {
        Use<Display>().size = kShapes[i];
        // Pairs each shape with another language, the third to the fifth of the list, so three
        // pictures show three of both. The list must hold at least five.
        Use<Localisation>().SetLanguage(kLanguages[i + 2].code);
        game->Frame();
        const std::string file = fmt::format("{}/{}_{}.png", folder, kLanguages[i + 2].tag, page);
        EXPECT_TRUE(game->Snapshot().SavePng(file));
      }
    }
    Use<Display>().size = kShapes.back();
    Use<Localisation>().SetLanguage(kEnglish);
  }
};

TEST_F(MatchLayout, CountdownPlayAndBothResults) {
  StartMatch();
  Inspect("countdown");
  AwaitControl(*game, Scenes::MULTIPLAYER_SCENE);
  Inspect("match");
  MultiplayerGameController::Instance->ShowWin();
  game->Wait(1.5f);
  Inspect("match_victory");

  // Without leaving, the second match would begin on top of the victory.
  PrepareNetGame::LeaveMatch();
  StartMatch();
  AwaitControl(*game, Scenes::MULTIPLAYER_SCENE);
  LocalCharacter()->Get<CharacterControl>()->Kill();
  game->Wait(3);
  Inspect("match_defeat");
  // Covers the whole test: both matches and every shape and language must pass without an error in
  // the log.
  EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
}

TEST_F(MatchLayout, TheNoticeOfALostConnection) {
  StartMatch();
  AwaitControl(*game, Scenes::MULTIPLAYER_SCENE);
  // Shows the notice directly, as its layout doesn't depend on how the connection was lost.
  LostConnectionNotice::Instance->Show();
  game->Wait(0.5f);
  // Makes sure that the notice is up; otherwise the inspection would pass on the plain match page.
  ASSERT_TRUE(Driver::FindPressable("lost_connection_menu"));
  Inspect("match_lost_connection");
}

}  // namespace
}  // namespace ember
