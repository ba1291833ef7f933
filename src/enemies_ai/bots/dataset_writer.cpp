/*
 * Records a player's match as a series of snapshots and saves them as one JSON file. A routine
 * polls at a fixed interval: it notes the bomb button through a click handler, samples the grid,
 * the bombs, the bonuses and the input axes into a frame, and ends by writing the file when told
 * to stop. Destruction and quitting can trigger the same write, guarded by a flag. A second
 * component attaches a started recorder to the local character whenever it has none.
 */
#include "enemies_ai/bots/dataset_writer.h"

#include <fmt/chrono.h>

#include "game_state/tags.h"
#include "level_play/match_link.h"
#include "level_play/navigation/navigation.h"
#include "platform/input/input.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"

namespace ember {
namespace {

std::vector<NavigationCell> CellsOfTagged(std::string_view tag) {
  std::vector<NavigationCell> cells;
  for (const Ref<GameObject>& object : FindAllWithTag(tag)) {
    cells.push_back(ExtUtils::PosToNavigationGrid(object->Position()));
  }
  return cells;
}

std::vector<DatasetWriter::Cell> ToCells(const std::vector<NavigationCell>& cells) {
  std::vector<DatasetWriter::Cell> written;
  for (const NavigationCell& cell : cells) written.push_back({cell.x, cell.y});
  return written;
}

using Window = std::vector<std::vector<int>>;

}  // namespace

// Each window starts out as zeros and gets a 1 where its layer holds a value above zero, so the
// strength of the value is lost.
DatasetWriter::DataFrame::DataFrame(float time, NavigationCell currPos, float h, float v,
                                    bool setupBomb, int viewSize,
                                    const std::vector<NavigationCell>& bombsPos,
                                    const std::vector<NavigationCell>& bonusesPos,
                                    Environment2D& env)
    : Time(time),
      BombPositions(ToCells(bombsPos)),
      BonusPositions(ToCells(bonusesPos)),
      H(h),
      V(v),
      SetupBomb(setupBomb) {
  const int side = std::max(viewSize, 0);
  const Window empty(static_cast<size_t>(side), std::vector<int>(static_cast<size_t>(side)));
  MapFirelines = MapStatic = MapDestructable = empty;
  // With a view of 9 this is 4, so the windows run from 4 cells before the character to 4 after
  // it.
  const int half = side / 2;
  const std::pair<std::string_view, Window*> layers[]{{NavLayers::kBombs, &MapFirelines},
                                                      {NavLayers::kStatic, &MapStatic},
                                                      {NavLayers::kBlocks, &MapDestructable}};
  for (int i = 0; i < side; ++i) {
    for (int j = 0; j < side; ++j) {
      // Indices past the edge repeat the border cells: in row 1 with a view of 9, the first four
      // window rows all read row 0. The inner `max` keeps the upper bound from falling below the
      // lower one, which `clamp` does not allow.
      const int l = std::clamp(currPos.x - half + i, 0, std::max(env.Width() - 1, 0));
      const int o = std::clamp(currPos.y - half + j, 0, std::max(env.Height() - 1, 0));
      for (const auto& [name, window] : layers) {
        const Environment2D::Layer* layer = env[name];
        if (!layer) {
          Log::Error("idX = {} idY = {}", l, o);
          break;
        }
        (*window)[i][j] = layer->At(NavigationCell{l, o}) > 0 ? 1 : 0;
      }
    }
  }
}

std::string DatasetWriter::FileName(Time::Date date) {
  return fmt::format("{:%d_%m__%H_%M_%S}_COLLECTED_DATA.json",
                     fmt::localtime(std::chrono::system_clock::to_time_t(date)));
}

std::vector<NavigationCell> DatasetWriter::GetBombs() { return CellsOfTagged(Tags::BOMB); }

std::vector<NavigationCell> DatasetWriter::GetBonuses() { return CellsOfTagged(Tags::BONUS); }

void DatasetWriter::Start() {
  // Frames put in before the start are dropped, so the file holds this run alone.
  CollectedData.clear();
  StartRoutine(CollectData());
}

Routine DatasetWriter::CollectData() {
  const Ref<GameObject> buttonObject = FindWithTag(Tags::BUTTON_BOMB);
  const Ref<Button> button = buttonObject ? buttonObject->Get<Button>() : nullptr;
  if (!button) {
    Log::Error("There is no bomb button, so nothing is recorded");
    co_return;
  }
  // A click can fall between two polls, so it is latched here until a snapshot has taken it.
  button->Clicked.Subscribe(*this, [this] { _pressed = true; });
  for (int n = 0;;) {
    // Checked before sampling, so no further snapshot is added once `Stop` is seen.
    if (Stop) {
      WriteFile();
      co_return;
    }
    // The press is cleared and the index advanced only after a snapshot was really taken; a click
    // made while the grid is still missing goes into the first frame.
    if (Started && TakeSnapshot(n, _pressed)) {
      _pressed = false;
      ++n;
    }
    co_await RealSeconds{kInterval};
  }
}

bool DatasetWriter::TakeSnapshot(int index, bool pressed) {
  const Ref<Navigation> navigation = Navigation::Instance();
  Environment2D* env = navigation ? navigation->SharedEnv() : nullptr;
  if (!env) return false;  // The grid is not built yet.
  const Input& input = Use<Input>();
  // The time is counted in snapshots and not read from a clock: index 5 is stamped as 1 second.
  CollectedData.emplace_back(static_cast<float>(index) * kInterval,
                             ExtUtils::PosToNavigationGrid(Position()),
                             input.Axis(Controls::kHorizontal), input.Axis(Controls::kVertical),
                             pressed, ViewSize, GetBombs(), GetBonuses(), *env);
  return true;
}

// Quitting and destruction can both arrive here, as can destruction after a regular stop; the flag
// keeps the file from being written again.
void DatasetWriter::WriteOnEnd() {
  if (StopOnEnd && !_written) WriteFile();
}

void DatasetWriter::WriteFile() {
  // Set before the attempt, so a failed write is not repeated when the object goes.
  _written = true;
  std::string text;
  WriteValue(text, CollectedData);
  const std::filesystem::path file = Use<DataFolder>().Path() / FileName(Time::Today());
  if (WriteFileAtomically(file, text)) {
    Log::Info("Wrote {} snapshots of play to {}", CollectedData.size(), file.string());
  } else {
    Log::Error("Could not write the recording {}", file.string());
  }
}

// Looks on each update, because a character may appear at any time. The check for an existing
// writer keeps it to one per character.
void PlayRecording::Update() {
  const Ref<GameObject> character = LocalCharacter();
  if (!character || character->Get<DatasetWriter>()) return;
  auto& writer = character->Add<DatasetWriter>();
  writer.Started = true;
  writer.StopOnEnd = true;
}

}  // namespace ember
