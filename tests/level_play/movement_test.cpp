/*
 * Checks how the player moves: speed, turning, sliding along walls, bombs as obstacles, and the
 * three ways to steer, which are keys, arrow buttons and the stick. The first tests set up one
 * situation each and compare exact positions. RandomPlay then steers by chance at several frame
 * rates and speeds and checks after each frame that the player is not inside a solid cell. Input
 * stays held until it is let go, so code that sets a control directly also has to release it.
 */
#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/bombs/throw_bomb.h"
#include "level_play/field/cells.h"
#include "level_play/player/game_button.h"
#include "level_play/player/looks.h"
#include "platform/graphics/camera.h"
#include "platform/ui/rect.h"
#include "support/level_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class Movement : public LevelTest {
 protected:
  // Gives the position as row and column in cells, with fractions. World y grows upwards while
  // rows count downwards, hence the changed sign: a player 2 steps down and 1.5 to the right is at
  // {2, 1.5}.
  static Vec2 Place() {
    const Vec2 place = Vec2{Player().Position()} / Consts::Step;
    return {-place.y, place.x};
  }
  static ViewDirection Facing() { return Player().Rotation->CurrentDirection(); }
};

TEST_F(Movement, BeginsAtOnceAtTheMountsSpeedAndStopsBetweenCells) {
  Play({"#######", "#P....#", "#######"});
  Hold(Key::Right);
  EXPECT_GT(Place().y, 1);
  Hold(Key::Right, 0.5f);
  // With no key held these frames must add nothing to the distance.
  Frames(10);
  // The speed of a mount with one point in its speed stat.
  const float speed = Consts::Instance->BaseSpeedSingle + Consts::Instance->SpeedPerStatSingle;
  // 31 frames of 1/60 second: one from the first Hold and 30 from the half second.
  EXPECT_NEAR(Player().Position().x, Consts::Step + speed * 31 / 60, 0.001f);
  EXPECT_EQ(Facing(), ViewDirection::Right);

  Hold(Key::Left, 1);
  EXPECT_FLOAT_EQ(Place().y, 1);
  // The side view is drawn facing right and mirrored for left.
  EXPECT_EQ(Player().Object().Find("side")->LocalScale().x, -1);
}

TEST_F(Movement, EveryControlMovesThePlayerWithinTwoFramesAtAnyFrameRate) {
  enum class Control { Key, Arrow, Stick };
  for (const int rate : {30, 60, 144}) {
    for (const Control control : {Control::Key, Control::Arrow, Control::Stick}) {
      fps = rate;
      GameData::SetInputType(control == Control::Stick ? InputType::Joystick : InputType::Arrows);
      Play({"#######", "#P....#", "#######"});
      // At any point of the physics steps' cycle.
      Frames(static_cast<int>(control));
      const float before = Player().Position().x;
      if (control == Control::Key) SetKey(Key::Right, true);
      if (control == Control::Arrow) Use<Input>().SetButton(Controls::kRight, true);
      if (control == Control::Stick) Use<Input>().SetStick({1, 0});
      Frames(2);
      EXPECT_GT(Player().Position().x, before) << rate << " fps, control " << int(control);
      // Lets go of all three controls, whichever was used, so the next round starts with none
      // held.
      SetKey(Key::Right, false);
      Use<Input>().SetButton(Controls::kRight, false);
      Use<Input>().SetStick(Vec2{0});
    }
  }
}

TEST_F(Movement, TurnsIntoASideCorridorFromWellOffItsCentre) {
  Play({"#######", "###.###", "#P....#", "###.###", "#######"});
  // Close to half a cell on either side of column 3, which is still inside that cell but far from
  // the corridor's middle.
  for (const float offset : {-0.48f, -0.4f, 0.4f, 0.48f}) {
    for (const auto& [key, row] : {std::pair{Key::Up, 1}, {Key::Down, 3}}) {
      PutPlayer(2, 3 + offset);
      Frames(2);
      Hold(key, 0.6f);
      // Compared exactly: the turn has to bring the player onto the middle of the corridor, not
      // just near it.
      EXPECT_EQ(Player().Position(), ExtUtils::NavigationGridToPos({row, 3})) << offset;
    }
  }
}

TEST_F(Movement, APushAgainstAWallCarriesOnToTheNextOpeningButNeverBackwards) {
  Play({"#####", "##.##", "#P..#", "#####"});
  // Right for 0.1 and back for 0.05 leaves the player slightly past the middle of column 1, facing
  // left.
  Hold(Key::Right, 0.1f);
  Hold(Key::Left, 0.05f);
  EXPECT_LT(Place().y, 1.2f);

  // Turns the player towards the opening at (1, 2) again. Up then meets the wall above column 1,
  // and the push carries on to the right until the opening is reached.
  Hold(Key::Right, 0.05f);
  Hold(Key::Up);
  EXPECT_EQ(Facing(), ViewDirection::Right);
  Hold(Key::Up, 1);
  EXPECT_EQ(PlayerCell(), NavigationCell(1, 2));
}

TEST_F(Movement, ABombCanBeLeftButNotEntered) {
  Play({"######", "#P...#", "######"});
  Hold(Key::Space);
  // The player starts on top of the bomb and may walk off it, but on the way back is stopped in
  // the next cell.
  Hold(Key::Right, 0.6f);
  Hold(Key::Left, 0.6f);
  EXPECT_EQ(PlayerCell(), NavigationCell(1, 2));
  // A push against the wall above slides the player along it, and that slide must not lead into
  // the bomb's cell either.
  Hold(Key::Up, 0.6f);
  EXPECT_EQ(PlayerCell(), NavigationCell(1, 2));
  EXPECT_THAT(CellsOf(Tags::BOMB), ElementsAre(NavigationCell{1, 1}));
}

TEST_F(Movement, TheStickFollowsItsLargerAxisBeyondTheDeadZone) {
  GameData::SetInputType(InputType::Joystick);
  Play({"#####", "#...#", "#.P.#", "#...#", "#####"});
  // In the first pair y is larger and negative, so the player goes down to row 3; in the second x
  // is larger and leads left to column 1. Equal axes and a push of 0.1 leave the player in place.
  const std::pair<Vec2, NavigationCell> cases[]{{{0.4f, -0.6f}, {3, 2}},
                                                {{-0.7f, 0.6f}, {2, 1}},
                                                {{0.5f, 0.5f}, {2, 2}},
                                                {{0, 0.1f}, {2, 2}}};
  for (const auto& [stick, cell] : cases) {
    PutPlayer(2, 2);
    Frames(2);
    Use<Input>().SetStick(stick);
    Wait(0.5f);
    Use<Input>().SetStick(Vec2{0});
    EXPECT_EQ(Player().Position(), ExtUtils::NavigationGridToPos(cell));
  }
}

TEST_F(Movement, AFingerSlidesFromOneArrowToTheNext) {
  GameData::SetInputType(InputType::Arrows);
  Play({"####", "#P.#", "##.#", "####"});
  Use<World>().Populate([](SceneBuilder& scene) {
    GameObject& pad = scene.Add("pad");
    pad.Add<Canvas>();
    for (const auto& [name, x] : {std::pair{"right", 100}, {"down", 200}}) {
      GameObject& arrow = pad.AddChild(name);
      arrow.Add<Rect>(Anchor::kTopLeft, Vec2{x, 100}, Vec2{100});
      arrow.Add<GameButton>().ButtonName = name;
    }
  });
  using Phase = PointerEvent::Phase;
  // The finger goes down on the right arrow and moves onto the other without lifting, so the down
  // arrow has to react to a move alone. The path is (1, 1), (1, 2), (2, 2).
  for (const auto& [phase, x] :
       {std::pair{Phase::Down, 100}, {Phase::Move, 200}, {Phase::Up, 200}}) {
    Use<Input>().Push(PointerEvent{phase, {x, 100}});
    Wait(0.5f);
  }
  EXPECT_EQ(PlayerCell(), NavigationCell(2, 2));
  EXPECT_FALSE(Use<Input>().Held(Controls::kDown));
}

TEST_F(Movement, TheCameraStaysAheadOfAFastMountAndSettlesOnAStandingOne) {
  Play({std::string(30, '#'), "#P" + std::string(27, '.') + "#", std::string(30, '#')});
  Player().SetCurrentMountSpeed(8);
  Hold(Key::Right, 3);
  // A middle of 0.5 with a tolerance of 0.5 means the camera is between 0 and 1 ahead of the
  // player.
  EXPECT_NEAR(Camera::Main()->Position().x - Player().Position().x, 0.5f, 0.5f);
  Wait(3);
  EXPECT_LT(Distance2D(Camera::Main()->Position(), Player().Position()), 0.02f);
}

// Frames a second, and the control scheme.
class RandomPlay : public Movement, public testing::WithParamInterface<std::tuple<int, InputType>> {
 protected:
  // Replaces whatever was held before. Half the time a key is pressed, otherwise the stick or the
  // arrows of the current scheme; each arrow has a one in three chance, so opposite arrows or none
  // at all may be held. About one push in twelve also sets a bomb.
  void PushAtRandom() {
    Input& input = Use<Input>();
    Release();
    if (_random.Range(0, 2) == 0) {
      // Range leaves out its upper bound, so this picks among the Key values 0 to 3. The choice is
      // remembered for Release.
      SetKey(_key = static_cast<Key>(_random.Range(0, 4)), true);
    } else if (GameData::InputType() == InputType::Joystick) {
      input.SetStick({_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)});
    } else {
      for (const auto arrow : kArrows) input.SetButton(arrow, _random.Range(0, 3) == 0);
    }
    if (_random.Range(0, 12) == 0) Player().Get<ThrowBomb>()->SetupBomb();
  }

  void Release() {
    SetKey(_key, false);
    Use<Input>().SetStick(Vec2{0});
    for (const auto arrow : kArrows) Use<Input>().SetButton(arrow, false);
  }

  // Bombs do not count as solid here, because the player may rightly stand on one just set.
  static bool IsSolid(NavigationCell cell) {
    return !FindAllOnCell(Tags::LET, cell).empty() ||
           !FindAllOnCell(Tags::BLOCK_DESTRUCTABLE, cell).empty();
  }

  // Wherever random play has left it, holding a key towards an open cell must get it there.
  void ExpectAWayOut() {
    Release();
    // A bomb could close the chosen way, so those still lying about are set off first.
    for (const Ref<GameObject>& bomb : FindAllWithTag(Tags::BOMB)) {
      bomb->Get<BombExplosion>()->Explode(false);
    }
    Wait(0.1f);
    const NavigationCell from = PlayerCell();
    std::vector<std::pair<Key, NavigationCell>> ways{
        {Key::Up, {-1, 0}}, {Key::Down, {1, 0}}, {Key::Left, {0, -1}}, {Key::Right, {0, 1}}};
    std::erase_if(ways, [&](const auto& way) { return IsSolid(from + way.second); });
    // The remainder needs at least one way left. On the map used below each open cell has an open
    // neighbour.
    const auto [key, step] = ways.at(_random.Next() % ways.size());
    SetKey(_key = key, true);
    // Allows one second of frames and stops as soon as the cell is reached.
    for (int frame = 0; frame < fps && PlayerCell() != from + step; ++frame) Frames();
    EXPECT_EQ(PlayerCell(), from + step);
  }

  static constexpr std::array kArrows{Controls::kUp, Controls::kDown, Controls::kLeft,
                                      Controls::kRight};
  // Seeded with the frame rate, so a failing run can be repeated exactly.
  RandomGenerator _random{static_cast<std::uint64_t>(std::get<int>(GetParam()))};
  Key _key = Key::Up;
};

// EMBERHOOF_SOAK multiplies the length of the play.
TEST_P(RandomPlay, NeverEntersAWallOrGetsStuck) {
  fps = std::get<int>(GetParam());
  GameData::SetInputType(std::get<InputType>(GetParam()));
  const char* soak = std::getenv("EMBERHOOF_SOAK");
  // Without the variable there is one round. Text that is not a number reads as 0 and plays none.
  for (int round = soak ? std::atoi(soak) : 1; round > 0; --round) {
    Play({"#########", "#P..3...#", "#.1.1.1.#", "#...3..3#", "#.1..1..#", "#3...3.1#",
          "#########"});
    // Random bombs would otherwise kill the player and end the movement under test.
    Player().health->Immortal = true;
    for (const int speed : {0, 1, 2, 3, 4, 5, 6, 8, 12, 20, 40}) {
      Player().SetCurrentMountSpeed(speed);
      for (int push = 0; push < 25; ++push) {
        PushAtRandom();
        // Holds each push for less than a third of a second, for instance 1 to 9 frames at 30
        // frames a second.
        for (int frames = _random.Range(1, fps / 3); frames > 0; --frames) {
          Frames();
          // Looked at after each frame, since a fast mount could enter a wall and leave it again
          // between rarer checks.
          ASSERT_FALSE(IsSolid(PlayerCell())) << "speed " << speed;
        }
      }
      ExpectAWayOut();
    }
    Release();
  }
}

// Three frame rates and two schemes make six runs.
INSTANTIATE_TEST_SUITE_P(Movement, RandomPlay,
                         testing::Combine(testing::Values(30, 60, 144),
                                          testing::Values(InputType::Arrows, InputType::Joystick)));

}  // namespace
}  // namespace ember
