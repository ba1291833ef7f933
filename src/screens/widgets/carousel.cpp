/*
 * Each move sends triggers to the few cards around `current` and then shifts `current` by one, so
 * the animators and the index must change together. Triggers go through SafeAction, which drops
 * places past either end, so the loops need no bounds of their own.
 */
#include "screens/widgets/carousel.h"

#include "platform/animation/animator.h"

namespace ember {

void Carousel::SwipeLeft() {
  // The turn is taken before the end is checked, so a swipe at the last card also restarts the
  // wait.
  if (!TakeTurn() || CantSwipeRight()) return;
  SafeAction(HideCardLeft, current - 1);
  // With `current` at 2, card 1 hides, 2 leaves the centre, 3 enters it and 4 comes out of hiding
  // at the right.
  for (int i = current; i <= current + 2; ++i) SafeAction(SwipeLeft, i);
  ++current;
}

void Carousel::SwipeRight() {
  if (!TakeTurn() || CantSwipeLeft()) return;
  SafeAction(HideCardRight, current + 1);
  for (int i = current; i >= current - 2; --i) SafeAction(SwipeRight, i);
  --current;
}

void Carousel::ReorderCards() {
  if (current < Count()) Swipe();
}

void Carousel::Swipe() {
  SafeAction(SwipeLeft, current - 1);
  SafeAction(SwipeRight, current + 1);
  for (int i = current - 2; i >= 0; --i) SafeAction(HideCardLeft, i);
  for (int i = current + 2; i < Count(); ++i) SafeAction(HideCardRight, i);
}

void Carousel::SwipeLeft(GameObject& card) { card.Get<Animator>()->SetTrigger(NeedMoveLeft); }
void Carousel::SwipeRight(GameObject& card) { card.Get<Animator>()->SetTrigger(NeedMoveRight); }
void Carousel::HideCardLeft(GameObject& card) { card.Get<Animator>()->SetTrigger(HideLeft); }
void Carousel::HideCardRight(GameObject& card) { card.Get<Animator>()->SetTrigger(HideRight); }

void Carousel::SafeAction(void (*action)(GameObject&), int i) const {
  if (i < 0 || i >= Count()) return;
  if (const Ref<GameObject> card = CardAt(static_cast<size_t>(i))) action(*card);
}

bool Carousel::TakeTurn() {
  if (_currentTimeOut < timeout) return false;
  _currentTimeOut = 0;
  return true;
}

void SwipeController::DestroyCards() {
  for (size_t i = 0; i < cards.size(); ++i) Destroy(CardAt(i));
  cards.clear();
  // Cards added later are dealt around the first one again.
  current = 0;
}

Ref<GameObject> SwipeController::CardAt(size_t index) const {
  return cards[index] ? &cards[index]->Object() : nullptr;
}

}  // namespace ember
