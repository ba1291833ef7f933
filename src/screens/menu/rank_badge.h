#pragma once

#include <map>

#include "platform/core/core.h"
#include "platform/ui/image.h"

namespace ember {

class RankData;

// The looks of all ranks, gathered from the `RankData` of its children.
class RankContainer final : public Component {
 public:
  enum class Rank { None, Bronze, Silver, Gold, Platinum, Emerald, Solar, Epic };

  static inline Ref<RankContainer> Instance;

  std::map<Rank, Ref<RankData>> Ranks;

 private:
  void OnCreate() override;
};

// How one rank looks.
class RankData final : public Component {
 public:
  RankContainer::Rank Rank = RankContainer::Rank::None;
  Sprite RankMain;
  Sprite BigStar;
  Sprite SmallStar;
};

// The images that show a rating: its rank, and a star for each quarter of the way to the next.
struct RankBadge {
  // A rating beyond the table shows as the nearest in it. Does nothing if an image is missing.
  void Show(int rating) const;

  Ref<Image> Rank;
  Ref<Image> BigStar;
  Ref<Image> LeftSmallStar;
  Ref<Image> RightSmallStar;
};

// The player's own badge. It is drawn again once, when the rating arrives from the server.
class RatingController final : public Component, public RankBadge {
 public:
  explicit RatingController(const RankBadge& badge) : RankBadge(badge) {}

  void SetRank() const;

 private:
  void Start() override;
};

}  // namespace ember
