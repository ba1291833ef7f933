#include "content/templates/captives.h"

#include "content/templates/enemy_parts.h"
#include "content/templates/field_parts.h"
#include "enemies_ai/captives/path_script.h"
#include "game_state/audio/disable_on_pause.h"
#include "game_state/tags.h"
#include "level_play/field/rewards.h"
#include "platform/animation/figure.h"

namespace ember {
namespace {

// The body and probes are small, because a path counted in world units strays from the middle of
// the cells: the captive may be a fifth of a cell off before a wall holds it up.
constexpr float kBodySize = 0.44f;
constexpr float kProbeStart = 0.24f;
constexpr float kProbeEnd = 0.28f;
constexpr float kProbeWidth = 0.46f;
constexpr float kZoneSize = 0.3f;
constexpr float kDeathTime = 1;

// To everything on the field, a cage is a block until it breaks.
CaptiveBars& BuildCage(GameObject& object) {
  AddFigure(object, "captives/cage");
  MakeSolid(object, Tags::BLOCK_DESTRUCTABLE);
  auto& switcher = object.Add<DamageSwitcher>();
  switcher.healthy = object.Find("healthy");
  switcher.damaged = object.Find("damaged");

  auto& bars = object.Add<CaptiveBars>();
  bars.Destroyed.Subscribe(object, [&object] {
    object.SetTag(Tags::UNTAGGED);
    object.Get<Collider>()->SetEnabled(false);
  });
  PlayOn(bars.Destroyed, object, Sound("effects/cage_break"));
  return bars;
}

void AddMover(GameObject& object, CaptiveBars& bars) {
  const auto addProbe = [&object](ViewDirection direction) -> auto& {
    return AddFeeler(object, direction, kProbeStart, kProbeEnd, kProbeWidth)
        .Add<CaptiveObstacleDetector>();
  };
  auto& probes = object.Add<ObstacleDetectorManager>();
  probes.top = addProbe(ViewDirection::Up);
  probes.down = addProbe(ViewDirection::Down);
  probes.right = addProbe(ViewDirection::Right);
  probes.left = addProbe(ViewDirection::Left);

  const Tuning tuning("enemies/captive");
  auto& mover = object.Add<MovementController>();
  mover.Bars = bars;
  mover.velocity = tuning.Float("speed");
  mover.endPointMinDistance = tuning.Float("stopsShortBy");
}

void BuildCaptive(GameObject& object, CaptiveBars& bars) {
  object.SetTag(Tags::CAPTIVE);
  object.Add<BoxCollider>(Vec2{kBodySize});
  GameObject& look = object.AddChild(FigureTemplate("captives/lamb"));
  AddThreeViews(object, look);

  auto& captive = object.Add<Captive>();
  captive.Bars = bars;
  captive.HelpEff = object.AddChild(FigureTemplate("captives/help"));
  // Left lying, it would go on drawing the enemies' attacks.
  captive.Died.Subscribe(object, [&object] { Destroy(object, kDeathTime); });
  PlayOn(captive.Died, object, Sound("effects/captive_death"));
  PlayOn(bars.Destroyed, object, Sound("effects/captive_help"));

  object.Add<CaptiveHealth>();
  object.Add<CaptiveAnimationManager>().animator = look.Get<Animator>();
  object.Add<AudioSource>(Sound("effects/captive_step"), true);
  object.Add<DisableAudioSourceOnPause>();
  AddMover(object, bars);
  object.Add<CaptiveFollowPath>();
  object.Add<CaptivePathLoader>();
}

}  // namespace

// Below one root, the captive's probes do not feel its own cage.
Template CagedCaptive() {
  return {"caged captive", [](GameObject& object) {
            CaptiveBars& bars = BuildCage(object.AddChild("cage"));
            BuildCaptive(object.AddChild("captive"), bars);
          }};
}

Template CaptiveRewardZone() {
  return {"reward zone", [](GameObject& object) {
            AddFigure(object, "captives/reward_zone");
            AddTrigger(object, kZoneSize);
            auto& reward = object.Add<CaptiveReward>();
            reward.coins = Tuning("enemies/captive").Int("coins");
            reward.TeleportEff = EffectTemplate("teleport", 0, Sound("effects/captive_saved"));
          }};
}

}  // namespace ember
