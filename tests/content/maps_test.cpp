/*
 * Proves by walking the maps that they can be played. Terrain sorts cell keys into walls, outside,
 * open floor and obstacles, and offers a flood of steps, the reach of a bomb's fire and the
 * mirrored and turned forms of a map. The campaign tests flood from the spawn with bombs and ask
 * whether goals and hints lie in the flooded part. The arena tests compare the map with its own
 * turned forms and check that each spawn can place a bomb and still get out of the fire.
 */
#include <deque>
#include <ranges>
#include <set>

#include "content/hud/hints.h"
#include "game_state/catalogue/level_map.h"
#include "platform/storage/assets.h"
#include "platform/storage/text_resources.h"
#include "screens/tutorials/bubbles.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace std::literals;
using Cell = std::pair<int, int>;  // Row and column.
constexpr std::array<Cell, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// A map read as the rules see it: what stops feet, what stops fire, what fire clears.
class Terrain {
 public:
  explicit Terrain(LevelMap map) : _map(std::move(map)) {}

  const CellKey& At(Cell cell) const {
    // Cells past the edge get the same key as those a map itself marks as outside, so walkers may
    // step off the map without a check. It is static because a reference to it is returned.
    static const CellKey outside = "-";
    const auto [row, column] = cell;
    // The width is taken from the row itself, as rows may differ in length.
    if (row < 0 || row >= Rows() || column < 0 || column >= std::ssize(_map[row])) return outside;
    return _map[row][column];
  }
  int Rows() const { return static_cast<int>(_map.size()); }
  int Columns(int row) const { return static_cast<int>(_map[row].size()); }

  static bool IsWall(const CellKey& key) {
    // The length matters: a longer key that begins with one of these digits is not a wall.
    return key.size() == 1 && "01567"sv.find(key[0]) != std::string_view::npos;
  }
  static bool IsOutside(const CellKey& key) { return key == "-"; }
  // Blocks, thorns, TNT, chests and cages stand in the way until fire or a key clears them.
  static bool IsOpen(const CellKey& key) {
    // Only the first character is compared, so every variant of an obstacle counts as one.
    return !IsWall(key) && !IsOutside(key) && "34TDCVG"sv.find(key[0]) == std::string_view::npos &&
           !key.starts_with("g");
  }

  std::vector<Cell> Find(const auto& keep) const {
    std::vector<Cell> found;
    for (int row = 0; row < Rows(); ++row) {
      for (int column = 0; column < Columns(row); ++column) {
        if (keep(_map[row][column])) found.emplace_back(row, column);
      }
    }
    return found;
  }

  // Steps from `from` to every cell that feet reach. With `bombs`, whatever fire clears is
  // crossed too, and a gate once its switch has been reached.
  std::map<Cell, int> Reach(Cell from, bool bombs) const {
    std::map<Cell, int> steps{{from, 0}};
    std::set<char> switches;
    // A gate may be refused before its switch is found. Each new switch therefore causes another
    // pass from all cells reached so far: once "s1" is stepped on, the next pass goes through
    // "g1". A pass that finds no new switch is the last.
    for (bool grew = true; grew;) {
      grew = false;
      std::deque<Cell> queue;
      for (const auto& [cell, _] : steps) queue.push_back(cell);
      while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        if (At(cell).starts_with("s") && At(cell).size() == 2)
          grew |= switches.insert(At(cell)[1]).second;
        for (const auto& [dr, dc] : kSteps) {
          const Cell next{cell.first + dr, cell.second + dc};
          const CellKey& key = At(next);
          // A gate is tied to its switch by the second character of both keys.
          const bool gate = key.starts_with("g") && key.size() == 2;
          const bool passable = IsOpen(key) || (bombs && !IsWall(key) && !IsOutside(key) &&
                                                (!gate || switches.contains(key[1])));
          // `emplace` also serves as the mark of a visited cell: it fails for a known one, which
          // then keeps its first count. The counts are read only for walks without bombs, where a
          // single breadth-first pass from one cell makes them the shortest.
          if (passable && steps.emplace(next, steps[cell] + 1).second) queue.push_back(next);
        }
      }
    }
    return steps;
  }

  // The cells that a bomb there burns: up to a wall, or up to and with what stops the fire.
  std::set<Cell> Fire(Cell bomb, int length) const {
    std::set<Cell> burnt{bomb};
    for (const auto& [dr, dc] : kSteps) {
      for (int distance = 1; distance <= length; ++distance) {
        const Cell cell{bomb.first + dr * distance, bomb.second + dc * distance};
        // A wall stops the fire and is not burnt itself.
        if (IsWall(At(cell)) || IsOutside(At(cell))) break;
        burnt.insert(cell);
        // An obstacle burns but shields what lies behind it: with a length of 3 and a block at
        // distance 2, the cells at 1 and 2 burn and the one at 3 does not.
        if (!IsOpen(At(cell))) break;
      }
    }
    return burnt;
  }

  // For symmetry, keys that only look different count as the same.
  Terrain Roles() const {
    LevelMap roles = _map;
    for (auto& row : roles) {
      for (CellKey& key : row) {
        if (IsWall(key)) key = "0";
        // A spawn is plain floor here, so the symmetry of the arena does not depend on how the
        // spawns are marked.
        if (key == "P" || key.starts_with("floor")) key = "2";
      }
    }
    return Terrain(std::move(roles));
  }
  Terrain Mirrored() const {
    LevelMap mirrored = _map;
    for (auto& row : mirrored) std::ranges::reverse(row);
    return Terrain(std::move(mirrored));
  }
  Terrain Flipped() const { return Terrain({_map.rbegin(), _map.rend()}); }
  Terrain Turned() const {
    // A quarter turn clockwise, in which rows become columns: in a map of 3 rows the cell (0, 0)
    // goes to (0, 2). The size comes from the first row, so no other row may be longer.
    LevelMap turned(Columns(0), std::vector<CellKey>(Rows()));
    for (int row = 0; row < Rows(); ++row) {
      for (int column = 0; column < Columns(row); ++column) {
        turned[column][Rows() - 1 - row] = _map[row][column];
      }
    }
    return Terrain(std::move(turned));
  }
  bool operator==(const Terrain&) const = default;

 private:
  LevelMap _map;
};

// Every map is closed and every key is one that its style knows.
void ExpectClosedAndKnown(const Terrain& terrain, const LevelDictionary& style) {
  std::set<CellKey> known;
  for (const LevelDictionaryItem& item : style.items) known.insert(item.id);
  for (const Cell& cell : terrain.Find([](const CellKey&) { return true; })) {
    const CellKey& key = terrain.At(cell);
    EXPECT_TRUE(known.contains(key))
        << "unknown key '" << key << "' at " << cell.first << "," << cell.second;
    // Only cells that can be entered or cleared need closed sides; walls may border on the
    // outside.
    if (Terrain::IsWall(key) || Terrain::IsOutside(key)) continue;
    for (const auto& [dr, dc] : kSteps) {
      // An open cell on the edge of the map fails too, because At answers with the outside key
      // there.
      EXPECT_FALSE(Terrain::IsOutside(terrain.At({cell.first + dr, cell.second + dc})))
          << "open to the outside at " << cell.first << "," << cell.second;
    }
  }
}

class CampaignContent : public GameTest, public testing::WithParamInterface<int> {
 protected:
  LevelInfo& Level() const { return *Catalogue().FindLevelByName(std::to_string(GetParam())); }
};

TEST_P(CampaignContent, TheMapIsClosedAndItsGoalsCanBeReached) {
  const LevelInfo& level = Level();
  const Terrain terrain(level.contentSource->GetMap());
  ExpectClosedAndKnown(terrain, *level.content);

  const std::vector<Cell> spawns = terrain.Find([](const CellKey& key) { return key == "P"; });
  // Has to stop the test, since the flood below starts from the first spawn.
  ASSERT_EQ(spawns.size(), 1);
  // With bombs, so a goal behind blocks or behind a gate whose switch can be reached still counts.
  const auto reached = terrain.Reach(spawns.front(), true);
  const auto goal = [](const CellKey& key) {
    // Besides the single-letter goals, each switch with a mark of its own has to be within reach.
    return key == "X" || key == "C" || key == "V" || key == "Z" ||
           (key.size() == 2 && key[0] == 's' && key != "s");
  };
  const std::vector<Cell> goals = terrain.Find(goal);
  // The projection turns each cell into its key, so this counts the cells marked "X": there must
  // be exactly one.
  EXPECT_EQ(std::ranges::count(goals, "X", [&](Cell cell) { return terrain.At(cell); }), 1);
  for (const Cell& cell : goals) {
    EXPECT_TRUE(reached.contains(cell))
        << "'" << terrain.At(cell) << "' out of reach at " << cell.first << "," << cell.second;
  }
  const bool hasCaptive = !terrain.Find([](const CellKey& key) { return key == "V"; }).empty();
  // The path file must exist exactly when the map holds a "V": a missing file and a needless one
  // both fail.
  EXPECT_EQ(Assets::Exists(fmt::format("levels/paths/{}.txt", level.captiveResource)), hasCaptive);
}

TEST_P(CampaignContent, EveryHintIsReadAndStandsWhereThePlayerCanStep) {
  const LevelInfo& level = Level();
  const Terrain terrain(level.contentSource->GetMap());
  const std::optional<std::string> text = LoadTextResource(level.BubblesResource);
  ASSERT_TRUE(text) << level.BubblesResource;

  // The library is added only if the scene does not have one yet.
  if (!FindOfType<BubbleResourceContainer>()) Instantiate({"hint library", AddHintLibrary});
  auto& hints = CreateObject("level hints").Add<BubbleContainer>();
  hints.ReadBubbles(*text);
  // Empty lines, such as the one after a final line break, hold no hint and are not counted.
  const auto lines = std::ranges::count_if(std::views::split(*text, '\n'),
                                           [](auto line) { return !std::ranges::empty(line); });
  EXPECT_EQ(std::ssize(hints.Bubbles), lines) << "the file is read only up to its first bad line";
  const auto reached =
      terrain.Reach(terrain.Find([](const CellKey& key) { return key == "P"; })[0], true);
  for (const auto& [cell, hint] : hints.Bubbles) {
    // Hints are keyed by x and y with y pointing up, while cells are row and column: (3, -2)
    // becomes row 2, column 3.
    const Cell place{-cell.second, cell.first};
    // The flood with bombs also contains the obstacles it crossed, so the cell has to be open as
    // well.
    EXPECT_TRUE(reached.contains(place) && Terrain::IsOpen(terrain.At(place)))
        << "hint " << hint->ID << " on '" << terrain.At(place) << "' at " << place.first << ","
        << place.second;
  }
  EXPECT_THAT(log.Take(Log::Level::Warning), testing::IsEmpty());
}

// The end of the range is exclusive: levels 1 to 30.
INSTANTIATE_TEST_SUITE_P(Levels, CampaignContent, testing::Range(1, 31),
                         [](const auto& level) { return fmt::format("lvl_{}", level.param); });

// The parameter names a map file among the assets.
class Arena : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Arena, IsClosedFairToAllFourAndLetsEverySpawnBombAndLive) {
  const std::optional<std::string> text = Assets::Read(GetParam());
  ASSERT_TRUE(text);
  const Terrain terrain(LevelContentData::Parse(*text).map);
  ExpectClosedAndKnown(terrain, *Catalogue().FindStyleByName("default"));

  const Terrain roles = terrain.Roles();
  const bool square = roles.Rows() == roles.Columns(0);
  // Mirror and flip together carry any corner to the other three, and so does a quarter turn
  // repeated. The turn swaps rows and columns, so it can only match on a square map.
  EXPECT_TRUE((roles.Mirrored() == roles && roles.Flipped() == roles) ||
              (square && roles.Turned() == roles))
      << "each of the four sees the same arena";

  // The longest fire of any mount, and a fuse that leaves time for a few steps.
  int longestFire = 0;
  for (const auto& mount : Catalogue().mounts)
    longestFire = std::max(longestFire, mount->info->bombPower);
  constexpr int kStepsBeforeTheBang = 3;
  const std::vector<Cell> spawns = terrain.Find([](const CellKey& key) { return key == "P"; });
  EXPECT_EQ(spawns.size(), 4);
  for (const Cell& spawn : spawns) {
    // A bomb can be survived if some cell within three steps is not burnt. Fire runs only along
    // the bomb's row and column, so one step along a corridor and one around a corner is enough,
    // however long the fire is.
    const auto canLive = [&](Cell bomb) {
      const std::set<Cell> fire = terrain.Fire(bomb, longestFire);
      return std::ranges::any_of(terrain.Reach(bomb, false), [&](const auto& reached) {
        return reached.second <= kStepsBeforeTheBang && !fire.contains(reached.first);
      });
    };
    const auto near = terrain.Reach(spawn, false);
    // The spawn itself is among the reached cells with 0 steps, so the first bomb may lie there or
    // on a cell next to it.
    EXPECT_TRUE(std::ranges::any_of(
        near, [&](const auto& reached) { return reached.second <= 1 && canLive(reached.first); }))
        << "the spawn at " << spawn.first << "," << spawn.second;
  }
}

std::vector<std::string> ArenaFiles() {
  std::vector<std::string> files{"levels/lvl-mp-1.json"};
  for (int number = 1; number <= 9; ++number)
    files.push_back(fmt::format("levels/arenas/{}.json", number));
  return files;
}

INSTANTIATE_TEST_SUITE_P(Matches, Arena, testing::ValuesIn(ArenaFiles()), [](const auto& file) {
  // Test names may hold only letters, digits and underscores: "levels/arenas/1.json" becomes
  // "arenas_1_json".
  std::string name = file.param.substr(file.param.find('/') + 1);
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

TEST(ArenaNames, TheBuiltInArenaIsTheFirstOfTheServedOnes) {
  // The parsed contents are compared, so the two files may differ in their spacing.
  EXPECT_EQ(LevelContentData::Parse(*Assets::Read("levels/lvl-mp-1.json")),
            LevelContentData::Parse(*Assets::Read("levels/arenas/1.json")));
}

}  // namespace
}  // namespace ember
