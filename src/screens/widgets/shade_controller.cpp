/*
 * On saves each image's own grey flag before setting it, and Off puts the flags back.
 */
#include "screens/widgets/shade_controller.h"

namespace ember {

void ShadeController::SetIsShaded(bool shaded) {
  // A second On in a row would save the shade itself as the images' own look.
  if (std::exchange(_isShaded, shaded) == shaded) return;
  shaded ? On() : Off();
}

void ShadeController::On() {
  materials.clear();
  for (const Ref<Image>& image : images) {
    // A missing image still takes an entry, so that both lists keep the same indexes.
    materials.push_back(image && std::exchange(image->grey, true));
  }
}

void ShadeController::Off() {
  for (size_t i = 0; i < std::min(images.size(), materials.size()); ++i) {
    if (images[i]) images[i]->grey = materials[i];
  }
}

}  // namespace ember
