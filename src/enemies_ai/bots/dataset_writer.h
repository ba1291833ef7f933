#pragma once

#include <string>
#include <vector>

#include "game_state/grid/grid.h"
#include "platform/core/core.h"
#include "platform/storage/record.h"

namespace ember {

class Environment2D;

// A developer's tool on the player's character: while `Started` is set it records what surrounds
// the character on the navigation grid and what the player does, five times a second, and once
// `Stop` is set it writes all of it to one JSON file in the data folder, for teaching bots.
class DatasetWriter final : public Component {
 public:
  static constexpr float kInterval = 0.2f;  // Real seconds between snapshots.

  // A cell as the file has it.
  struct Cell {
    int x = 0;  // Row.
    int y = 0;  // Column.
    EMBER_FIELDS(x, y)
  };

  // One snapshot; its fields are the keys of the file, in their order.
  struct DataFrame {
    DataFrame() = default;
    // The windows are `viewSize` cells square around `currPos`, clamped at the map's edges.
    DataFrame(float time, NavigationCell currPos, float h, float v, bool setupBomb, int viewSize,
              const std::vector<NavigationCell>& bombsPos,
              const std::vector<NavigationCell>& bonusesPos, Environment2D& env);

    float Time = 0;
    std::vector<std::vector<int>> MapFirelines;
    std::vector<std::vector<int>> MapStatic;
    std::vector<std::vector<int>> MapDestructable;
    std::vector<Cell> BombPositions;
    std::vector<Cell> BonusPositions;
    bool CanMove = false;  // Nothing sets it.
    float H = 0;
    float V = 0;
    bool SetupBomb = false;
    EMBER_FIELDS(Time, MapFirelines, MapStatic, MapDestructable, BombPositions, BonusPositions,
                 CanMove, H, V, SetupBomb)
  };

  // "dd_MM__HH_mm_ss_COLLECTED_DATA.json" in local time.
  static std::string FileName(Time::Date date);

  static std::vector<NavigationCell> GetBombs();
  static std::vector<NavigationCell> GetBonuses();

  bool Started = false;
  bool Stop = false;
  int ViewSize = 9;
  // Also writes the file, if it has not been written, when the object goes or the game quits.
  bool StopOnEnd = false;

  std::vector<DataFrame> CollectedData;

  // Whether the file has been written.
  bool Written() const { return _written; }

 private:
  void Start() override;
  void OnDestroy() override { WriteOnEnd(); }
  void OnQuit() override { WriteOnEnd(); }

  Routine CollectData();
  // False, taking none, until the navigation grid is built.
  bool TakeSnapshot(int index, bool pressed);
  void WriteOnEnd();
  void WriteFile();

  bool _pressed = false;  // The bomb button, since the last snapshot.
  bool _written = false;
};

// Puts a `DatasetWriter`, started, on each local player's character that appears, for as long as
// it lives. Lives on an object of its own that outlasts the scenes.
class PlayRecording final : public Component {
 private:
  void OnCreate() override { Object().KeepAcrossScenes(); }
  void Update() override;
};

}  // namespace ember
