/*
 * Checks that animated figures and the code that drives them agree on the values of the "State"
 * parameter. The names and values of each list are read from the enumerations at compile time, so
 * a new state enters the check without being written down here. Faults then compares a figure's
 * transitions with a list in both directions: a transition must wait for a state that exists, and
 * a state must have a transition that answers it. Two tests try these tools on known data before
 * the last two apply them to the assets and the enemy kinds.
 */
#include "content/templates/enemies.h"
#include "enemies_ai/boss/golem.h"
#include "enemies_ai/bots/bot_body.h"
#include "enemies_ai/enemies/ambusher.h"
#include "enemies_ai/enemies/bullet.h"
#include "enemies_ai/enemies/chaser.h"
#include "enemies_ai/enemies/flower_and_eater.h"
#include "enemies_ai/enemies/runner.h"
#include "enemies_ai/enemies/shooter.h"
#include "enemies_ai/enemies/tentacle_enemy.h"
#include "level_play/blocks/thorns.h"
#include "level_play/bonuses/temp_bonus.h"
#include "level_play/player/looks.h"
#include "platform/animation/figure.h"
#include "platform/storage/assets.h"

namespace ember {
namespace {

constexpr std::string_view kState = "State";
// More than any list holds. Below 0 a list keeps only marks that no figure is meant to show.
constexpr int kMostStates = 32;

struct State {
  int value;
  std::string_view name;
};
using States = std::vector<State>;

// The compiler spells a value that its enumeration names by that name, and any other as a cast.
template <auto kValue>
constexpr std::string_view NameOf() {
  // The signature spells the template argument after this mark. From "GolemLook::Idle]" the steps
  // below first cut the bracket and then keep "Idle".
  constexpr std::string_view kMark = "kValue = ";
  const std::string_view spelt = __PRETTY_FUNCTION__;
  std::string_view value = spelt.substr(spelt.find(kMark) + kMark.size());
  // The value ends at a bracket, or at a semicolon where the compiler lists more after it.
  value = value.substr(0, value.find_first_of(";]"));
  // A cast such as "(GolemLook)9" means that no enumerator has this value, and the empty name
  // makes Named skip it.
  if (value.starts_with('(')) return {};
  // Without a colon `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name.
  return value.substr(value.rfind(':') + 1);
}

template <class List, int... kValues>
States Named(std::integer_sequence<int, kValues...> /*values*/) {
  States states;
  const auto add = [&states](int value, std::string_view name) {
    if (!name.empty()) states.push_back({value, name});
  };
  (add(kValues, NameOf<static_cast<List>(kValues)>()), ...);
  return states;
}

// Every state of an enumeration, from 0 up.
template <class List>
States StatesOf() {
  return Named<List>(std::make_integer_sequence<int, kMostStates>());
}

// The lists of states that the drivers write into "State", by the names that figures give them.
const std::map<std::string, States, std::less<>>& Lists() {
  // Built once, at the first call. The flower and the eater share one enumeration, so their lists
  // are equal.
  static const std::map<std::string, States, std::less<>> lists{
      {"flower", StatesOf<BiterState>()},
      {"eater", StatesOf<BiterState>()},
      {"chaser", StatesOf<ChaserState>()},
      {"runner", StatesOf<RunnerLook>()},
      {"shooter", StatesOf<ShooterState>()},
      {"ambusher", StatesOf<AmbusherState>()},
      {"lurker", StatesOf<LurkerState>()},
      {"golem", StatesOf<GolemLook>()},
      {"bullet", StatesOf<bulet::BulletState>()},
      {"thorns", StatesOf<dangerblock::CharState>()},
      {"lasting bonus", StatesOf<TempBonusEffect::Look>()},
      {"rider", StatesOf<anim_down::CharState>()},
      {"bot", StatesOf<BotAnim::BotState>()},
  };
  return lists;
}

bool Holds(const Transition::Condition& condition, int value) {
  using Test = Transition::Condition::Test;
  switch (condition.test) {
    case Test::Equal:
      return value == condition.value;
    case Test::NotEqual:
      return value != condition.value;
    case Test::Less:
      return value < condition.value;
    case Test::Greater:
      return value > condition.value;
    case Test::Trigger:
      // A trigger on "State" counts as pulled by any value but 0.
      return value != 0;
  }
  return false;
}

bool ReadsState(const Transition& transition) {
  return std::ranges::any_of(transition.conditions, [](const Transition::Condition& condition) {
    return condition.parameter == kState;
  });
}

// Whether the transition can be taken while "State" holds `value`.
bool Answers(const Transition& transition, int value) {
  // Conditions on other parameters are taken as met, since they can come true in any state. A
  // transition that does not read "State" at all answers nothing, or it would hide states that the
  // figure ignores. With "greater than 0" and "less than 3" together, only 1 and 2 are answered.
  return ReadsState(transition) &&
         std::ranges::all_of(transition.conditions, [value](const Transition::Condition& c) {
           return c.parameter != kState || Holds(c, value);
         });
}

// What is wrong with a figure against one list that it answers.
std::vector<std::string> Faults(const AnimationSet& set, std::string_view owner,
                                const States& states) {
  std::vector<std::string> faults;
  for (const Transition& transition : set.transitions) {
    const bool known = std::ranges::any_of(
        states, [&transition](const State& state) { return Answers(transition, state.value); });
    // A transition that does not read "State" is never known either, so it has to be let through
    // here.
    if (ReadsState(transition) && !known) {
      faults.push_back(fmt::format("the way to '{}' waits for a state that the {} does not have",
                                   set.clips[transition.to].name, owner));
    }
  }
  // The other direction: one transition is enough for a state, and it may serve several of them.
  for (const State& state : states) {
    const bool answered = std::ranges::any_of(
        set.transitions, [&state](const Transition& t) { return Answers(t, state.value); });
    if (!answered) {
      faults.push_back(
          fmt::format("nothing answers the {}'s {} ({})", owner, state.name, state.value));
    }
  }
  return faults;
}

TEST(FigureStates, TheListsAreReadFromTheirEnumerations) {
  const States runner = Lists().at("runner");
  ASSERT_EQ(runner.size(), 6);
  EXPECT_EQ(runner.back().name, "PrepareToCharge");
  EXPECT_EQ(runner.back().value, 5);
  const States golem = Lists().at("golem");
  // The first kept entry shows that the list starts at a real state and not at a mark.
  ASSERT_EQ(golem.size(), 4) << "the marks below 0 are left out";
  EXPECT_EQ(golem.front().name, "Idle");
  const States bonus = Lists().at("lasting bonus");
  ASSERT_EQ(bonus.size(), 2);
  // This list begins at 1, which shows that a value without a name is skipped and does not shift
  // the others.
  EXPECT_EQ(bonus.front().value, 1);
}

TEST(FigureStates, AFigureIsFaultedForAStateItsListLacksAndForOneItIgnores) {
  using Test = Transition::Condition::Test;
  // State 0 is answered by the first transition, 1 and 2 by the second, whose "Hop" is ignored.
  // The third waits for 7, which the list lacks, so it is the single fault.
  AnimationSet set{.clips = {{"idle"}, {"run"}, {"gone"}},
                   .transitions = {{{}, 0, {{"State", Test::Equal, 0}}},
                                   {{}, 1, {{"State", Test::Greater, 0}, {"Hop", Test::Trigger}}},
                                   {{}, 2, {{"State", Test::Equal, 7}}}}};
  const States states{{0, "Idle"}, {1, "Run"}, {2, "Dead"}};
  EXPECT_THAT(
      Faults(set, "kind", states),
      testing::ElementsAre("the way to 'gone' waits for a state that the kind does not have"));
  // Now the second transition takes only values below 2, and state 2 is left without an answer.
  // The fault about 7 remains, hence Contains and not an exact list.
  set.transitions[1].conditions[0] = {"State", Test::Less, 2};
  EXPECT_THAT(Faults(set, "kind", states),
              testing::Contains("nothing answers the kind's Dead (2)"));
}

TEST(FigureStates, EveryFigureAnswersEachStateOfWhomItShowsAndNoOther) {
  for (const std::string& name : Assets::List("animation", ".json")) {
    const std::shared_ptr<const AnimationSet>& set = Figure::Load(name).animation;
    if (!set) continue;
    // A figure that reads "State" has to name its owners, because without them the loop below
    // would check nothing.
    if (set->states.empty()) {
      EXPECT_FALSE(std::ranges::any_of(set->transitions, ReadsState))
          << name << " reads \"State\" but names no \"states\" that it answers";
    }
    for (const std::string& owner : set->states) {
      const auto list = Lists().find(owner);
      if (list == Lists().end()) {
        ADD_FAILURE() << name << " answers the states of " << owner << ", which nothing writes";
        // There is no list to compare with, so go on to the next owner.
        continue;
      }
      for (const std::string& fault : Faults(*set, owner, list->second)) {
        ADD_FAILURE() << name << ": " << fault;
      }
    }
  }
}

TEST(FigureStates, AnEnemysFiguresAnswerItsOwnStates) {
  for (const EnemyKind& kind : EnemyKinds()) {
    const std::string figure = fmt::format("enemies/{}", kind.name);
    const auto& set = Figure::Load(figure).animation;
    const bool driven = Lists().contains(kind.name);
    // This holds in both directions: a kind with a list needs a figure that names states, and a
    // figure that names states needs a kind with a list.
    EXPECT_EQ(set && !set->states.empty(), driven) << figure;
    if (set && driven) {
      EXPECT_THAT(set->states, testing::ElementsAre(kind.name)) << figure;
    }
  }
}

}  // namespace
}  // namespace ember
