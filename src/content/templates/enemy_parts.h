#pragma once

#include "content/tuning.h"
#include "enemies_ai/enemies/enemy_movement.h"
#include "enemies_ai/enemies/sight.h"
#include "platform/audio/sound.h"

namespace ember {

// One kind of enemy in one style: where its figures and numbers are found.
class EnemyBreed {
 public:
  EnemyBreed(std::string name, int tier) : _name(std::move(name)), _tier(tier) {}

  std::string Figure() const { return Figure(_name); }
  std::string Figure(std::string_view name) const;
  // The tuning file gives a number either once or as a list by tier.
  float Float(std::string_view key) const;
  int Int(std::string_view key) const { return RoundToInt(Float(key)); }

 private:
  std::string _name;
  int _tier;
};

// An object that only shows a figure.
Template FigureTemplate(std::string figure);

// Tags the object as an enemy and gives it a body that is `cells` large, less some elbow room.
void AddEnemyBody(GameObject& object, Vec2 cells = Vec2{1});

// The figure, which is returned, inside a part that flinches when the object's `Damageable` is
// hurt.
GameObject& AddEnemyLook(GameObject& object, std::string_view figure);

// The body, look, health and cries that the ordinary enemies share. Returns the look.
GameObject& AddEnemyBasics(GameObject& object, const EnemyBreed& breed);

// Lets the object face by the three views of `look`; a figure without one of them throws.
void AddThreeViews(GameObject& object, const GameObject& look);

// A child with a trigger that is `width` across and covers `from` to `to` along `direction`.
GameObject& AddFeeler(GameObject& object, ViewDirection direction, float from, float to,
                      float width);

// Gives a mover its speed, and probes that fit the body of `AddEnemyBody`. Returns the mover.
EnemyMovementControl& SetUpMover(EnemyMovementControl& mover, const EnemyBreed& breed,
                                 Vec2 cells = Vec2{1});
// For a mover that walks random legs: how long they may be.
void GiveRandomLegs(EnemyMovementControl& mover, const EnemyBreed& breed);

Sight AddSight(GameObject& object);

// Plays a sound whenever a signal of one of the object's components is raised.
void PlayOn(Signal<>& signal, const GameObject& object, Sound sound);

}  // namespace ember
