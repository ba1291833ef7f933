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

  Field Look(const CharacterControl& player);

 private:
  // When something was last seen to begin what it does.
  struct Sighting {
    Ref<GameObject> object;
    float began = -kNever;
    bool active = false;
  };

  // What moves on its own, as seen at one moment.
  struct Glimpse {
    float at = 0;
    std::vector<Foe> foes;
    std::vector<Bullet> bullets;
    Grid<float> thornsIn;
  };

  float SinceBegan(GameObject& object, bool active);
  void SeeLate(Field& field);
  void LearnFromBlows(Field& field, int hearts);
  void SeeGround(Field& field);
  void SeeBombs(Field& field);
  void SeeFoes(Field& field);
  void SeePrizes(Field& field) const;
  std::optional<Foe> SeeWalker(GameObject& object, Foe foe);
  std::optional<Foe> SeeStander(GameObject& object, Foe foe);

  float _lag;
  bool _readsPaths;
  std::deque<Glimpse> _glimpses;  // Oldest first, the last one no older than the lag.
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
