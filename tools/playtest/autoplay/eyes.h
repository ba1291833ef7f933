#pragma once

#include "playtest/autoplay/field.h"

namespace ember {
class CharacterControl;
class dangerblock;
}  // namespace ember

namespace ember::autoplay {

// Reads one level's field from the scene, and changes nothing there. It times enemies, fire and
// thorns by watching them, so it must look several times a second.
class Eyes {
 public:
  Eyes();

  Field Look(const CharacterControl& player);

 private:
  // When something was last seen to begin what it does.
  struct Sighting {
    Ref<GameObject> object;
    float began = -kNever;
    bool active = false;
  };

  float SinceBegan(GameObject& object, bool active);
  void SeeGround(Field& field);
  void SeeBombs(Field& field);
  void SeeFoes(Field& field);
  void SeePrizes(Field& field) const;
  std::optional<Foe> SeeWalker(GameObject& object, Foe foe);
  std::optional<Foe> SeeStander(GameObject& object, Foe foe);

  Grid<Ground> _walls;
  std::vector<Ref<GameObject>> _gates;
  std::vector<Ref<dangerblock>> _thorns;
  std::vector<Prize> _landmarks;
  std::vector<Sighting> _sightings;
  bool _bulletsInFlight = false;  // They outlive their shooter.
};

}  // namespace ember::autoplay
