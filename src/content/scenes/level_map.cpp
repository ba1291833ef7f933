/*
 * Builds the campaign map as a wide strip inside a scroll view, with a second canvas over it for
 * the island's title, the balances and the way back. The strip is filled with waves, islands,
 * stops and clouds, in that order. Islands come from the style names, levels from the content
 * dictionary and the stops' places from a tuning file. The level selection and the title both hold
 * the scrolled content, so they follow the same rectangle.
 */
#include <nlohmann/json.hpp>

#include "content/scenes/menu_dialogs.h"
#include "content/scenes/menu_scenes.h"
#include "content/ui/badges.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "platform/animation/animator.h"
#include "platform/ui/scroll_view.h"
#include "screens/campaign/island_title.h"
#include "screens/campaign/level_selection.h"

namespace ember {
namespace {

// The map is built at the first width, while the waves are scattered over the full one, so a wider
// map already has its sea.
constexpr float kFirstWidth = 1680;
constexpr float kFullWidth = 4050;
constexpr size_t kLevelsPerIsland = 10;
constexpr Color kSea = Color::Hex(0x3fa9e0);

// The map's drawings share one system: x from its left end, y from the middle of the display.
constexpr Place OnMap(Vec2 position, Vec2 size) { return At(Anchor::kLeft, position, size); }

void AddWaves(GameObject& map) {
  constexpr int kWaves = 70;
  // The fixed seed puts the waves in the same places on each visit. Values inside braces are drawn
  // from left to right, so x, y and then the speed come in a settled order; another draw in
  // between would move the waves after it.
  RandomGenerator scatter(1);
  for (int i = 0; i < kWaves; ++i) {
    const Vec2 position{scatter.Range(0.0f, kFullWidth), scatter.Range(-480.0f, 480.0f)};
    GameObject& wave = AddImage(map, Sprite("screens/wave"), OnMap(position, {72, 24})).Object();
    AddMotion(wave, "bob").Get<Animator>()->speed = scatter.Range(0.25f, 0.45f);
  }
}

// Returns where its middle lies across the map.
float AddIsland(GameObject& map, std::string_view style) {
  const Sprite island(fmt::format("screens/map_{}", style));
  // The drawing's own view box gives the island its place and size, so an island is moved by
  // changing its drawing, not this code.
  const Box view = island.GetShape().view;
  AddImage(map, island, OnMap(view.Centre(), view.Size()));
  return view.Centre().x;
}

// They hang at the map's right end and hide what is not open yet.
void AddClouds(GameObject& map) {
  AddImage(map, Sprite("screens/map_clouds"), At(Anchor::kRight, {-130, 0}, {260, 1280}));
  // This box keeps presses from the stops beyond the clouds. Its middle lies 4050 / 2 - 1 = 2024
  // past the map's right end, so its left edge reaches one unit back over that end and leaves no
  // gap.
  AddBox(map, "beyond", At(Anchor::kRight, {kFullWidth / 2 - 1, 0}, {kFullWidth, 1280}))
      .Add<Image>(Color{})
      .blocksPointer = true;
}

GameObject& AddDisc(GameObject& stop, std::string_view colour, const std::string& number) {
  GameObject& disc = AddBox(stop, "disc");
  disc.Add<Image>(Sprite(fmt::format("ui/discs#{}", colour)));
  AddText(disc, number, At({0, -6}, {72, 56}), Outlined(38));
  return disc;
}

// Builds all three looks of a stop, completed, unavailable and next, and hands them to the
// LevelIcon. The skull is added to the stop itself, so it belongs to whichever look is shown.
void AddStop(GameObject& map, const LevelInfo& level, Vec2 position, bool hasGolem) {
  const std::string& name = level.levelName;
  GameObject& stop =
      AddBox(map, "level_" + name, OnMap(position, Vec2{hasGolem ? 124.0f : 104.0f}));
  auto& icon = stop.Add<LevelIcon>();
  icon.levelName = name;
  OnClick(MakeButton(stop), icon, &LevelIcon::Run);

  const Place corner = At(Anchor::kBottomRight, {-18, -20}, {44, 44});
  icon.completed = AddDisc(stop, "green", name);
  AddIcon(*icon.completed, "star", corner);
  icon.unavailable = AddDisc(stop, "grey", name);
  AddIcon(*icon.unavailable, "lock", corner);

  icon.available = AddBox(stop, "next");
  AddRays(*icon.available, At({0, 0}, {240, 240}), Palette::kWhite);
  AddMotion(AddDisc(*icon.available, "orange", name), "pulse");
  GameObject& pin = AddMotion(AddBox(*icon.available, "pin", At({0, -84}, {0, 0})), "bob");
  // The pin stands above its own stop, where a neighbour added later could otherwise cover it.
  pin.Add<BringToFront>();
  AddIcon(pin, "down", At({0, 36}, {40, 40}));
  // This is read for each stop, open or not, so a character must be set before the scene is built.
  AddPortrait(pin, At({0, 0}, {68, 68})).sprite = GameData::Character()->smallAvatar;

  if (hasGolem) AddIcon(stop, "skull", At(Anchor::kBottomLeft, {20, -22}, {48, 48}));
}

void AddStops(GameObject& map) {
  const Json stops = ReadJsonAsset("tuning/level_map.json").at("stops");
  const auto& levels = ContentDictionary::Instance->levels;
  for (size_t i = 0; i < levels.size(); ++i) {
    // Stops are matched to levels by position in the file. Too few stops make at() throw; extra
    // ones are ignored.
    const auto [x, y] = stops.at(i).get<std::pair<float, float>>();
    // Every tenth level has a golem: index 9 gives (9 + 1) % 10 == 0, so the tenth stop is the
    // first with a skull.
    AddStop(map, *levels[i], {x, y}, (i + 1) % kLevelsPerIsland == 0);
  }
}

}  // namespace

void BuildLevelMapScene(SceneBuilder& scene) {
  GameObject& screen = AddCanvas(scene, "screen");
  auto& selection = screen.Add<level_selection>();
  GameObject& sea = AddBox(screen, "map");
  sea.Add<Image>(kSea);

  GameObject& map = AddBox(sea, "content", OnMap({0, 0}, {kFirstWidth, 0}));
  selection.Content = sea.Add<ScrollView>().content = map.Get<Rect>();
  // With the pivot at the left end, a change of width moves only the right end, and places
  // measured from the left stay put.
  selection.Content->pivot = Anchor::kLeft;
  AddWaves(map);
  std::vector<IslandTitle::Island> islands;
  for (const std::string_view style : kStyleNames) {
    islands.push_back({AddIsland(map, style), fmt::format("style.{}", style)});
  }
  AddStops(map);
  // The clouds come after the stops so that they cover those past the open part.
  AddClouds(map);

  GameObject& front = AddCanvas(scene, "front", 1);
  // Above the map, between the back button and the balances.
  auto& title = front.Add<IslandTitle>();
  title.content = selection.Content;
  title.islands = std::move(islands);
  // The key is read from title.islands because the local list has been moved from by now. The
  // ribbon starts with the first style's name, so there must be at least one island.
  title.title = AddRibbon(front, title.islands.front().key, At(Anchor::kTop, {0, 56}, {470, 84}));
  OnClick(AddBackButton(front), selection, &level_selection::menu);
  AddBalances(front);
  AddReviewPrompt(front);
}

}  // namespace ember
