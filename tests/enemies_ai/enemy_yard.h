#pragma once

#include "content/templates/enemies.h"
#include "enemies_ai/enemies/enemy_movement.h"
#include "game_state/tags.h"
#include "level_play/player/player_health.h"
#include "level_play/roles.h"
#include "support/game_test.h"

namespace ember {

// Counts the hits that it takes.
class HitCounter final : public Damageable {
 public:
  void Damage(int /*damage*/, int /*dmgSourceID*/) override { ++hits; }

  int hits = 0;
};

// The real enemies among bare walls and blocks, with a dummy for a player that the test moves.
class EnemyYard : public GameTest {
 protected:
  using Plan = std::vector<std::string_view>;

  static Vec3 At(int row, int column) { return ExtUtils::NavigationGridToPos({row, column}); }
  static NavigationCell CellOf(const GameObject& object) {
    return ExtUtils::PosToNavigationGrid(object.Position());
  }

  // '#' is a wall, 'b' a block and 'P' the player.
  void Lay(const Plan& plan) {
    for (int row = 0; row < std::ssize(plan); ++row) {
      for (int column = 0; const char key : plan[static_cast<size_t>(row)]) {
        const Vec3 at = At(row, column++);
        if (key == '#') Thing(Tags::LET, at);
        if (key == 'b') Thing(Tags::BLOCK_DESTRUCTABLE, at).Add<Destructable>();
        if (key == 'P') AddPlayer(at);
      }
    }
  }

  static GameObject& Thing(std::string_view tag, const Vec3& at, float size = Consts::Step) {
    GameObject& object = CreateObject(std::string(tag), at);
    object.SetTag(tag);
    object.Add<BoxCollider>(Vec2{size});
    return object;
  }

  // Where its spawn point would put it.
  static GameObject& Put(std::string_view kind, int row, int column, int tier = 1) {
    const Vec3 at = At(row, column);
    const bool wide = EnemySpawnPoint(kind).Peek<IEnemySpawnPoint>()->SpawnsWideEnemy();
    return Instantiate(EnemyTemplate(kind, tier), wide ? ExtUtils::SnapToGridShifted(at) : at);
  }

  static void Hit(const GameObject& object) { object.Get<Damageable>()->Damage(1, -1); }
  int Hits() const { return player->Get<HitCounter>()->hits; }

  bool WaitUntil(float seconds, const std::function<bool()>& done) {
    for (const float end = Time::Now() + seconds; !done() && Time::Now() < end;) Frames();
    return done();
  }

  Ref<GameObject> player;

 private:
  void AddPlayer(const Vec3& at) {
    const auto build = [](GameObject& object) {
      object.SetTag(Tags::CHARACTER);
      object.Add<CircleCollider>(0.25f);
      object.Add<HitCounter>();
      object.Add<PlayerHealth>().SetEnabled(false);  // What the golem knows a player by.
    };
    player = Instantiate({"player", build}, at);
  }
};

}  // namespace ember
