/*
 * Finds a bomb's reach by growing a box in one direction, then lays fire pieces along it.
 * `inst_boom` takes the fire length from the player. Each `boxColl_bomb` copies it, grows frame by
 * frame until the length or a hit sets `yes`, and places its fire after `interval` seconds.
 * Growth, blocks and fire all measure the reach with `Along()`, the signed offset on the box's own
 * axis.
 */
#include "enemies_ai/prototypes/growing_bomb.h"

#include <cmath>

#include "enemies_ai/captives/captive_bars.h"
#include "game_state/audio/temp_audio_source.h"
#include "game_state/tags.h"
#include "level_play/player/character_control.h"
#include "level_play/prototypes/probe_bomb.h"

namespace ember {
namespace {

// How far short of the fire length a block may still draw the box on, by direction.
constexpr float kBlockLimits[]{0.8f, -0.7f, 0.8f, -0.8f};
constexpr float kCentreDamageDelay = 2;

}  // namespace

void inst_boom::Start() {
  if (audio) audio->Play();
}

void inst_boom::size_bomb_boom() {
  // The search repeats each frame until the player is found. After that the length is kept, so a
  // later change of the player's does not reach this bomb.
  if (char_script) return;
  character = FindWithTag(Tags::CHARACTER);
  char_script = character ? character->Get<CharacterControl>() : nullptr;
  if (char_script) size_boom = char_script->TotalBombSize();
}

void boxColl_bomb::Update() {
  if (boom_scripts && boom_scripts->inst_fire && !flag_boom) {
    inst_fire();
    flag_boom = true;
  }
  // Copied before `Grow()` runs: with `size_bomb` at 0 the limit is 0 too, and the first step
  // would end the growth.
  if (!f && boom_scripts && boom_scripts->size_boom != 0) {
    size_bomb = boom_scripts->size_boom;
    f = true;
  }
  if (!yes) Grow();
  if (!g && !go) {
    StartRoutine(Fire());
    go = true;
  }
}

void boxColl_bomb::Grow() {
  size_x += i_x;
  offset_x += j_x;
  size_y += i_y;
  offset_y += j_y;
  if (bc) {
    bc->SetSize({size_x, size_y});
    bc->SetOffset({offset_x, offset_y});
  }
  if (std::abs(Along()) >= kReachOfSize * static_cast<float>(size_bomb)) yes = true;
}

float boxColl_bomb::Along() const { return dir == kUp || dir == kDown ? offset_y : offset_x; }

Routine boxColl_bomb::Fire() {
  co_await Seconds{interval};
  inst_fire();
  fireCreated = true;
  if (makeSound) TempAudioSource::Create(boomSound);
}

void boxColl_bomb::OnTriggerEnter(Collider& other) {
  GameObject& object = other.Object();
  const Ref<Damageable> damageable = object.Get<Damageable>();
  if (damageable && object.Get<CaptiveBars>()) {
    damageable->StartRoutine(damageable->DamageDelayed(1, kCentreDamageDelay));
  }
  if (object.HasTag(Tags::LET)) yes = true;
  if (object.HasTag(Tags::BLOCK_DESTRUCTABLE) && !yes) {
    // To the right with a length of 3 the limit is 2.4: an offset of 1.5 is drawn on to 2.4, while
    // one of 2.5 stays.
    const float limit = kBlockLimits[dir] * static_cast<float>(size_bomb);
    const float offset = Along();
    const bool positive = dir == kUp || dir == kRight;
    if (positive ? offset < limit : offset > limit) {
      (dir == kUp || dir == kDown ? offset_y : offset_x) += positive ? kBlockStep : -kBlockStep;
    }
    yes = true;
  }
}

void boxColl_bomb::inst_fire() {
  const Vec2 directions[]{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  const Vec2 way = directions[dir];
  const Vec3 centre = Position();
  const float offset = std::abs(Along());
  const float distance = dir == kUp ? offset_y - 0.4f : offset;
  // Only the right-hand box lays the centre, gives the player a bomb back and destroys `bomb`, so
  // the other directions do not repeat it.
  if (dir == kRight) {
    InstantiateIfAny(centr_fire, centre - Vec3{kFirstPiece, 0, 0});
    if (boom_scripts && boom_scripts->char_script) {
      const Ref<CharacterControl> player = boom_scripts->char_script;
      player->SetCurrentBombs(player->CurrentBombs() + 1);
    }
    Destroy(bomb);
  }
  if (offset > kShortest) {
    // Counted in whole pieces: a sum of spacings could round into one piece more or less.
    const int pieces = static_cast<int>(std::ceil(distance / kPieceSpacing));
    // A reach of 2.7 to the right gives ceil(2.7 / 0.97) = 3 pieces, at 0.485, 1.455 and 2.425.
    // The third is the end piece, as 1.94 + 0.9 exceeds 2.7.
    for (int piece = 0; piece < pieces; ++piece) {
      const float along = static_cast<float>(piece) * kPieceSpacing;
      const bool last = along + kReachOfSize > offset;
      InstantiateIfAny(last ? fire2 : fire1, centre + Vec3{way * (kFirstPiece + along), 0});
    }
  }
  g = true;
}

}  // namespace ember
