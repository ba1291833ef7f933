/*
 * Opens map files that cannot be played, one after another in the same running game, so each
 * failure must leave it fit for the next.
 */
#include "game_state/startup/scenes.h"
#include "platform/storage/files.h"
#include "support/journey_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BadMap : public JourneyTest {};

TEST_F(BadMap, IsOneErrorThatNamesItAndTheBackKeyStillLeadsOut) {
  game->Until(Scenes::FIRST_CHARACTER_SELECTION);
  const std::filesystem::path file = data.Path() / "broken map.json";
  for (const std::string_view text : {"{", "", R"({"name": "no map"})"}) {
    ASSERT_TRUE(WriteFileAtomically(file, std::string(text)));
    EXPECT_THROW(EnterMapFile(*game, file), CommandFailed) << text;
    // Taking the errors also clears them; otherwise the second round would find two.
    EXPECT_THAT(game->TakeLog(Log::Level::Error), ElementsAre(HasSubstr("broken map.json")))
        << text;
    game->Press(Key::Escape);
    game->Tap("menu");
    game->Until(Scenes::MENU);
  }
}

}  // namespace
}  // namespace ember
