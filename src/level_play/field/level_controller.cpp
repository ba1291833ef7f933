/*
 * Turns a map of cell keys and a style's table of templates into the objects of the field, once,
 * in `Start`. `Build` loads and checks both before it creates anything, then fills the cells,
 * dresses the created objects in the style's skin and sets the size. `_finished` comes last, so
 * `IsMapReady` does not report a field that is still being built. An exception on the way ends in
 * the log.
 */
#include "level_play/field/level_controller.h"

#include <array>

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/grid/grid.h"
#include "level_play/field/level_skins.h"
#include "level_play/field/rewards.h"
#include "level_play/player/player_spawn.h"
#include "level_play/roles.h"
#include "platform/animation/animator.h"

namespace ember {
namespace {

constexpr std::string_view kFloorlessKey = "0";
constexpr std::string_view kGroundKey = "2";
constexpr auto kFloorKeys =
    std::to_array<std::string_view>({"floor_1", "floor_2", "floor_3", "floor_4"});
constexpr float kCameraDepth = -10;
constexpr float kStartMarkerDepth = 0.015f;

// Serves the error messages, and so gives an empty name when the level or its source is absent.
std::string CurrentMapName() {
  if (GameData::Multiplayer())
    return GameData::CurrentMultiplayerLevel() ? GameData::MatchLevel().Name : "";
  const Ref<LevelInfo> level = GameData::CurrentLevel();
  return level && level->contentSource ? level->contentSource->resourceName : "";
}

LevelDictionary::Table LoadStyle() {
  const Ref<LevelDictionary> style =
      GameData::Multiplayer()
          ? ContentDictionary::Instance->FindStyleByName(GameData::MatchLevel().Style)
          : GameData::CurrentLevel()->content;
  // These texts complete the message in `Start`, after "cannot be built:".
  if (!style) throw std::runtime_error("its style is unknown");
  LevelDictionary::Table table = style->ToDictionary();
  const auto require = [&table](std::string_view key) {
    if (!table.contains(key)) throw std::runtime_error(fmt::format("its style lacks '{}'", key));
  };
  require(kGroundKey);
  // `MakeCell` skips unknown keys, but `PlaceFloor` uses its lookup unchecked, so each floor key
  // must be present.
  std::ranges::for_each(kFloorKeys, require);
  return table;
}

const LevelMap& LoadLevel() {
  const LevelMap& map = GameData::Multiplayer() ? GameData::MatchLevel().GetMap()
                                                : GameData::CurrentLevel()->contentSource->GetMap();
  // Also true for a map without rows, which keeps `map.front()` in `Build` valid. Single empty
  // rows pass this test.
  if (std::ranges::all_of(map, &LevelMap::value_type::empty))
    throw std::runtime_error("it is empty");
  CheckMapSize(map);
  return map;
}

}  // namespace

std::string CurrentStyleName() {
  return GameData::Multiplayer() ? GameData::MatchLevel().Style
                                 : GameData::CurrentLevel()->content->skinName;
}

void levelController::Start() {
  try {
    Build();
  } catch (const std::exception& failure) {
    Log::Error("The map '{}' cannot be built: {}", CurrentMapName(), failure.what());
  }
}

void levelController::Build() {
  levelObjects = LoadStyle();
  const LevelMap& map = LoadLevel();
  // Follows both loads, so a map or style refused there begins no attempt.
  if (const Ref<LevelReward> reward = LevelReward::Current()) reward->BeginAttempt();

  MakeField(map);
  // A match leaves by itself when the local player has no place to start from.
  if (_playerSpawns == 0 && !GameData::Multiplayer()) {
    Log::Error("The map '{}' has no start place: no rider can enter it", CurrentMapName());
  }
  const std::string style = CurrentStyleName();
  // Includes floors and start markers, but not the camera, which is not in `_createdObjs`.
  for (const Ref<GameObject>& object : _createdObjs) LevelSkin::Dress(*object, style);

  _rows = static_cast<int>(map.size());
  _columns = static_cast<int>(map.front().size());
  _finished = this;
}

void levelController::MakeField(const LevelMap& map) {
  for (size_t row = 0; row < map.size(); ++row) {
    for (size_t column = 0; column < map[row].size(); ++column) {
      const Vec2 cell{column, row};
      // Rows run downwards and shift in depth: with `spacing` 1 and `z` 0, row 2, column 3 lands
      // at x 3, y -2 and depth -2 * `ZShift`.
      MakeCell(map[row][column],
               {cell.x * spacing, -cell.y * spacing, z - cell.y * Consts::ZShift});
    }
  }
}

void levelController::MakeCell(const CellKey& key, const Vec3& position) {
  const auto entry = levelObjects.find(key);
  if (entry == levelObjects.end() || !entry->second) return;
  const Template& source = entry->second;

  if (source.Peek<InstantiatePlayers>()) {
    MakePlayerSpawn(source, position);
  } else {
    const Ref<IEnemySpawnPoint> enemies = source.Peek<IEnemySpawnPoint>();
    const bool wide = enemies && enemies->SpawnsWideEnemy();
    // Only the spawn point of a wide enemy is shifted; the floor stays on the cell's own position.
    InstObject(source, wide ? ExtUtils::SnapToGridShifted(position) : position);
  }
  // Cells without a template have already returned, so they get no floor either.
  if (key != kFloorlessKey) PlaceFloor(position);
}

void levelController::MakePlayerSpawn(const Template& source, const Vec3& position) {
  // Ids start at 1 and follow the map row by row. `camer_move` compares them with the local id in
  // a match, so a change of this order changes who starts where.
  InstObject(source, position).Get<InstantiatePlayers>()->SpawnID = ++_playerSpawns;
  InstObject(start_point, position + Vec3{0, 0, kStartMarkerDepth});
  if (_playerSpawns == 1) Instantiate(Camera, {Vec2{position}, kCameraDepth});
}

void levelController::PlaceFloor(const Vec3& position) {
  const Template& tile = levelObjects.find(ExtUtils::PickRandom(kFloorKeys))->second;
  _createdObjs.emplace_back(Instantiate(tile, position));
}

GameObject& levelController::InstObject(const Template& source, const Vec3& position) {
  const Ref<Instantiator> standIn = source.Peek<Instantiator>();
  return *_createdObjs.emplace_back(
      Instantiate(standIn ? standIn->InstantiateObject() : source, position));
}

int CountStartPlaces(const LevelMap& map, const LevelDictionary::Table& style) {
  int places = 0;
  for (const auto& row : map) {
    for (const CellKey& key : row) {
      const auto entry = style.find(key);
      // Adds 0 or 1 per cell. The test must stay in step with `MakeCell`, or the count will differ
      // from the spawn points made.
      places += entry != style.end() && entry->second && entry->second.Peek<InstantiatePlayers>();
    }
  }
  return places;
}

Template ChooseRandom::InstantiateObject() const { return ExtUtils::PickRandom(objs); }

void start_point_anim::Start() { Get<Animator>()->Play("start_point"); }

void end_point_anim::Start() { Get<Animator>()->Play("end_point"); }

}  // namespace ember
