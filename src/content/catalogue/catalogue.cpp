/*
 * Turns the JSON catalogue into one ContentDictionary, with a child object for every mount, rider,
 * style and level. AddCatalogue goes through the mounts, then the riders, then the worlds, and the
 * helpers append the finished cards and levels to the dictionary's lists. An id is the length of
 * the list just before its entry is added, so an entry must be appended before the next one is
 * numbered. Level numbers run on from world to world, and a world's style is made first because
 * its levels point to it.
 */
#include "content/catalogue/catalogue.h"

#include <nlohmann/json.hpp>

#include "content/templates/cell_keys.h"
#include "content/templates/riders.h"
#include "content/tuning.h"
#include "level_play/field/rewards.h"

namespace ember {
namespace {

// Entries are numbered by their place in the file, and saves hold those numbers: only append.
template <class T>
int NextId(const std::vector<T>& entries) {
  // Gives 0 for an empty list. The result goes stale as soon as something is appended, so ask for
  // it once per entry.
  return static_cast<int>(entries.size());
}

MountCardContent& AddMount(ContentDictionary& catalogue, const std::string& line,
                           const Json& stats) {
  const int id = NextId(catalogue.mounts);
  // Level and rarity are worked out from the id, not from the place in `levels`, so a line with a
  // level too many or too few shifts those of all later mounts. The name also picks the player
  // template and the portrait.
  const std::string name = fmt::format("{}_{}", line, ExtUtils::GetMountLevel(id));
  GameObject& object = catalogue.Object().AddChild(name);

  MountInfo& info = object.Add<MountInfo>();
  info.mountId = id;
  // `at` throws if the key is absent, so these four stats are required, whereas a missing
  // upgradeCost below becomes 0.
  info.mountHealth = stats.at("hearts");
  info.bombs = stats.at("bombs");
  info.bombPower = stats.at("fire");
  info.speed = stats.at("speed");
  object.Add<MountInfoLocalizationControl>().LocalizedMountName = fmt::format("mount.{}", id);

  MountCardContent& card = object.Add<MountCardContent>();
  card.info = info;
  card.mount = PlayerTemplate(name);
  card.avatar = card.mysteryAvatar = Sprite("portraits/" + name);
  card.ribbon = Sprite(fmt::format("ui/ribbons#card_{}", ExtUtils::GetMountRarity(id)));
  card.borders = Sprite(fmt::format("ui/panels#card_{}", ExtUtils::GetMountRarity(id)));
  card.upgradeCost = stats.value("upgradeCost", 0);
  catalogue.mounts.emplace_back(card);
  return card;
}

// Only a line's first level is for sale; each leads on to the next.
void AddMountLine(ContentDictionary& catalogue, const Json& line) {
  // Empty for the first level, then the level before the current one. With ids 3, 4 and 5 in a
  // line, 3 can be bought, 3 upgrades to 4, 4 upgrades to 5, and 5 gets no upgrade here.
  Ref<MountCardContent> below;
  for (const Json& stats : line.at("levels")) {
    MountCardContent& card = AddMount(catalogue, line.at("line"), stats);
    card.buyCost = line.at("price");
    card.canBeBought = !below;
    if (below) below->upgrade = card;
    below = card;
  }
}

void AddRider(ContentDictionary& catalogue, const Json& rider) {
  const int id = NextId(catalogue.characters);
  GameObject& object = catalogue.Object().AddChild(fmt::format("rider_{}", id));

  CharacterInfo& info = object.Add<CharacterInfo>();
  info.characterId = id;
  object.Add<CharacterInfoLocalizationControl>().LocalizedCharacterName =
      fmt::format("rider.{}", id);

  RiderSkin& skin = object.Add<RiderSkin>();
  skin.skinName = object.Name();
  skin.front = Sprite(fmt::format("riders/{}#front", id));
  skin.back = Sprite(fmt::format("riders/{}#back", id));
  skin.side = Sprite(fmt::format("riders/{}#side", id));

  CharacterCardContent& card = object.Add<CharacterCardContent>();
  card.info = info;
  card.skin = skin;
  card.smallAvatar = Sprite(fmt::format("portraits/rider_{}", id));
  card.bigAvatar = Sprite(fmt::format("portraits/rider_{}_full", id));
  card.PriceCoins = rider.at("price");
  catalogue.characters.emplace_back(card);
}

LevelDictionary& AddStyle(ContentDictionary& catalogue, const std::string& name) {
  LevelDictionary& style = catalogue.Object().AddChild("style_" + name).Add<LevelDictionary>();
  style.skinName = name;
  style.items = CellKeys(name);
  catalogue.levelDictionaries.emplace_back(style);
  return style;
}

void AddLevel(ContentDictionary& catalogue, LevelDictionary& style) {
  // Ids count from 0 but level numbers from 1, so the level at index 0 is number 1 and uses lvl_1,
  // hints_1 and path_1.
  const int number = NextId(catalogue.levels) + 1;
  GameObject& object = catalogue.Object().AddChild(fmt::format("level_{}", number));

  LevelInfo& level = object.Add<LevelInfo>();
  level.levelName = std::to_string(number);
  level.resource = fmt::format("lvl_{}", number);
  level.BubblesResource = fmt::format("hints_{}", number);
  level.captiveResource = fmt::format("path_{}", number);
  // The first level of the whole catalogue starts enabled, not the first of each world.
  level.enableLevel = number == 1;
  level.content = style;
  level.contentSource = object.Add<LevelContent>();
  level.contentSource->resourceName = level.resource;
  const Tuning reward("field/levelReward");
  // The reward grows evenly: with firstCoins 50 and coinsPerLevel 10, level 3 would give 50 + 10 *
  // 2 = 70 coins.
  object.Add<LevelReward>(reward.Int("firstCoins") + reward.Int("coinsPerLevel") * (number - 1), 0);
  catalogue.levels.emplace_back(level);
}

}  // namespace

ContentDictionary& AddCatalogue(GameObject& object) {
  const Json file = ReadJsonAsset("catalogue.json");
  ContentDictionary& catalogue = object.Add<ContentDictionary>();
  for (const Json& line : file.at("mounts")) AddMountLine(catalogue, line);
  for (const Json& rider : file.at("riders")) AddRider(catalogue, rider);
  for (const Json& world : file.at("worlds")) {
    LevelDictionary& style = AddStyle(catalogue, world.at("style"));
    // `levels` is a count here, not a list as it is for mounts. A count of 0 still leaves the
    // world its style but adds no levels.
    for (int left = world.at("levels"); left > 0; --left) AddLevel(catalogue, style);
  }
  return catalogue;
}

}  // namespace ember
