#include "platform/graphics/sprite_renderer.h"

#include "platform/graphics/painter.h"

namespace ember {

void SpriteRenderer::Draw(Painter& painter) {
  painter.AddOrder(order);
  painter.DrawSprite(frame ? frame : sprite, color, Affine::From(offset, 0, {flipX ? -1 : 1, 1}));
}

}  // namespace ember
