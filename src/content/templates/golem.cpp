#include "content/templates/golem.h"

#include "enemies_ai/boss/golem.h"
#include "game_state/audio/disable_on_pause.h"
#include "level_play/damage/damage_looks.h"
#include "platform/animation/figure.h"

namespace ember {
namespace {

constexpr Vec2 kCells{2, 1};
// It takes in whoever stands on a neighbouring cell, but not the cells beyond.
constexpr Vec2 kReach{2.7f, 1.7f};
// Within this the player is sure to be in reach, so the golem never waits for them in vain.
constexpr float kCloseRange = 1;
constexpr float kMarkCells = 2;  // The size at which the mark of its reach is drawn.
constexpr float kMarkMargin = 0.4f;
constexpr float kCrumblingTime = 4;
constexpr float kChipsTime = 1;

// "enemies/golem#arm" and any swaps of colour become "enemies/golem#arm_broken" and the same swaps.
Sprite Broken(const Sprite& whole) {
  std::string name = whole.Name();
  return Sprite(name.insert(std::min(name.find('|'), name.size()), "_broken"));
}

// One part of the body, made of those limbs in all three views.
Damageable& AddBodyPart(GameObject& look, std::initializer_list<std::string_view> limbs) {
  auto& part = look.AddChild("body part").Add<DamageableList>();
  for (const std::string_view view : {"front", "back", "side"}) {
    for (const std::string_view limb : limbs) {
      GameObject& stone = *look.Find(fmt::format("{}/{}/stone", view, limb));
      auto& sprite = stone.Add<DamagableSprite>();
      sprite.bodyPart = stone.Get<SpriteRenderer>();
      sprite.healthySprite = sprite.bodyPart->sprite;
      sprite.damagedSprite = Broken(sprite.healthySprite);
      part.damageables.emplace_back(sprite);
    }
  }
  return part;
}

void SetUpHealth(BigEnemyHealthController& health, GameObject& look) {
  health.heads = AddBodyPart(look, {"head"});
  health.leftArms = AddBodyPart(look, {"armL"});
  health.legs = AddBodyPart(look, {"legL", "legR"});
  health.rightArms = AddBodyPart(look, {"armR"});
  health.GotDmgEff = Sound("effects/golem_hurt");
  health.DeadEff = Sound("effects/golem_death");
  health.Hurt.Subscribe(look, [&look] {
    Destroy(Instantiate(FigureTemplate("enemies/golem_chips"), look.Position()), kChipsTime);
  });
}

AttackTrigger& AddReach(GameObject& object, const GameObject& look) {
  GameObject& reach = object.AddChild("reach");
  reach.Add<BoxCollider>(kReach);
  auto& trigger = reach.Add<AttackTrigger>();
  trigger.closeDetector = reach.Add<VisitorDetector>();
  trigger.attackDestructable = true;
  look.Find("reach")->SetLocalScale((kReach + kMarkMargin) / (kMarkCells * Consts::Step));
  return trigger;
}

}  // namespace

void BuildGolem(GameObject& object, const EnemyBreed& breed) {
  auto& golem = object.Add<biggolem>();
  auto& health = object.Add<BigEnemyHealthController>();
  object.Add<BigEnemyAttack>().CARangeUnder = kCloseRange;
  AddEnemyBody(object, kCells);
  GiveRandomLegs(SetUpMover(object.Add<BigGolemMovementControl>(), breed, kCells), breed);
  object.Add<AudioSource>(Sound("effects/golem_step"), true);
  object.Add<DisableAudioSourceOnPause>();

  GameObject& look = AddEnemyLook(object, breed.Figure());
  AddThreeViews(object, look);
  SetUpHealth(health, look);

  golem.golemAnimation = look.Add<anim_golem>();
  golem.golemAnimation->interval = kCrumblingTime;
  golem.attackTrigger = AddReach(object, look);
  golem.dist = kCloseRange;
  golem.HuntPlayerDistance = breed.Int("huntDistance");
  golem.attackCooldown = breed.Float("rest");
  golem.AttackAnimLength = look.Get<Animator>()->ClipLength("attack");
  golem.AttackEff = FigureTemplate("enemies/smash");
  golem.AttackAudio = Sound("effects/golem_smash");
}

}  // namespace ember
