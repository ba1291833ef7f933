#pragma once

#include <string>
#include <vector>

#include "level_play/bombs/bomb.h"
#include "level_play/player/character_control.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_health.h"
#include "platform/input/input.h"
#include "support/fake_match.h"
#include "support/game_test.h"

namespace ember {

// The real game on a field made from rows of cell keys, with a bomb button but no HUD. A row with
// blanks is split at them, any other into letters; '#' stands for "0" and '.' for "2".
class LevelTest : public GameTest {
 public:
  using Rows = std::vector<std::string>;
  using Cells = std::vector<NavigationCell>;

  static LevelMap MapOf(const Rows& rows);

 protected:
  // Makes it the map of level 1, and runs until the player, if there is one, can move.
  void Play(const Rows& rows, int mountId = 0, std::string_view style = "default");
  // The same for a match of that many players on that mount. Call it once a test.
  FakeMatch& PlayMatch(const Rows& rows, PlayMode mode, int players, int localId = 1,
                       int mountId = 0);
  // Enters the field of whatever `GameData` names now.
  void EnterField();

  static CharacterControl& Player() { return *LocalCharacter()->Get<CharacterControl>(); }
  static int Hearts() { return Player().health->CurrentHealth; }
  static NavigationCell CellOf(const Vec3& position);
  static NavigationCell PlayerCell() { return CellOf(Player().Position()); }
  // Of the objects with that tag on the map, in order of creation.
  static Cells CellsOf(std::string_view tag);
  // The first component of that kind on the cell.
  template <class T>
  static Ref<T> At(NavigationCell cell) {
    for (const Ref<T>& found : FindAllOfType<T>()) {
      if (CellOf(found->Position()) == cell) return found;
    }
    return nullptr;
  }

  // Shares of a cell are allowed.
  static void PutPlayer(float row, float column);
  // A bomb of nobody's.
  static BombExplosion& PutBomb(NavigationCell cell, int fire, float fuse = 0);

  static void SetKey(Key key, bool down) { Use<Input>().Push(KeyEvent{key, down}); }
  // Holds the key for that long, and for one frame at least.
  void Hold(Key key, float seconds = 0);
};

}  // namespace ember
