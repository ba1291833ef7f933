/*
 * Builds a tree of objects from a figure's parts, and goes through AddFigure again for a part that
 * holds another figure.
 */
#include "platform/animation/figure.h"

#include "platform/graphics/display.h"

namespace ember {
namespace {

void AddParts(GameObject& parent, Vec2 parentPivot, const std::vector<Figure::Part>& parts) {
  for (const Figure::Part& part : parts) {
    GameObject& object = parent.AddChild(part.name);
    object.SetActive(!part.hidden);
    // Joints are given in the coordinates of the whole drawing, so a pivot of 10 under a parent's
    // 4 becomes 6.
    object.SetLocalPosition({ArtToWorld(part.pivot + part.shift - parentPivot), part.depth});
    object.SetRotation(-part.angle);
    object.SetLocalScale(part.scale);
    object.tint = part.color;
    if (part.order != 0) object.Add<DrawOrder>(part.order);
    // Moves the drawing back by the joint, so that the part turns about it.
    if (part.sprite) object.Add<SpriteRenderer>(part.sprite).offset = -part.pivot;
    if (part.particles) object.Add<ParticleEmitter>(*part.particles);
    if (!part.figure.empty()) AddFigure(object, part.figure);
    AddParts(object, part.pivot, part.parts);
  }
}

}  // namespace

void AddFigure(GameObject& object, std::string_view name) {
  const Figure& figure = Figure::Load(name);
  AddParts(object, Vec2{0}, figure.parts);
  // The parts come first, so that the animator can find them as soon as it plays.
  if (figure.animation) object.Add<Animator>(figure.animation);
}

}  // namespace ember
