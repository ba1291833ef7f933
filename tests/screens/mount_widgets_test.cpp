#include "screens/mounts/mount_widgets.h"

#include "support/game_test.h"

namespace ember {
namespace {

constexpr int kLeagues = 5;
constexpr int kNoMount = -1;

// The league badge as the menu builds it, over an icon that was there before.
class LeagueBadge : public GameTest {
 protected:
  static std::string Icon(int league) { return fmt::format("ui/leagues#league_{}", league); }

  // What the badge shows once it has started, for the mount that is current then.
  std::string Shown() {
    GameObject& plate = CreateObject("plate");
    auto& badge = plate.Add<LeagueController>();
    badge.CurrentIcon = plate.Add<Image>(Sprite(Icon(1)));
    for (int league = 1; league <= kLeagues; ++league)
      badge.LeaguesIcons.emplace_back(Icon(league));
    Frames();
    return badge.CurrentIcon->sprite.Name();
  }
};

TEST_F(LeagueBadge, ShowsTheCurrentMountsLeagueAndNoIconForLeagueZero) {
  // A new player has no mount yet, which is league 0.
  ASSERT_EQ(GameData::MountID(), kNoMount);
  EXPECT_EQ(Shown(), "");

  for (const auto& [mountId, league] : {std::pair{0, 1}, {5, 3}, {9, 2}, {11, 4}, {23, 5}}) {
    GameData::SetMount(Catalogue().FindMount(mountId));
    EXPECT_EQ(Shown(), Icon(league)) << "mount " << mountId;
  }
}

}  // namespace
}  // namespace ember
