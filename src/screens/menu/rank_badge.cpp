/*
 * Turns a rating into a rank picture and up to three stars. RankContainer collects the looks when
 * it is created and has to exist before a complete badge is drawn, because Show reads them through
 * Instance.
 */
#include "screens/menu/rank_badge.h"

#include "game_state/game_data.h"
#include "game_state/grid/consts.h"

namespace ember {
namespace {

// Bronze, with value 1, starts at 0 and each later rank one RATING_FOR_RANK higher, so Gold starts
// at twice that.
int LowestRatingOf(RankContainer::Rank rank) {
  return (static_cast<int>(rank) - 1) * Consts::RATING_FOR_RANK;
}

// A star that is earned but has no sprite is disabled too.
void ShowStar(Image& image, Sprite star, bool earned) {
  image.sprite = earned ? star : Sprite{};
  image.SetEnabled(bool(image.sprite));
}

}  // namespace

void RankContainer::OnCreate() {
  Instance = *this;
  for (const auto& child : Object().Children()) {
    const Ref<RankData> data = child->Get<RankData>();
    if (data && !Ranks.emplace(data->Rank, data).second) {
      throw std::logic_error("a rank is listed twice");
    }
  }
}

void RankBadge::Show(int rating) const {
  if (!Rank || !BigStar || !LeftSmallStar || !RightSmallStar) return;
  Ref<RankData> reached;
  // The map runs from the lowest rank up, so the last rank whose start is reached wins. The first
  // is taken unconditionally, which covers lower ratings.
  for (const auto& [rank, data] : RankContainer::Instance->Ranks) {
    if (!reached || rating >= LowestRatingOf(rank)) reached = data;
  }
  const int base = LowestRatingOf(reached->Rank);
  Rank->sprite = reached->RankMain;
  ShowStar(*BigStar, reached->BigStar, rating >= base + Consts::RATING_FOR_BIG_STAR);
  ShowStar(*LeftSmallStar, reached->SmallStar, rating >= base + Consts::RATING_FOR_SMALL_LEFT_STAR);
  ShowStar(*RightSmallStar, reached->SmallStar,
           rating >= base + Consts::RATING_FOR_SMALL_RIGHT_STAR);
}

void RatingController::SetRank() const { Show(GameData::Rating()); }

void RatingController::Start() {
  GameData::RatingChanged.Subscribe(*this, [this](const auto& change) {
    Show(change.NewValue);
    GameData::RatingChanged.Unsubscribe(*this);
  });
  SetRank();
}

}  // namespace ember
