/*
 * Passes each listed sprite to the painter at the future camera's scale, adding no quads.
 */
#include "platform/graphics/drawings_ahead.h"

#include "platform/graphics/painter.h"

namespace ember {

void DrawingsAhead::Draw(Painter& painter) {
  const float pixelsPerUnit = Camera::ArtScale(viewHeight);
  for (const Sprite& sprite : sprites) painter.DrawAhead(sprite, pixelsPerUnit);
}

}  // namespace ember
