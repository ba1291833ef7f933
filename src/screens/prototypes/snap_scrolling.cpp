/*
 * Lays panels out in a row, scales them by their distance from the middle and glides the content
 * to the selected one once scrolling slows down. Start fills PansPos, PansScale and instPans with
 * one entry for each panel, so one index serves all three in FixedUpdate. The selection is saved
 * under the key that del_character reads as its kind.
 */
#include "screens/prototypes/snap_scrolling.h"

#include "game_state/saved/scrambled_prefs.h"

namespace ember {
namespace {

float Smoothed(float from, float to, float share) { return from + (to - from) * SmoothStep(share); }

}  // namespace

void SnapScrolling::Scrolling(bool scroll) {
  isScrolling = scroll;
  if (scroll) SetInertia(true);
}

void SnapScrolling::Start() {
  contentRect = Get<Rect>();
  if (ScrollRect) ScrollRect->Dragging.Subscribe(*this, [this](bool drag) { Scrolling(drag); });
  for (size_t j = 0; j < panTemplates.size(); ++j) {
    GameObject& panel = Object().AddChild(panTemplates[j]);
    const Ref<Rect> rect = panel.Get<Rect>();
    if (j >= 1 && rect) {
      const Ref<Rect> previous = instPans.back()->Get<Rect>();
      const float width = rect->size.x;
      // Places a panel its own width plus panOffSet beyond the previous one: with width 300 and
      // offset 50, a panel after one at 0 lands at 350.
      rect->position.x =
          (previous ? previous->position.x : 0) + width + static_cast<float>(panOffSet);
    }
    // Negated because the content moves the opposite way: a panel at 350 is centred when the
    // content is at -350.
    PansPos.push_back(j == 0 || !rect ? Vec2{0} : -rect->position);
    PansScale.push_back(panel.LocalScale());
    instPans.emplace_back(panel);
  }
  if (PansPos.empty() || !contentRect) return;
  contentVector.x = PansPos[static_cast<size_t>(SavedPanel())].x;
  contentRect->position = contentVector;
}

void SnapScrolling::FixedUpdate() {
  if (PansPos.empty() || !contentRect) return;
  const float x = contentRect->position.x;
  // The positions fall from first to last, so these tests mean that the content is at or past an
  // end.
  if ((x >= PansPos.front().x || x <= PansPos.back().x) && !isScrolling) SetInertia(false);
  nearestPos = std::numeric_limits<float>::max();
  const float step = Time::Delta();
  for (size_t j = 0; j < PansPos.size(); ++j) {
    distance = std::abs(x - PansPos[j].x);
    if (isScrolling || flag) {
      if (distance < nearestPos) {
        nearestPos = distance;
        selectedPanID = static_cast<int>(j);
        // Keeps the nearest panel selected while the content coasts after a drag. Until this is
        // set, the saved panel is used instead.
        flag = true;
        // Runs for each closer panel, so the nearest is written last: distances 400, 50 and 300
        // save 0, then 1.
        ScrambledPrefs::SetInt(kCharacterNumKey, selectedPanID);
      }
    } else {
      nearestPos = distance;
      selectedPanID = SavedPanel();
    }
    if (!instPans[j]) continue;
    const float target = ScaleTarget();
    const float share = std::clamp(scaleSpeed * step, 0.0f, 1.0f);
    PansScale[j] = {Smoothed(instPans[j]->LocalScale().x, target, share),
                    Smoothed(instPans[j]->LocalScale().y, target, share)};
    instPans[j]->SetLocalScale(PansScale[j]);
  }
  const float speed = ScrollRect ? std::abs(ScrollRect->velocity) : 0;
  if (speed < kSnapBelowSpeed && !isScrolling) SetInertia(false);
  // Faster content is left to coast, and the glide would fight a drag.
  if (speed > kSnapBelowSpeed || isScrolling) return;
  contentVector.x = Smoothed(x, PansPos[static_cast<size_t>(selectedPanID)].x, SnapSpeed * step);
  contentRect->position = contentVector;
}

void SnapScrolling::SetInertia(bool on) const {
  if (ScrollRect) ScrollRect->inertia = on;
}

int SnapScrolling::SavedPanel() const {
  const int saved = ScrambledPrefs::GetInt(kCharacterNumKey);
  // With three panels a saved 7 becomes 2. The callers return early when there are no panels,
  // which would put the upper bound below the lower.
  return std::clamp(saved, 0, static_cast<int>(PansPos.size()) - 1);
}

// Works on the distance that FixedUpdate has just stored for the panel in hand. Twice the distance
// gives half the share, within the limits, and kSwell is added after clamping.
float SnapScrolling::ScaleTarget() const {
  // The panel in the middle is as large as any can be.
  const float share =
      distance > 0 ? scaleOffset * static_cast<float>(panOffSet) / distance : kLargest;
  return std::clamp(share, kSmallest, kLargest) + kSwell;
}

void maps_scrolling::Scrolling(bool scroll) {
  isScrolling = scroll;
  if (scroll && ScrollRect) ScrollRect->inertia = true;
}

void maps_scrolling::FixedUpdate() {
  // A handle below the limit ends scrolling without waiting for Scrolling(false).
  if (ScrollRect && ScrollRect->HandleSize() < kLeastHandle) isScrolling = false;
}

}  // namespace ember
