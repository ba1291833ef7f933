#pragma once

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/pointers.h"

namespace ember {

// One arrow of the on-screen pad. A finger can slide from one to the next without lifting.
class GameButton final : public PointerHandler {
 public:
  std::string ButtonName;  // The virtual button that it holds down.
  Ref<Image> TargetImage;
  Color Pressed;
  Color Released;

 private:
  void OnPointerEnter() override { SetFingers(_fingers + 1); }
  void OnPointerExit() override { SetFingers(_fingers - 1); }
  void OnDisable() override { SetFingers(0); }

  void SetFingers(int fingers);

  int _fingers = 0;
};

}  // namespace ember
