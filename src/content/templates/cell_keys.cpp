/*
 * Lists what each map key yields in one style. Walls, blocks and floors are made for that style;
 * the other templates do not take it. Fixed keys come first, then floors, switches and gates, and
 * last the enemy cells.
 */
#include "content/templates/cell_keys.h"

#include "content/templates/bombs.h"
#include "content/templates/bonuses.h"
#include "content/templates/enemies.h"
#include "content/templates/landmarks.h"
#include "content/templates/tiles.h"

namespace ember {

std::vector<LevelDictionaryItem> CellKeys(const std::string& style) {
  std::vector<LevelDictionaryItem> items{
      {"the land outside", "-", {}},
      {"outer wall", "0", WallTemplate(style, "outer_wall")},
      {"inner wall", "1", WallTemplate(style, "wall")},
      {"open ground", "2", {"ground", [](GameObject&) {}}},
      {"block", "3", BlockTemplate(style)},
      {"bonus block", "4", BonusBlockTemplate(style)},
      {"scenery", "5", WallTemplate(style, "decor_1")},
      {"scenery", "6", WallTemplate(style, "decor_2")},
      {"scenery", "7", WallTemplate(style, "decor_3")},
      {"player spawn", "P", PlayerSpawnTemplate()},
      {"exit", "X", ExitTemplate()},
      {"TNT", "T", TntTemplate()},
      {"thorns", "D", ThornsTemplate()},
      {"chest", "C", ChestTemplate()},
      {"bomb bonus", "+b", BombBonusTemplate()},
      {"fire bonus", "+f", FireBonusTemplate()},
      {"speed bonus", "+s", SpeedBonusTemplate()},
      {"coin bag", "+c", CoinsBonusTemplate()},
      {"shield", "+h", ShieldTemplate()},
      {"immortality", "+i", ImmortalityTemplate()},
  };
  // For floors the key in the map is the tile's name itself.
  for (const char* floor : {"floor_1", "floor_2", "floor_3", "floor_4"}) {
    items.push_back({"floor", floor, FloorTemplate(style, floor)});
  }
  // A switch and a gate get the same emblem: 'a' gives the keys "sa" and "ga".
  for (const char emblem : {'a', 'b', 'c'}) {
    items.push_back({"switch", {'s', emblem}, SwitchTemplate(emblem)});
    items.push_back({"gate", {'g', emblem}, GateTemplate(emblem)});
  }
  // Enemy keys join the same list, so a new kind's key must differ from all those above.
  std::ranges::move(EnemyCells(), std::back_inserter(items));
  return items;
}

}  // namespace ember
