#pragma once

#include <vector>

#include "platform/core/core.h"
#include "platform/ui/image.h"

namespace ember {

// Greys out a group of images in every frame for which it is asked to.
class ShadeController final : public Component {
 public:
  // Holds for one frame.
  void RequestShade() { _shaded = true; }

  bool IsShaded() const { return _isShaded; }
  void SetIsShaded(bool shaded);
  void On();
  void Off();

  std::vector<Ref<Image>> images;

 private:
  void Start() override { Update(); }
  void Update() override { SetIsShaded(std::exchange(_shaded, false)); }

  std::vector<bool> materials;  // Whether each image was grey by itself.
  bool _shaded = false;
  bool _isShaded = false;
};

}  // namespace ember
