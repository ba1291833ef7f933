// The master server's reply with a player's profile, as a player who signs in on a new device
// takes it: the game stores what it says, writes a profile of its own from the store, and shows
// the menu, the level map, the shop and the mount screen with it.

#include "booted_game.h"
#include "fuzz_support.h"
#include "online/matchmaking/matchmaking_client.h"
#include "online/wire/envelopes.h"
#include "online/wire/master_records.h"
#include "platform/text/unicode.h"

namespace ember::fuzz {
namespace {

constexpr int kSceneFrames = BootedGame::kFps / 2;
constexpr std::array kScenes{Scenes::MENU, Scenes::LEVEL_SELECTION, Scenes::SHOP,
                             Scenes::MOUNT_SCREEN};

class Game : public BootedGame {
 public:
  Game() {
    Enter(Scenes::EMPTY);
    BecomeKnownPlayer();
  }

  // A reply that is no profile is logged and changes nothing, as the client does.
  void Take(ByteView json) {
    std::optional<MMContainer::PlayerProfile> profile;
    try {
      const auto reply = MasterMessage::Unpack(Encryption::Configured().Encrypt(json));
      if (reply && !reply->MM.IsNull()) profile = reply->MM.As<MMContainer::PlayerProfile>();
    } catch (const std::exception&) {
    }
    if (!profile) return;
    const MMContainer::PlayerProfile before = CreateProfile();
    SaveProfile(*profile);
    const MMContainer::PlayerProfile ours = CreateProfile();
    if (profile->Coins < 0 || profile->Gems < 0) {
      // Refused whole: the player keeps what they had.
      FUZZ_CHECK(ours.Name == before.Name && ours.Coins == before.Coins &&
                 ours.Gems == before.Gems);
    } else {
      // A profile without an id leaves the player to make a new one; a long name is cut.
      FUZZ_CHECK(ours.Name == FirstLetters(profile->Name, GameData::kNameLetters) &&
                 (profile->Guid.empty() || ours.Guid == profile->Guid));
    }
    for (const std::string_view scene : kScenes) Enter(scene, kSceneFrames);
    Enter(Scenes::EMPTY);
  }
};

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  static Game game;
  game.Take(View(data, size));
  return 0;
}
