#pragma once

#include <string>
#include <vector>

#include "game_state/catalogue/levels.h"
#include "platform/core/core.h"

namespace ember {

// Builds the field from the map and style of the level or match at hand.
class levelController final : public Component {
 public:
  // False in a scene without a field, and for good if the map could not be built.
  static bool IsMapReady() { return static_cast<bool>(_finished); }

  // Of the map built last: `Width` counts its rows, `Height` the cells of its top row.
  static int Width() { return _rows; }
  static int Height() { return _columns; }

  Template Camera;
  Template start_point;  // The marker below each player spawn point.
  float z = 0;           // The depth of the top row.
  float spacing = 1;

 private:
  void Start() override;

  void Build();
  void MakeField(const LevelMap& map);
  void MakeCell(const CellKey& key, const Vec3& position);
  void MakePlayerSpawn(const Template& source, const Vec3& position);
  void PlaceFloor(const Vec3& position);
  GameObject& InstObject(const Template& source, const Vec3& position);

  static inline Ref<levelController> _finished;
  static inline PerBoot<int> _rows;
  static inline PerBoot<int> _columns;

  LevelDictionary::Table levelObjects;  // The style's templates, by cell key.
  std::vector<Ref<GameObject>> _createdObjs;
  int _playerSpawns = 0;
};

// The name of the style of the level or match at hand.
std::string CurrentStyleName();

// The cells of the map where that style puts a player spawn point.
int CountStartPlaces(const LevelMap& map, const LevelDictionary::Table& style);

// Stands in for another template: the field gets what this returns.
class Instantiator : public Component {
 public:
  virtual Template InstantiateObject() const = 0;
};

// A bag of templates to draw from.
class ChooseRandom final : public Component {
 public:
  Template InstantiateObject() const;

  std::vector<Template> objs;
};

// Marks where a player enters the level.
class start_point_anim final : public Component {
  void Start() override;
};

// Marks the exit.
class end_point_anim final : public Component {
  void Start() override;
};

}  // namespace ember
