/*
 * Routes each frame's input events to the widgets under them. A press opens an entry in the finger
 * map, moves update it and a lift removes it, so events of an unknown finger are ignored.
 * HandlerAt finds the topmost blocking visual at a pixel, and DragTakerFrom climbs from a handler
 * to the nearest enabled one that takes drags. Callbacks go out through Tell, which skips a null
 * handler.
 */
#include "platform/ui/pointers.h"

#include "platform/graphics/display.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

// A finger that travels farther than this, in layout units, is stroking rather than tapping.
constexpr float kTapTravel = 24;

bool StopsPointer(Visual& visual) {
  const auto* image = dynamic_cast<Image*>(&visual);
  return image ? image->blocksPointer : dynamic_cast<PointerHandler*>(&visual) != nullptr;
}

template <class... Args>
void Tell(const Ref<PointerHandler>& handler, void (PointerHandler::*callback)(Args...),
          Args... args) {
  if (handler) handler->Guarded([&] { (handler.Get()->*callback)(args...); });
}

}  // namespace

bool PointerHandler::IsReachable() {
  return IsActiveAndEnabled() &&
         Pointers::HandlerAt(Get<Rect>()->ScreenBounds().Centre()).Get() == this;
}

Ref<PointerHandler> Pointers::HandlerAt(Vec2 pixel) {
  Ref<GameObject> top;
  int topOrder = std::numeric_limits<int>::min();
  VisitVisuals([&](Visual& visual, const Placement& placement) {
    // Only lower orders are skipped, so among equals the visual visited last wins: with orders 0,
    // 5 and 5 the third is kept. Fully transparent visuals never stop a finger.
    if (placement.order < topOrder || placement.tint.a <= 0 || !StopsPointer(visual)) return;
    const Ref<Rect> rect = visual.Get<Rect>();
    if (rect && placement.clip.Contains(pixel) &&
        placement.toScreen.Bounds(rect->Bounds()).Contains(pixel)) {
      top = visual.Object();
      topOrder = placement.order;
    }
  });
  if (!top) return nullptr;
  // A panel swallows the press unless it lies in a list, which can still be dragged by it.
  const Ref<PointerHandler> own = top->Get<PointerHandler>();
  return own && own->Enabled() ? own : DragTakerFrom(top->GetInParents<PointerHandler>());
}

void Pointers::BeginFrame() {
  const Input& input = Use<Input>();
  for (const InputEvent& event : input.Events()) {
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
      Tell(DragTakerFrom(HandlerAt(input.PointerPosition())), &PointerHandler::OnWheel,
           wheel->steps);
    }
    const auto* pointer = std::get_if<PointerEvent>(&event);
    if (!pointer) continue;
    if (pointer->phase == PointerEvent::Phase::Down) {
      Press(*pointer);
    } else if (const auto finger = _fingers.find(pointer->id); finger != _fingers.end()) {
      Move(finger->second, pointer->position);
      if (pointer->phase == PointerEvent::Phase::Up) Lift(pointer->id);
    }
  }
}

void Pointers::Press(const PointerEvent& event) {
  // A second press with the same id first ends the earlier one, so its handler still gets its
  // OnPointerUp.
  if (_fingers.contains(event.id)) Lift(event.id);
  Finger& finger = _fingers[event.id] = {event.position, HandlerAt(event.position)};
  Hover(finger, finger.pressed);
  Tell(finger.pressed, &PointerHandler::OnPointerDown, event.position);
}

void Pointers::Lift(std::int64_t id) {
  // The entry leaves the map before any callback runs, and the local copy serves the rest of the
  // lift.
  Finger finger = _fingers.extract(id).mapped();
  // This must be settled before Hover clears `over`. A finger that was handed to a list, or that
  // lifts off its widget, does not click.
  const bool tapped = !finger.dragged && finger.over == finger.pressed;
  Hover(finger, nullptr);
  Tell(finger.pressed, &PointerHandler::OnPointerUp);
  if (tapped) Tell(finger.pressed, &PointerHandler::OnClick);
}

void Pointers::Move(Finger& finger, Vec2 position) {
  const float travel = glm::distance(finger.start, position) / Use<Display>().PixelsPerLayoutUnit();
  // Travel counts from where the finger came down, not from its last position. Without a taker
  // `dragged` stays false, so a long stroke that ends on the same widget still clicks it.
  if (!finger.dragged && travel > kTapTravel) {
    const Ref<PointerHandler> taker = DragTakerFrom(finger.pressed);
    finger.dragged = bool(taker);
    if (taker && taker != finger.pressed) {
      // The child gets OnPointerUp without a click. The taker's press starts at the current
      // position, so a list does not jump by the distance already travelled.
      Tell(std::exchange(finger.pressed, taker), &PointerHandler::OnPointerUp);
      Tell(taker, &PointerHandler::OnPointerDown, position);
    }
  }
  Tell(finger.pressed, &PointerHandler::OnPointerDrag, position);
  Hover(finger, HandlerAt(position));
}

void Pointers::Hover(Finger& finger, Ref<PointerHandler> handler) {
  if (handler == finger.over) return;
  // `over` is replaced before the old handler hears of its exit, and the exit comes before the new
  // handler's enter.
  Tell(std::exchange(finger.over, handler), &PointerHandler::OnPointerExit);
  Tell(handler, &PointerHandler::OnPointerEnter);
}

Ref<PointerHandler> Pointers::DragTakerFrom(Ref<PointerHandler> handler) {
  // A handler that takes no drags or is disabled passes the search to its parent's chain, until
  // one qualifies or the hierarchy ends in null.
  if (!handler || (handler->TakesDrags() && handler->Enabled())) return handler;
  const Ref<GameObject> parent = handler->Object().Parent();
  return parent ? DragTakerFrom(parent->GetInParents<PointerHandler>()) : nullptr;
}

}  // namespace ember
