/*
 * Registers an object's penalty with the navigation grids, and lifts it while thorns are burnt.
 */
#include "level_play/navigation/nav_object.h"

#include "level_play/blocks/thorns.h"
#include "level_play/navigation/navigation.h"

namespace ember {

NavObject& NavObject::CreateTmp(const Vec3& position) {
  return CreateObject("tempNavObject", position).Add<NavObject>();
}

void NavObject::Update() {
  if (_init) return;
  const Ref<Navigation> navigation = Navigation::Instance();
  // Tried again on each Update until the shared grid is built.
  if (!navigation || !navigation->SharedEnv()) return;
  Environment2D::AddObstacle(*this);
  _init = true;
}

void DangerBlockNavObject::Start() {
  const Ref<dangerblock> thorns = Get<dangerblock>();
  if (!thorns) return;
  thorns->Killed.Subscribe(*this, [this] { penalty = 0; });
  // Captures the penalty as it is at Start, because Killed overwrites the member with 0.
  thorns->Grown.Subscribe(*this, [this, grown = penalty] { penalty = grown; });
}

}  // namespace ember
