/*
 * Plays matches against bots or other players, with FakeMatch in the place of the server. What the
 * local player's device sends is recorded in its lists, such as updates, bombs, hits and deaths,
 * and the Process... calls on PlayerNetControl act as messages that arrive from outside. The tests
 * compare the two sides: an event has to change the scene, be sent, or do both, depending on whose
 * rider it concerns. Riders are addressed by ids that start at 1.
 */
#include "game_state/tags.h"
#include "level_play/blocks/block.h"
#include "level_play/bombs/fire.h"
#include "level_play/bonuses/bonus.h"
#include "level_play/player/player_net_control.h"
#include "level_play/player/player_spawn.h"
#include "platform/graphics/camera.h"
#include "support/level_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Cell = NavigationCell;

class MatchField : public LevelTest {
 protected:
  // Dereferences the lookup, so the id must belong to a rider in the match.
  static PlayerNetControl& Net(int id) { return *ExtUtils::FindCharacterByID(id); }
  static int HeartsOf(int id) { return Net(id).Get<PlayerHealth>()->CurrentHealth; }
};

// Keeps the id it was given and does nothing else, so it stays on its spawn point.
struct IdleBot final : Component, IBot {
  void SetIdentity(int botId, int /*mountId*/, int /*riderId*/) override { id = botId; }
  int id = 0;
};

TEST_F(MatchField, SpawnPointsAreNumberedInReadingOrderAndFilledByTheCards) {
  auto& items = Catalogue().FindStyleByName("default")->items;
  items.push_back({"", "P", {"spawn", [](GameObject& object) {
                               object.SetTag(Tags::PLAYER_SPAWN);
                               auto& spawn = object.Add<InstantiatePlayers>();
                               // An empty effect and an idle bot let the test see where riders
                               // appear without their moving on.
                               spawn.SpawnEff = {"flash", [](GameObject&) {}};
                               spawn.BotPref = {"bot", [](GameObject& bot) { bot.Add<IdleBot>(); }};
                             }}});
  // Reading order numbers the points (0, 0), (0, 4), (2, 0) and (2, 4). With three riders and the
  // local one third, the player appears at (2, 0), bot 2 at (0, 4), and the fourth point stays
  // empty.
  const FakeMatch& match = PlayMatch({"P...P", ".....", "P...P"}, PlayMode::WithBots, 3, 3);
  EXPECT_EQ(PlayerCell(), Cell(2, 0));
  EXPECT_EQ(CellOf(Camera::Main()->Position()), Cell(2, 0));
  EXPECT_EQ(match.bots.size(), 2);
  EXPECT_EQ(At<IdleBot>({0, 4})->id, 2);
  EXPECT_FALSE(At<IdleBot>({2, 4}));
}

TEST_F(MatchField, TheLocalPlayerReportsItsMovesAndOthersReplayTheirs) {
  FakeMatch& match =
      PlayMatch({"#######", "#P....#", "#P....#", "#######"}, PlayMode::WithPlayers, 2);
  match.updates.clear();
  // A player who stands still sends nothing.
  Wait(0.5f);
  EXPECT_THAT(match.updates, IsEmpty());
  Hold(Key::Right, 0.5f);
  // Accepts 4 or 5 updates in half a second, depending on where the sending interval happens to
  // begin.
  ASSERT_NEAR(static_cast<double>(match.updates.size()), 4.5, 0.5);
  EXPECT_EQ(match.updates.back().direction, ViewDirection::Right);
  EXPECT_NEAR(match.updates.back().speed, RidingSpeed(1), 0.01f);
  EXPECT_EQ(CellOf(Net(2).Position()), Cell(2, 1));

  const Vec3 goal = ExtUtils::NavigationGridToPos({2, 3});
  Net(2).ProcessUpdateMsg(goal, 4, ViewDirection::Right);
  // A message with a position that is not a number is dropped whole: the rider still reaches the
  // goal and does not turn up.
  Net(2).ProcessUpdateMsg(Vec3{NAN}, 4, ViewDirection::Up);
  Wait(0.6f);
  EXPECT_EQ(Net(2).Position(), goal);
  EXPECT_EQ(Net(2).Get<CharacterControl>()->Rotation->CurrentDirection(), ViewDirection::Right);
}

TEST_F(MatchField, EachDeviceDecidesOnlyTheHitsOnItsOwnPlayer) {
  FakeMatch& match = PlayMatch({"####", "#PP#", "####"}, PlayMode::WithPlayers, 2);
  // With this delay the bomb has burnt after 2.6 seconds. The next test leaves the delay unset and
  // waits 3.1, longer by the same half second.
  match.roundTrip = 0.5f;
  Net(2).ProcessBombThrowMsg(Net(2).Position());
  Wait(2.6f);
  // A bomb that arrived by message is not sent out again. Both riders stand in its fire, but the
  // hit on rider 2 is left to that rider's own device, so its hearts stay at 3 here.
  EXPECT_THAT(match.bombs, IsEmpty());
  EXPECT_THAT(match.hits, ElementsAre(Pair(2, 1)));
  EXPECT_EQ(HeartsOf(1), 2);
  EXPECT_EQ(HeartsOf(2), 3);

  // Rider 2 loses its three hearts to messages and dies on the last one. The local player has two
  // left and dies on the second hit, so the third must not report another death.
  for (int hit = 0; hit < 3; ++hit) {
    Wait(1.1f);
    Net(2).ProcessDmgToPlayerMsg(1);
    Player().health->Damage(1, 2);
  }
  EXPECT_EQ(match.kills, 1);
  EXPECT_THAT(match.deaths, ElementsAre(Pair(2, 1)));
}

TEST_F(MatchField, TheBombOfARiderWhoHasFallenHurtsInNobodysName) {
  FakeMatch& match = PlayMatch({"####", "#PP#", "####"}, PlayMode::WithPlayers, 2);
  Net(2).ProcessBombThrowMsg(Net(2).Position());
  // The thrower falls before the bomb goes off, so the hit is reported under the shared source id
  // and not under 2.
  Net(2).Get<CharacterControl>()->Kill();
  Wait(3.1f);
  EXPECT_THAT(match.hits, ElementsAre(Pair(FireLine::OTHER_DAMAGE_SOURCE_ID, 1)));
  EXPECT_EQ(HeartsOf(1), 2);
}

TEST_F(MatchField, BonusesAppearAndTakeEffectOnlyWhenTheServerSaysSo) {
  FakeMatch& match = PlayMatch({"######", "#P4.P#", "######"}, PlayMode::WithPlayers, 2);
  Hold(Key::Space);
  Wait(3.5f);
  EXPECT_EQ(match.bombs.size(), 1);
  // The broken box asks for a bonus and nothing appears in the scene until the answer comes.
  ASSERT_THAT(match.bonusSpawns, ElementsAre(Pair(Cell{1, 2}, testing::Ne(1))));
  EXPECT_THAT(CellsOf(Tags::BONUS), IsEmpty());

  // Plays the part of the server's answer, after which the cell no longer has a block waiting for
  // one.
  box_destroy::FindBonusBlock({1, 2})->SpawnBonus(0);
  EXPECT_FALSE(box_destroy::FindBonusBlock({1, 2}));
  Hold(Key::Right, 0.4f);
  EXPECT_THAT(match.picks, ElementsAre(Pair(1, Cell{1, 2})));
  // Both riders are named for the same cell. The first message wins, so rider 2 gets the extra
  // bomb although the local player stood there and asked for it.
  Net(2).ProcessPickUpBonus({1, 2});
  Net(1).ProcessPickUpBonus({1, 2});
  EXPECT_EQ(Net(2).Get<CharacterControl>()->TotalBombs(), 2);
  EXPECT_EQ(Player().TotalBombs(), 1);
}

TEST_F(MatchField, ThornsSlowDownInsteadOfHurting) {
  PlayMatch({"########", "#PD....#", "########"}, PlayMode::WithBots, 1);
  // After a second the player is still on the thorns in column 2; the next three seconds are
  // enough for the rest of the row.
  Hold(Key::Right, 1);
  EXPECT_EQ(PlayerCell(), Cell(1, 2));
  Hold(Key::Right, 3);
  EXPECT_EQ(PlayerCell(), Cell(1, 6));
  EXPECT_EQ(Hearts(), 3);
}

}  // namespace
}  // namespace ember
