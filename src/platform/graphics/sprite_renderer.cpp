/*
 * Draws a sprite once or endlessly; `frame`, `offset` and `flipX` count only when it is drawn
 * once.
 */
#include "platform/graphics/sprite_renderer.h"

#include "platform/graphics/painter.h"

namespace ember {

void SpriteRenderer::Draw(Painter& painter) {
  painter.AddOrder(order);
  if (endless) return painter.DrawEndless(sprite, color);
  painter.DrawSprite(frame ? frame : sprite, color, Affine::From(offset, 0, {flipX ? -1 : 1, 1}));
}

}  // namespace ember
