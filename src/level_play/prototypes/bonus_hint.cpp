/*
 * Looks under the pointer in each frame and shows the hint of the first bonus found there.
 * `_showing` links `Update` to the routine: while it is set, no search is made.
 */
#include "level_play/prototypes/bonus_hint.h"

#include "level_play/prototypes/probe_bomb.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace ember {
namespace {

// What the pointer picks: as good as a point.
constexpr Vec2 kPickSize{0.01f, 0.01f};

}  // namespace

void BonusShowInfo::Update() {
  if (!Camera::Main() || _showing) return;
  const Vec2 point = Camera::ScreenToWorld(Use<Input>().PointerPosition());
  for (const Ref<Collider>& collider : Physics::OverlapBox(point, kPickSize)) {
    if (const Ref<BonusInfo> info = collider->Get<BonusInfo>()) {
      StartRoutine(ShowInfo(info));
      return;
    }
  }
}

Routine BonusShowInfo::ShowInfo(Ref<BonusInfo> comp) {
  // Raised before the wait, so that later frames start no second hint. A bonus without a hint
  // template holds it for the whole interval too.
  _showing = true;
  if (const Ref<GameObject> hint = InstantiateIfAny(comp->InfoOnj, comp->Position())) {
    Destroy(hint, _interval);
  }
  co_await Seconds{_interval};
  _showing = false;
}

}  // namespace ember
