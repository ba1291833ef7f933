/*
 * At each update, sets the heading to the island nearest the view's middle.
 */
#include "screens/campaign/island_title.h"

namespace ember {

void IslandTitle::Update() {
  if (!content || !title || islands.empty()) return;
  const Ref<GameObject> view = content->Object().Parent();
  const Ref<Rect> viewRect = view ? view->Get<Rect>() : Ref<Rect>{};
  if (!viewRect) return;
  // A view 800 wide over a map at x -1000 has its middle at 400 + 1000 = 1400 on the map.
  const float middle = viewRect->Bounds().Size().x / 2 - content->position.x;
  const auto nearest = std::ranges::min_element(
      islands, {}, [middle](const Island& island) { return std::abs(island.middle - middle); });
  if (title->Key() != nearest->key) title->SetKey(nearest->key);
}

}  // namespace ember
