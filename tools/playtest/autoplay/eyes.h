#pragma once

#include <deque>

#include "playtest/autoplay/field.h"
#include "playtest/autoplay/style.h"

namespace ember {
class CharacterControl;
class dangerblock;
}  // namespace ember

namespace ember::autoplay {

// Reads one level's field from the scene, and changes nothing there. It times enemies, fire and
// thorns by watching them, so it must look several times a second.
class Eyes {
 public:
  explicit Eyes(const Style& style = {});

  // Once a frame, while late: what it sees now, and the way of the key held.
  void Watch(const CharacterControl& player, Cell held);
  // Where it takes its rider to be now.
  Vec2 RiderPlace(const CharacterControl& player) const;
  Field Look(const CharacterControl& player);

 private:
  // When something was last seen to begin what it does.
  struct Sighting {
    Ref<GameObject> object;
    float began = -kNever;
    bool active = false;
  };

  // The field as seen at one moment, and the way of the key held from then.
  struct Glimpse {
    float at = 0;
    Field field;
    int hearts = 0;
    Cell held{0};
  };

  Field See(const CharacterControl& player);
  float SinceBegan(GameObject& object, bool active);
  Field SeeLate(const Field& now) const;
  Vec2 Reckon() const;
  void LearnFromBlows(Field& field, int hearts);
  void SeeGround(Field& field);
  void SeeBombs(Field& field);
  void SeeFoes(Field& field);
  void SeePrizes(Field& field) const;
  std::optional<Foe> SeeWalker(GameObject& object, Foe foe);
  std::optional<Foe> SeeStander(GameObject& object, Foe foe);

  float _lag;
  bool _readsPaths;
  std::deque<Glimpse> _glimpses;  // Oldest first, the first one no younger than the lag.
  // The kinds of walker, told apart by their reach, that have struck the rider.
  std::vector<std::pair<Foe::Kind, float>> _feltReaches;
  int _hearts = 0;
  Grid<Ground> _walls;
  std::vector<Ref<GameObject>> _gates;
  std::vector<Ref<dangerblock>> _thorns;
  std::vector<Prize> _landmarks;
  std::vector<Sighting> _sightings;
  bool _bulletsInFlight = false;  // They outlive their shooter.
};

}  // namespace ember::autoplay
