/*
 * Keeps the HUD's numbers in step with the local character, opens the result screens, and pulses
 * the icon of a stat that has changed. The panel shows the mount's stats until a character exists,
 * then polls that character each frame. The pulses run in a separate routine, which compares the
 * character's inventory with remembered values.
 */
#include "screens/hud/counter_panel.h"

#include "game_state/catalogue/mounts.h"
#include "game_state/game_data.h"
#include "level_play/match_link.h"
#include "level_play/player/character_control.h"
#include "level_play/player/movement.h"
#include "screens/campaign/victory_death_screen.h"

namespace ember {
namespace {

constexpr std::string_view kDefeatWait = "defeat wait";
constexpr float kRidingAlpha = 0.75f;
constexpr float kPulseTime = 0.3f;

}  // namespace

Ref<CharacterControl> LocalPlayer() {
  const Ref<GameObject> character = LocalCharacter();
  return character ? character->Get<CharacterControl>() : nullptr;
}

Ref<CharacterControl> LivingPlayer() {
  const Ref<CharacterControl> player = LocalPlayer();
  return player && !player->IsDead() ? player : nullptr;
}

void panels::Start() {
  if (const Ref<MountCardContent> mount = GameData::Mount())
    ShowStats(mount->info->speed, mount->info->bombs, mount->info->bombPower);
}

void panels::Update() {
  if (char_scripts) {
    ShowStats(char_scripts->CurrentMountSpeed(), char_scripts->TotalBombs(),
              char_scripts->TotalBombSize());
    SetTransparent(char_scripts->CharMovement->Velocity > 0 ? kRidingAlpha : 1);
  }
  // Only now: a character that has just spawned gets its stats when it starts.
  char_scripts = LocalPlayer();
  // The routine's name keeps it single: the defeat stays due for the whole wait, and without the
  // check each frame would start another.
  if (IsDefeatDue() && !IsRoutineRunning(kDefeatWait)) StartRoutine(AwaitDefeat(), kDefeatWait);
}

void panels::ShowStats(int speed, int bombs, int fire) {
  char_speed->SetNumber(speed);
  char_num_bomb->SetNumber(bombs);
  char_size_boom->SetNumber(fire);
}

bool panels::IsDefeatDue() const {
  return !GameData::Multiplayer() && char_scripts && char_scripts->IsDead() && victoryDeathScreen &&
         !victoryDeathScreen->Object().ActiveSelf();
}

Routine panels::AwaitDefeat() {
  co_await Seconds{interval};
  // Asked again because the result screen may have opened, or the character changed, during the
  // wait.
  if (IsDefeatDue()) victoryDeathScreen->Show(VictoryDeathState::Death);
}

void panels::ShowVictory() {
  if (victoryDeathScreen) victoryDeathScreen->Show(VictoryDeathState::Victory);
}

void panels::restart() { GameData::SetPause(false); }

void panels::SetTransparent(float alpha) {
  for (const Ref<Image>& image : ControlsImages) image->color = Color{}.WithAlpha(alpha);
}

void StatsAnimController::InitOlds() {
  _watched = {{Speed, &SimpleInventory::CurrentMountSpeed, _stats->CurrentMountSpeed},
              {ExplosionSize, &SimpleInventory::TotalBombSize, _stats->TotalBombSize},
              {BombsCount, &SimpleInventory::TotalBombs, _stats->TotalBombs}};
}

Routine StatsAnimController::Watch() {
  while (!_stats) {
    const Ref<CharacterControl> player = LocalPlayer();
    // The character gets a frame to start before its inventory is taken; the search repeats while
    // there is none.
    co_await NextFrame{};
    if (player) _stats = player->Inventory();
  }
  InitOlds();
  while (_stats) {
    const auto changed = std::ranges::find_if(
        _watched, [this](const Watched& watched) { return *_stats.*watched.stat != watched.old; });
    if (changed != _watched.end()) {
      // Stored before the pulse, so a further change during it is noticed afterwards. Other stats
      // that change meanwhile still differ from their old values and get their turn.
      changed->old = *_stats.*changed->stat;
      co_await Pulse(changed->icon);
    }
    co_await NextFrame{};
  }
}

Routine StatsAnimController::Pulse(Ref<GameObject> icon) {
  const float initScale = icon->LocalScale().x;
  const float halfTime = kPulseTime / 2;
  for (float time = kPulseTime; time >= 0; time -= Time::Delta()) {
    // It grows for the first half, and shrinks back for the second.
    const float grown = halfTime - std::abs(time - halfTime);
    // Halfway, at 0.15 s, grown is 0.15 and the scale is 1 + 1.5 * 0.15 / 0.3 = 1.75 times the
    // initial one.
    const float currScale = initScale * (1 + _maxScaleMult * grown / kPulseTime);
    icon->SetLocalScale(currScale);
    co_await NextFrame{};
  }
  // The last step seldom lands on time zero, so the exact size is put back; otherwise the icon
  // would end each pulse a little larger.
  icon->SetLocalScale(initScale);
}

}  // namespace ember
