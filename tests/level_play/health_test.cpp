/*
 * Checks how damage, hearts, shields, immortality and breakable objects work together over time.
 * Damage is dealt directly through PlayerHealth, and bonuses are created on top of the player so
 * that they are picked up within two frames. Many waits are a little over or under one second
 * because a hit, or a shield's step down, is followed by about a second in which further hits do
 * nothing. Ref handles are kept on purpose, since a handle that turns empty shows that the bonus
 * was removed.
 */
#include "content/templates/bonuses.h"
#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/bonuses/immortality.h"
#include "level_play/bonuses/shield.h"
#include "level_play/damage/damage_looks.h"
#include "level_play/field/rewards.h"
#include "platform/animation/animator.h"
#include "support/level_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using State = ShieldBonus::State;

class Health : public LevelTest {
 protected:
  // The single open cell is walled in, so the player stays where the bonuses are created.
  void PlayAlone() { Play({"###", "#P#", "###"}); }
  static void Hit() { Player().health->Damage(1, DamageSourceId::kNoPlayer); }

  template <class Bonus>
  Ref<Bonus> Give(const Template& source) {
    // The bonus starts at the player's own position, and two frames let it be picked up. The
    // handle may already be empty on return if the bonus was not kept.
    const Ref<Bonus> bonus = Instantiate(source, Player().Position()).Get<Bonus>();
    Frames(2);
    return bonus;
  }
  Ref<ShieldBonus> GiveShield(State strength) {
    const Ref<ShieldBonus> shield =
        Instantiate(ShieldTemplate(), Player().Position()).Get<ShieldBonus>();
    // Has to be set before the frames below run, while the new shield has not yet been picked up.
    shield->StartState = strength;
    Frames(2);
    return shield;
  }
  static size_t EffectsShown() { return Player().effectHolder->Children().size(); }

  Entity listener;
};

TEST_F(Health, AHitCostsOneHeartASecondAndBoughtHeartsGoFirst) {
  std::vector<int> shown;
  // Subscribed before the level starts, so the first value shown, 5, is caught too: 3 own hearts
  // and 2 bought ones.
  PlayerHealth::HeartsShown->Subscribe(listener, [&](int hearts) { shown.push_back(hearts); });
  GameData::SetHeartsBought(2);
  PlayAlone();
  // The hits fall at 0, 0.6 and 1.2 seconds. The first costs a bought heart, the second comes too
  // early and costs nothing, and the third takes the last bought heart. A damage of 100 still
  // costs one heart.
  for (int hit = 0; hit < 3; ++hit) {
    Player().health->Damage(100, DamageSourceId::kNoPlayer);
    EXPECT_EQ(GameData::HeartsBought(), hit < 2 ? 1 : 0);
    Wait(0.6f);
  }
  EXPECT_THAT(shown, ElementsAre(5, 4, 4, 3));
}

TEST_F(Health, TheDeadStayPutAndComeBackWithOneHeartAndAShield) {
  Play({"#####", "#P..#", "#####"});
  int deaths = 0;
  Player().Died.Subscribe(listener, [&] {
    // Died is raised before the player counts as dead, so handlers still see a living one.
    EXPECT_FALSE(Player().IsDead());
    ++deaths;
  });
  const auto hitOften = [&](int hits) {
    for (; hits > 0; --hits) {
      Hit();
      // Longer than the second of protection, so that no hit is lost to it.
      Wait(1.1f);
    }
  };
  // Three hits kill and the fourth lands on the dead, which must not raise a second death.
  hitOften(4);
  Hold(Key::Space);
  Hold(Key::Right, 0.5f);
  const Ref<Animator> look = Player().Object().Find("look")->Get<Animator>();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(look->CurrentClip(), "dead");
  EXPECT_EQ(PlayerCell(), NavigationCell(1, 1));
  EXPECT_TRUE(CellsOf(Tags::BOMB).empty());

  Player().Resurrect();
  // This hit is taken by the shield that comes with the return, so the one heart remains; the next
  // hit kills.
  hitOften(1);
  EXPECT_EQ(Hearts(), 1);
  EXPECT_EQ(look->CurrentClip(), "idle");
  hitOften(1);
  EXPECT_EQ(deaths, 2);
}

TEST_F(Health, InstantBonusesAreTakenInPassing) {
  Play({"# # # # # # # #", "# P +b +f +s +c +c #", "# # # # # # # #"});
  Hold(Key::Right, 2);
  Wait(1);
  // One pickup each of +b, +f and +s brings these values to 2, and the two coins are worth 100
  // apiece.
  EXPECT_THAT((std::array{Player().TotalBombs(), Player().CurrentBombs(), Player().TotalBombSize(),
                          Player().CurrentMountSpeed()}),
              testing::Each(2));
  EXPECT_EQ(LevelReward::Current()->PickedCoins, 200);
  EXPECT_TRUE(CellsOf(Tags::BONUS).empty());
  EXPECT_EQ(EffectsShown(), 0);
}

TEST_F(Health, AShieldStepsDownOnceASecondAndIsRenewedToTheStrongerColour) {
  PlayAlone();
  const Ref<ShieldBonus> shield = GiveShield(State::ShieldYellow);
  Hit();
  // Comes at once after the first hit, so yellow drops one step to red and not two.
  Hit();
  EXPECT_EQ(shield->CurrentState, State::ShieldRed);
  // A red shield picked up over one that began yellow and wore down to red brings back yellow.
  GiveShield(State::ShieldRed);
  EXPECT_EQ(shield->CurrentState, State::ShieldYellow);
  GiveShield(State::ShieldWhite);
  EXPECT_EQ(EffectsShown(), 1);

  // White wears down through yellow and red to Removing, one step a hit, and the shield is gone a
  // moment later. No heart is lost on the way.
  for (const State left : {State::ShieldYellow, State::ShieldRed, State::Removing}) {
    Wait(1.1f);
    Hit();
    EXPECT_EQ(shield->CurrentState, left);
  }
  Wait(1.1f);
  EXPECT_FALSE(shield);
  EXPECT_EQ(EffectsShown(), 0);
  EXPECT_EQ(Hearts(), 3);
  Hit();
  EXPECT_EQ(Hearts(), 2);
}

TEST_F(Health, ImmortalityReplacesAShieldFadesAndCanBeRenewed) {
  PlayAlone();
  const Ref<ShieldBonus> shield = GiveShield(State::ShieldWhite);
  const auto immortality = Give<ImmortalityBonus>(ImmortalityTemplate());
  // A shield picked up during immortality must not bring back the old one.
  GiveShield(State::ShieldWhite);
  EXPECT_FALSE(shield);
  Wait(12);
  EXPECT_EQ(immortality->CurrentState, ImmortalityBonus::State::Fading);

  // The handle from the first pickup stays valid, as the running bonus is renewed and not
  // replaced. Its time starts afresh: it still protects after 13.8 seconds and has ended by 14.1.
  Give<ImmortalityBonus>(ImmortalityTemplate());
  EXPECT_EQ(immortality->CurrentState, ImmortalityBonus::State::Active);
  Wait(13.8f);
  Hit();
  EXPECT_EQ(Hearts(), 3);
  Wait(0.3f);
  Hit();
  EXPECT_EQ(Hearts(), 2);
  EXPECT_EQ(EffectsShown(), 0);
}

TEST_F(Health, PremiumImmortalityNeverEnds) {
  PlayAlone();
  Give<ImmortalityBonusPremium>(PremiumImmortalityTemplate());
  Give<ImmortalityBonus>(ImmortalityTemplate());
  GiveShield(State::ShieldRed);
  EXPECT_EQ(EffectsShown(), 1);
  // Longer than the ordinary immortality lasts, so the premium one must have absorbed it without
  // taking over its end.
  Wait(15);
  Hit();
  EXPECT_EQ(Hearts(), 3);
}

TEST_F(Health, ADestructableBreaksOnceAndDelayedHitsSpareWhatIsGone) {
  auto& crate = CreateObject("crate").Add<Destructable>();
  crate.health = 2;
  // Keeps the object after its health is gone, so it can be hit again below.
  crate.DontDestroyAfterHPZero = true;
  std::vector<int> sources;
  crate.OnDestructed.Subscribe(listener, [&](int source) { sources.push_back(source); });
  auto& list = CreateObject("list").Add<DamageableList>();
  list.damageables = {crate};
  // Leaves 1 of the 2 health; the triggered hit that follows takes the rest.
  list.Damage(1, 3);
  // The condition is true from the start, but the damage falls a frame later, which is why nothing
  // is reported yet.
  list.StartRoutine(crate.DamageOnTrigger(1, [] { return true; }));
  EXPECT_TRUE(sources.empty());
  Frames();
  crate.Damage(1, 4);
  EXPECT_THAT(sources, ElementsAre(DamageSourceId::kNoPlayer));

  // The routine runs on the list and so outlives the crate. It wakes after the crate is destroyed
  // and has to notice that.
  list.StartRoutine(crate.DamageDelayed(1, 0.1f));
  Destroy(crate.Object());
  Wait(0.2f);
}

}  // namespace
}  // namespace ember
