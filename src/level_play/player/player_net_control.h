#pragma once

#include "level_play/match_link.h"

namespace ember {

// A character's place in a match: its id, the messages about it that go out, and what those that
// come in do to it.
class PlayerNetControl final : public Component {
 public:
  // Whether this device steers the character; always so in single play.
  bool IsLocal() const;

  void SendUpdateMsg(const Vec3& position, float speed, ViewDirection direction) const;
  void SendBombThrowMsg(const Vec3& position) const;
  void SendDmgToPlayerMsg(int sourceId) const;
  void SendIamDead(int killerId) const;
  void SendPickUpBonus(NavigationCell cell) const;

  void ProcessUpdateMsg(const Vec3& position, float speed, ViewDirection direction);
  void ProcessBombThrowMsg(const Vec3& position);
  void ProcessDmgToPlayerMsg(int sourceId);
  void ProcessPickUpBonus(NavigationCell cell);

  int ID = 0;  // 1 to 4 in a match.
};

namespace ExtUtils {
Ref<PlayerNetControl> FindCharacterByID(int id);
}  // namespace ExtUtils

}  // namespace ember
