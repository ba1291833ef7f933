/*
 * Runs the newest active listener's callback when the exit key is released.
 */
#include "screens/widgets/back_key.h"

#include "platform/input/input.h"

namespace ember {

void BackKeyListener::Update() {
  if (!Use<Input>().Released(Controls::kExit) || _listeners->back().Get() != this) return;
  const std::uint64_t frame = Time::Clock().frame;
  // The callback may disable this listener and leave an older one last; the shared frame number
  // stops that one from answering the same release.
  if (std::exchange(*_answeredFrame, frame) != frame) _goBack();
}

}  // namespace ember
