/*
 * Small displays for mounts: hearts, a league icon, an upgrade arrow that polls twice a second,
 * and hints that hide themselves.
 */
#include "screens/mounts/mount_widgets.h"

#include "game_state/ext_utils.h"
#include "game_state/game_data.h"

namespace ember {

void HealthCardUI::SetHealth(int health) {
  int index = 0;
  // With health 2 and three hearts, two are healthy and the last is broken. Zero or less breaks
  // them all.
  for (const Ref<Image>& heart : Hearts) heart->sprite = index++ < health ? Healthy : Broken;
}

void LeagueController::Start() {
  const int league = GetLeague(GameData::MountID());
  const bool hasIcon = league >= 1 && league <= std::ssize(LeaguesIcons);
  // Leagues count from 1 but icons from 0.
  CurrentIcon->sprite = hasIcon ? LeaguesIcons[static_cast<size_t>(league - 1)] : Sprite{};
}

Routine MountUpdateIndicatorController::Watch() {
  constexpr Seconds kPeriod{0.5f};
  while (true) {
    if (const auto mount = GameData::Mount()) Arrow->SetActive(mount->CanUpgrade());
    co_await kPeriod;
  }
}

void StatsInfoShow::Show(Ref<GameObject> hint) {
  // A request made while a hint is up is dropped, so the running timer belongs to the hint on
  // show.
  if (_shown) return;
  _shown = hint;
  hint->SetActive(true);
  StartRoutine(CallAfter(Seconds{_interval}, [this] { Hide(); }));
}

void StatsInfoShow::Hide() { ExtUtils::Disable(std::exchange(_shown, nullptr)); }

}  // namespace ember
