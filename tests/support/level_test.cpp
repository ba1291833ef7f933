/*
 * Builds a bare playing field from rows of text and puts the real game on it, alone or in a match
 * with a `FakeMatch`. Both ways set up the player and the level in `GameData` first and enter the
 * field last, since the scene is built from what is current then. The other helpers place, find
 * and steer things by cell.
 */
#include "support/level_test.h"

#include <sstream>

#include "content/scenes/field.h"
#include "content/templates/bombs.h"
#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"

namespace ember {
namespace {

constexpr std::string_view kFieldScene = "bare field";
constexpr float kCellsHigh = 9;
constexpr float kSpawnTime = 1;

void BuildBareField(SceneBuilder& scene) {
  AddField(scene, kCellsHigh);
  GameObject& canvas = scene.Add("controls");
  canvas.Add<Canvas>();
  GameObject& bomb = canvas.AddChild("bomb");
  bomb.SetTag(Tags::BUTTON_BOMB);
  bomb.Add<Rect>(Anchor::kBottomRight, Vec2{-100}, Vec2{100});
  bomb.Add<Button>().shortcut = Controls::kBomb;
}

}  // namespace

LevelMap LevelTest::MapOf(const Rows& rows) {
  LevelMap map;
  for (const std::string& row : rows) {
    std::vector<CellKey>& keys = map.emplace_back();
    // "#P.#" gives four keys of one letter each; a blank anywhere makes the row a list of words,
    // which allows longer keys.
    if (row.find(' ') == std::string::npos) {
      for (const char letter : row) keys.emplace_back(1, letter);
    } else {
      std::istringstream words(row);
      for (CellKey key; words >> key;) keys.push_back(key);
    }
    // Only a key that is "#" or "." as a whole is replaced; a longer one that contains the sign
    // stays as it is.
    std::ranges::replace(keys, CellKey("#"), CellKey("0"));
    std::ranges::replace(keys, CellKey("."), CellKey("2"));
  }
  return map;
}

void LevelTest::Play(const Rows& rows, int mountId, std::string_view style) {
  BecomeKnownPlayer(mountId);
  LevelInfo& level = *Catalogue().levels.front();
  level.content = Catalogue().FindStyleByName(style);
  level.contentSource = level.Object().Add<LevelContent>();
  level.contentSource->resourceName = "test map";
  level.contentSource->text = LevelContentData{.map = MapOf(rows)}.ToText();
  GameData::SetCurrentLevel(level);
  EnterField();
}

FakeMatch& LevelTest::PlayMatch(const Rows& rows, PlayMode mode, int players, int localId,
                                int mountId) {
  BecomeKnownPlayer(mountId);
  // The link has to be in place before the field is entered. The cast gets back the type that was
  // just handed over.
  auto& match = static_cast<FakeMatch&>(engine->Provide<MatchLink>(std::make_unique<FakeMatch>()));
  match.localId = localId;
  match.withBots = mode == PlayMode::WithBots;
  // Ids run from 1 to `players`, so `localId` needs to be in that range to have a card.
  for (int id = 1; id <= players; ++id) match.cards[id] = {.ID = id, .CurrentMountID = mountId};
  GameData::SetMultiplayer(true);
  GameData::SetCurrentMultiplayerLevel(
      MultiplayerLevelInfo{.Name = "test map", .Content = LevelContentData{.map = MapOf(rows)}});
  EnterField();
  return match;
}

void LevelTest::EnterField() {
  Use<World>().RegisterScene(kFieldScene, BuildBareField);
  Enter(kFieldScene);
  Wait(kSpawnTime);
}

NavigationCell LevelTest::CellOf(const Vec3& position) {
  return ExtUtils::PosToNavigationGrid(position);
}

LevelTest::Cells LevelTest::CellsOf(std::string_view tag) {
  Cells cells;
  for (const Ref<GameObject>& object : FindAllWithTag(tag)) {
    // Objects parked at `FarFarAway` still exist but are not on the map.
    if (object->Position() != Consts::FarFarAway) cells.push_back(CellOf(object->Position()));
  }
  return cells;
}

void LevelTest::PutPlayer(float row, float column) {
  // Rows count downwards while y grows upwards, hence the minus: row 2, column 3 is at (3, -2)
  // steps.
  const Vec2 place = Vec2{column, -row} * Consts::Step;
  Player().SetPosition({place, ExtUtils::GetObjectZ(place.y)});
  // The movement's target has to move along, or it would still name a place near the old position.
  Player().CharMovement->TargetPos = ExtUtils::SnapToGrid(Player().Position());
}

BombExplosion& LevelTest::PutBomb(NavigationCell cell, int fire, float fuse) {
  BombExplosion& bomb =
      *Instantiate(BombTemplate(), ExtUtils::NavigationGridToPos(cell)).Get<BombExplosion>();
  // Set before another frame runs, so the bomb never ticks with the template's values.
  bomb.ExplosionSize = fire;
  bomb.ExplosionInterval = fuse;
  return bomb;
}

void LevelTest::Hold(Key key, float seconds) {
  SetKey(key, true);
  // Half a second at 60 fps is 30 frames. 0 seconds would be none, and the key would be up again
  // before any frame saw it down.
  Frames(std::max(1, RoundToInt(seconds * static_cast<float>(fps))));
  SetKey(key, false);
}

}  // namespace ember
