/*
 * The notice's own anchor and position are saved at creation, because Follow overwrites them with
 * those of a spot and needs them again once no spot is shown.
 */
#include "screens/widgets/unsaved_notice.h"

#include "platform/core/world.h"

namespace ember {

void FollowsNoticeSpot::OnCreate() {
  const Rect& place = *Get<Rect>();
  _anchor = place.anchorMin;
  _position = place.position;
}

void FollowsNoticeSpot::Follow() {
  Ref<NoticeSpot> front;
  int frontOrder = 0;
  for (const Ref<NoticeSpot>& spot : FindAllOfType<NoticeSpot>()) {
    if (!spot->IsActiveAndEnabled()) continue;
    const int order = PlacementOf(spot->Object()).order;
    // Between spots of equal order the one found later wins.
    if (!front || order >= frontOrder) std::tie(front, frontOrder) = std::pair{spot, order};
  }
  Rect& place = *Get<Rect>();
  // Without a spot this only binds to the notice's own rect, and the saved values are used below.
  const Rect& spot = front ? *front->Get<Rect>() : place;
  place.anchorMin = place.anchorMax = front ? spot.anchorMin : _anchor;
  place.position = front ? spot.position : _position;
}

}  // namespace ember
