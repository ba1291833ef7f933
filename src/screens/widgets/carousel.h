#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "platform/core/core.h"

namespace ember {

// One card in the centre and its neighbours at the sides. It moves them by setting triggers on
// their animators, which know five places: hidden left, left, centre, right and hidden right.
class Carousel : public Component {
 public:
  static constexpr std::string_view NeedMoveLeft = "NeedMoveLeft";
  static constexpr std::string_view NeedMoveRight = "NeedMoveRight";
  static constexpr std::string_view HideLeft = "HideLeftTrigger";
  static constexpr std::string_view HideRight = "HideRightTrigger";

  // Whether there is no card on that side.
  bool CantSwipeLeft() const { return current == 0; }
  bool CantSwipeRight() const { return current >= Count() - 1; }

  void SwipeLeft();   // To the next card.
  void SwipeRight();  // To the previous one.
  // Deals the cards, which all begin in the centre, out around `current`.
  void ReorderCards();
  void Swipe();

  static void SwipeLeft(GameObject& card);
  static void SwipeRight(GameObject& card);
  static void HideCardLeft(GameObject& card);
  static void HideCardRight(GameObject& card);
  // Does nothing if there is no such card.
  void SafeAction(void (*action)(GameObject&), int i) const;

  int current = 0;
  float timeout = 0.1f;  // The least time between two moves.

 protected:
  void Start() override { ReorderCards(); }
  void Update() override { _currentTimeOut += Time::Delta(); }

 private:
  virtual int Count() const = 0;
  virtual Ref<GameObject> CardAt(size_t index) const = 0;

  bool TakeTurn();

  float _currentTimeOut = std::numeric_limits<float>::max();
};

// A carousel of cards that are known by a component.
class SwipeController : public Carousel {
 public:
  // Makes a card below this object and puts it last.
  template <class Card>
  Card& AddCard(const Template& source) {
    Card& card = *Object().AddChild(source).Get<Card>();
    cards.emplace_back(card);
    return card;
  }

  // Empty if there are no cards.
  template <class Card>
  Ref<Card> CurrentCard() const {
    return current < Count() ? cards[static_cast<size_t>(current)].As<Card>() : nullptr;
  }

  void DestroyCards();

  std::vector<Ref<Component>> cards;

 private:
  int Count() const override { return static_cast<int>(cards.size()); }
  Ref<GameObject> CardAt(size_t index) const override;
};

// A carousel of plain objects.
class GeneralSwipeController final : public Carousel {
 public:
  std::vector<Ref<GameObject>> cards;

 private:
  int Count() const override { return static_cast<int>(cards.size()); }
  Ref<GameObject> CardAt(size_t index) const override { return cards[index]; }
};

}  // namespace ember
