/*
 * Turns a sprite and its placement into a drawable picture, and finds the upright box that
 * encloses it. A 2 by 1 picture turned by 90 degrees has a box of 1 by 2.
 */
#include "engine/draw_item.hpp"

#include <glm/common.hpp>

namespace bf {

Box DrawItem::bounds() const {
  const Vec2 size = glm::abs(image->size * place.scale);
  const Vec2 axis = glm::abs(direction(place.angle));
  return Box::around(place.position, {size.x * axis.x + size.y * axis.y, size.x * axis.y + size.y * axis.x});
}

DrawItem draw_item(const Sprite& sprite, const Transform& place) {
  // Pivot (0, 0) on a 2 by 1 image puts the centre at (1, 0.5) before placement.
  const Vec2 centre = place.apply((0.5F - sprite.pivot) * sprite.image->size);
  return {.image = sprite.image,
          .place = {centre, place.scale, place.angle},
          .colour = sprite.colour,
          .order = sprite.order};
}

}  // namespace bf
