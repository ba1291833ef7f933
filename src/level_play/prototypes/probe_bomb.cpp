/*
 * Runs a bomb from its fuse to its fire. Probes note what they touch; when the fuse ends or fire
 * touches the bomb, `GoOff` has `fire_inst` read those notes and lay the pieces, then removes the
 * bomb. A separate kind of fire spreads by itself at its start.
 */
#include "level_play/prototypes/probe_bomb.h"

#include "game_state/ext_utils.h"
#include "level_play/player/character_control.h"

namespace ember {

Ref<GameObject> InstantiateIfAny(const Template& source, const Vec3& position) {
  if (!source) return nullptr;
  return Instantiate(source, position);
}

// The flags are raised on contact and not lowered when the object leaves.
void point_bomb::OnTriggerEnter(Collider& other) {
  const GameObject& object = other.Object();
  if (object.HasTag(Tags::LET) || object.HasTag(Tags::LET_PRESSED) ||
      object.HasTag(Tags::DANGER_BLOCK)) {
    stop = true;
  }
  if (object.HasTag(Tags::BLOCK_DESTRUCTABLE)) block_destractable = true;
}

void Bomb::fire_inst() {
  character = FindWithTag(Tags::CHARACTER);
  Player = character ? character->Get<CharacterControl>() : nullptr;
  InstantiateIfAny(fire_8, Position() - Vec3{0, 0, kCentreNearer});
  // Direction k has its near probe at k and its far one at k + 4, and the pieces are numbered
  // alike: for k = 1 these are 1 and 5.
  for (int k = 0; k < 4; ++k) {
    const Ref<point_bomb> near = Probe(k);
    const Ref<point_bomb> far = Probe(k + 4);
    // Fire stops at a wall: it never jumps it to reach the cell beyond.
    if (!near || near->stop) continue;
    const auto at = [](const point_bomb& probe) {
      const Vec3 place = probe.Position();
      return Vec3{place.x, place.y, ExtUtils::GetObjectZ(place.y)};
    };
    // A destructible block one cell away ends the fire there, so it gets the end piece and the far
    // cell gets none. With a free near cell and a wall beyond, only the inner piece is laid.
    InstantiateIfAny(Piece(near->block_destractable ? k + 4 : k), at(*near));
    if (far && !far->stop && !near->block_destractable) InstantiateIfAny(Piece(k + 4), at(*far));
  }
  // Gives back the bomb that was spent; `GoOff` sees to it that this happens once.
  if (Player) Player->SetCurrentBombs(Player->CurrentBombs() + 1);
}

void Bomb::Update() {
  if (boom) GoOff();
}

void Bomb::OnTriggerEnter(Collider& other) {
  if (other.Object().HasTag(Tags::FIRE)) boom = true;
}

Routine Bomb::Fuse() {
  co_await Seconds{kFuse};
  GoOff();
}

void Bomb::GoOff() {
  // Both the fuse and `Update` can lead here. The first call sets the flag, and a second one
  // returns before it could lay more fire.
  if (std::exchange(_goneOff, true)) return;
  fire_inst();
  Destroy(Object());
}

Ref<point_bomb> Bomb::Probe(int index) const {
  const std::array probes{bomb_0, bomb_1, bomb_2, bomb_3, bomb_4, bomb_5, bomb_6, bomb_7};
  return probes.at(static_cast<size_t>(index));
}

const Template& Bomb::Piece(int index) const {
  // Pointers, so that the returned reference is to the member itself and not to a copy that dies
  // with this array.
  const std::array pieces{&fire_0, &fire_1, &fire_2, &fire_3, &fire_4,
                          &fire_5, &fire_6, &fire_7, &fire_8};
  return *pieces.at(static_cast<size_t>(index));
}

// Each neighbour is placed 0.97 from the centre, and a direction without a template is skipped.
void fire::Start() {
  const Vec3 place = Position();
  InstantiateIfAny(fire_1, {place.x + kSpacing, place.y, 0});
  InstantiateIfAny(fire_2, {place.x - kSpacing, place.y, 0});
  InstantiateIfAny(fire_4, {place.x, place.y + kSpacing, 0});
  InstantiateIfAny(fire_3, {place.x, place.y - kSpacing, 0});
  Destroy(Object(), kLife);
}

}  // namespace ember
