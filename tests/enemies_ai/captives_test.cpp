/*
 * Tests the scripts that lead a captive out and the rules of escorting one. The parser is tried
 * alone, line by line. The other tests put a caged captive on a small map, start a script on it,
 * open the cage with a hit and then move the player with it or away from it.
 */
#include "content/templates/captives.h"

#include "enemies_ai/captives/path_script.h"
#include "enemy_yard.h"

namespace ember {
namespace {

TEST(PathScript, ALineGivesItsDirectionAndOnlyATwoSpacedDistance) {
  // The distance falls back to 1 after a single space, when it is negative and when it is too
  // large. Capital letters and broken UTF-8 match no direction, and the very long line must be
  // read like a short one.
  const std::pair<std::string, std::string> cases[] = {
      {"вправо на 3", "Move Right (3)"},
      {"right  3\r", "Move Right (3)"},
      {"right 3", "Move Right (1)"},
      {"вверх на 10", "Move Up (10)"},
      {"down  x   4", "Move Down (4)"},
      {"вниз  -2", "Move Down (1)"},
      {"направо, налево", "Move Left (1)"},
      {"up  99999999999", "Move Up (1)"},
      {std::string(200'000, ' ') + "left", "Move Left (1)"},
      {"Left", "none"},
      {"\xff\xd0", "none"},
      {"", "none"}};
  for (const auto& [line, expected] : cases) {
    // An unmatched line gives a null command. The cast to a reference throws if a command is of
    // another type.
    const auto command = CaptivePathUtils::Parse(line);
    EXPECT_EQ(command ? dynamic_cast<MoveCaptiveCommand&>(*command).ToString() : "none", expected);
  }
}

class Escort : public EnemyYard {
 protected:
  void Cage(const Plan& plan, std::string script) {
    GameData::SetCurrentLevel(nullptr);
    Lay(plan);
    cage = Instantiate(CagedCaptive(), At(1, 1)).Find("cage");
    captive = FindWithTag(Tags::CAPTIVE);
    Frames();
    auto& follower = *captive->Get<CaptiveFollowPath>();
    // The script text goes straight to Execute; only the test of a missing script goes by resource
    // and Apply.
    follower.StartRoutine(follower.Execute(std::move(script)));
  }

  void Accompany(float seconds) {
    // The condition is never true, so the wait lasts its full time and serves to put the player on
    // the captive at each check.
    WaitUntil(seconds, [this] {
      player->SetPosition(captive->Position());
      return false;
    });
  }

  bool CallsForHelp() const { return captive->Get<Captive>()->HelpEff->ActiveSelf(); }

  Ref<GameObject> cage;
  Ref<GameObject> captive;
};

TEST_F(Escort, AFreedCaptiveWalksOnlyWhileEscortedAndUnhindered) {
  Cage({"#######", "#.P...#", "#######"}, "right  4");
  Wait(1);
  EXPECT_EQ(captive->Position(), At(1, 1));

  // The bomb lies on the way from column 1 to column 5, so the captive halts before it in column 3
  // and calls.
  const Ref<GameObject> bomb = Thing(Tags::BOMB, At(1, 4));
  Hit(*cage);
  Wait(1.1f);
  EXPECT_FALSE(CallsForHelp());
  Wait(1.6f);
  EXPECT_EQ(CellOf(*captive).y, 3);
  EXPECT_TRUE(CallsForHelp());

  // The bomb is gone but the player is four cells off, so the captive still does not move.
  player->SetPosition(At(1, 7));
  Destroy(bomb);
  Wait(1);
  EXPECT_EQ(CellOf(*captive).y, 3);
  Accompany(2);
  // The halts cost no distance: 1 + 4 cells is column 5.
  EXPECT_LT(Distance2D(captive->Position(), At(1, 5)), 0.05f);
}

TEST_F(Escort, AScriptCountedInCellsLeadsThroughNarrowLanesUpToItsFirstBadLine) {
  Cage({"#############",  //
        "#.P.........#",  //
        "###########.#",  //
        "#########...#",  //
        "#########.###",  //
        "#############"},
       "right  5\nright  5\ndown  2\nleft  2\ndown\njump\nup");
  Hit(*cage);
  Accompany(13);
  EXPECT_LT(Distance2D(captive->Position(), At(4, 9)), 0.2f);
  EXPECT_FLOAT_EQ(captive->Position().z, At(4, 9).z);
  EXPECT_EQ(log.Count("line 6: no parser matched"), 1);
}

TEST_F(Escort, AMissingScriptIsReported) {
  Cage({"P"}, "up");
  captive->Get<CaptiveFollowPath>()->resource = "../nowhere";
  captive->Get<CaptiveFollowPath>()->Apply();
  EXPECT_EQ(log.Count("no captive path"), 1);
}

TEST_F(Escort, AnEnemysTouchKillsACaptiveOnlyOnceItHasBeenFreeForASecond) {
  Cage({}, "up");
  const auto touch = [this] {
    // The patroller is removed after 0.1 s, so each call is one short contact, and the call itself
    // takes 0.5 s.
    Destroy(Put("patroller", 1, 1), 0.1f);
    Wait(0.5f);
    return captive->Get<Captive>()->IsDead();
  };
  EXPECT_FALSE(touch());
  Hit(*cage);
  // The second contact starts 0.5 s after the release and ends by 0.6 s; the third starts at 1.1
  // s, just past the second of grace.
  Wait(0.5f);
  EXPECT_FALSE(touch());
  Wait(0.1f);
  EXPECT_TRUE(touch());
  Wait(1);
  EXPECT_FALSE(captive);
}

}  // namespace

}  // namespace ember
