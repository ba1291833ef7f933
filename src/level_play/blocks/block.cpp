/*
 * Runs the blocks that can be destroyed. At the start a plain block may turn into TNT; when
 * destroyed, a bonus block draws a row of its table. In single play or with bots the bonus appears
 * at once, while in a match the device that did the damage sends the cell and row, and the block
 * merely hides. It can then be found by its cell until `SpawnBonus` has replaced it.
 */
#include "level_play/blocks/block.h"

#include "game_state/audio/temp_audio_source.h"
#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/bombs/fire.h"
#include "level_play/field/cells.h"
#include "level_play/field/effects.h"
#include "level_play/field/level_controller.h"
#include "level_play/field/level_skins.h"
#include "level_play/match_link.h"

namespace ember {
namespace {

constexpr float kTntFreeRadius = 6;  // Around the start, in world units.
constexpr int kWholeTable = 100;
constexpr size_t kSinglePlayRow = 1;

int TotalProbability(const std::vector<BonusData>& table) {
  int sum = 0;
  for (const BonusData& row : table) sum += row.Probability;
  return sum;
}

}  // namespace

int BonusRowAt(const std::vector<BonusData>& table, float draw) {
  int bound = 0;
  for (size_t row = 0; row < table.size(); ++row) {
    // Without this, a draw of exactly 0 would pick a leading row whose probability is 0.
    if (table[row].Probability <= 0) continue;
    bound += table[row].Probability;
    // The bounds add up row by row: with 50, 0 and 50, a draw of 0.4 gives row 0 and a draw of 0.7
    // gives row 2.
    if (draw <= static_cast<float>(bound) / kWholeTable) return static_cast<int>(row);
  }
  // Reached when the table is empty or its sum falls short of the draw, as with 30 and 30 and a
  // draw of 0.8. Row 0 need not exist, which `SpawnBonus` checks.
  return 0;
}

void NormaliseForMatch(std::vector<BonusData>& table) {
  // Row 1 is left out of matches and the others are scaled up to fill its share: 60, 20 and 20
  // become 75, 0 and 25. Rounding can leave the sum slightly off 100.
  if (table.size() > kSinglePlayRow) table[kSinglePlayRow].Probability = 0;
  const auto sum = static_cast<float>(TotalProbability(table));
  if (sum <= 0) return;
  for (BonusData& row : table) {
    row.Probability = RoundToInt(static_cast<float>(row.Probability) / sum * kWholeTable);
  }
}

Ref<box_destroy> box_destroy::FindBonusBlock(NavigationCell cell) {
  for (const Ref<GameObject>& object : FindAllOnCell(Tags::BLOCK_DESTRUCTABLE, cell)) {
    const Ref<box_destroy> block = object->Get<box_destroy>();
    if (block && block->bonus_block && !block->_spawned) return block;
  }
  return nullptr;
}

void box_destroy::Start() {
  ChangeToTNT(kTntFreeRadius);
  Get<Destructable>()->OnDestructed.Subscribe(*this, [this](int source) { OnDestructed(source); });
}

void box_destroy::ChangeToTNT(float disThreshold) {
  // The order of the tests fixes how many random numbers are used: a bonus block draws none, while
  // a plain one draws one even in a match, where it never becomes TNT.
  if (bonus_block || Random::Value() >= ProbabilityToSpawnTNT || GameData::Multiplayer()) return;
  const Ref<GameObject> start = FindWithTag(Tags::PLAYER_SPAWN);
  if (!start || Distance2D(Position(), start->Position()) <= disThreshold) return;
  LevelSkin::Dress(Instantiate(BlockTNTPref, Position()), CurrentStyleName());
  Destroy(Object());
}

void box_destroy::OnDestructed(int dmgSourceID) {
  if (!bonus_block) return;
  // Both draws every time, so that the random numbers run alike in single play and in matches.
  const int single = GetID();
  // Has to follow `GetID`, because it rescales `bonus` in place and the single-play draw needs the
  // table as it was.
  const int row = GetIDMultiplayer();
  const PlayMode mode = CurrentPlayMode();
  if (mode == PlayMode::Single) return SpawnBonus(single);
  if (mode == PlayMode::WithBots) return SpawnBonus(row);

  MatchLink& match = Use<MatchLink>();
  if (dmgSourceID == match.LocalId()) {
    match.SendBonusSpawn(ExtUtils::PosToNavigationGrid(Position()), row);
  } else {
    Log::Debug("I am not dmg source for this bonus block");
  }
  // Hidden, not destroyed: the object must stay on its cell so that `FindBonusBlock` can still
  // return it for the spawn.
  Hide();
}

void box_destroy::SpawnBonus(int id) {
  // Several devices announce the same block, and their messages can arrive in one frame.
  if (std::exchange(_spawned, true)) return;
  if (id >= 0 && id < std::ssize(bonus)) {
    Instantiate(bonus[static_cast<size_t>(id)].Template, Position());
  } else {
    Log::Warning("There is no bonus in row {} of the block's table", id);
  }
  Destroy(Object());
}

int box_destroy::GetID() const {
  if (TotalProbability(bonus) != kWholeTable) {
    Log::Warning("Check probabilities of bonuses! They are not normalized.");
  }
  return BonusRowAt(bonus, Random::Value());
}

int box_destroy::GetIDMultiplayer() {
  const float draw = Random::Value();
  NormaliseForMatch(bonus);
  return BonusRowAt(bonus, draw);
}

void box_destroy::Hide() {
  SetObjectVisible(Object(), false);
  Get<Collider>()->SetEnabled(false);
}

void BlockTNT::Explode(bool forced) {
  // Set before the fire spreads, so a blast that reaches this block again does not set it off
  // twice.
  if (std::exchange(_exploded, true)) return;
  TempAudioSource::Create(BombExplosionAudio);
  Get<CheckObstacles>()->SpreadFire(ExplosionPref, ExplosionSize, forced);
  ember::Destroy(Object());
  Instantiate(AfterExpleff, Position());
}

}  // namespace ember
