/*
 * Draws a sprite, a plain colour or raw pixels into an object's rectangle, scaling a borderless
 * sprite by its own proportions unless it is to be stretched.
 */
#include "platform/ui/image.h"

#include "platform/graphics/painter.h"

namespace ember {

void Image::Draw(Painter& painter) {
  Box box = Get<Rect>()->Bounds();
  if (solid) painter.Fill(box, color);
  const Sprite::Shape& shape = sprite.GetShape();
  if (shape.view.Size().x <= 0) return;
  if (fit != Fit::Stretch && shape.borderMin + shape.borderMax == Vec2{0}) {
    // A 100x50 shape in a 200x200 box has room 2 by 4: Inside takes 2 and gives 200x100, Cover
    // takes 4 and gives 400x200.
    const Vec2 room = box.Size() / shape.view.Size();
    const float scale = fit == Fit::Inside ? std::min(room.x, room.y) : std::max(room.x, room.y);
    box = Box::Around(box.Centre(), shape.view.Size() * scale);
  }
  painter.DrawSpriteIn(sprite, box, color, grey);
}

void RawImage::Draw(Painter& painter) {
  if (picture) painter.DrawPicture(*picture, Get<Rect>()->Bounds(), color);
}

}  // namespace ember
