#pragma once

#include <vector>

#include "platform/core/core.h"
#include "platform/ui/text.h"
#include "screens/menu/rank_badge.h"

namespace ember {

struct MsgPlayerInfo;

// The strip of the other players of a match: each one's portrait, name and rank, greyed and
// marked once they die or leave.
class PlayersRatingUI final : public Component {
 public:
  static constexpr float kRefreshInterval = 0.2f;

  // One place in the strip.
  struct PlayerUI {
    // Greys the portrait and the badge.
    void SetDark() const;
    void SetColor(Color color) const;

    int ID = 0;
    bool IsDead = false;
    bool IsDisconnected = false;
    Ref<GameObject> root;  // Hidden while nobody fills it.
    Ref<Image> Avatar;
    Ref<Text> Name;
    RankBadge Rank;
    Ref<GameObject> DeadIcon;
    Ref<GameObject> DisconnectedIcon;
  };

  void SetRank(const PlayerUI& slot, int rating) const { slot.Rank.Show(rating); }
  void CheckDeaths();

  std::vector<PlayerUI> Players;

 private:
  void Start() override;

  void Fill();
  void PlayerLeft(const MsgPlayerInfo& card);
  PlayerUI* Slot(int id);
  Routine UpdateView();
};

}  // namespace ember
