/*
 * Collects what the world shows this moment, sorted for drawing, and lists the images that a world
 * or a blueprint refers to. The draw list skips whatever is inactive, flattened or fully
 * transparent, whereas the image lists include it, since it may appear later. Draw items point
 * into the objects' components instead of copying them.
 */
#include "engine/draw_list.hpp"

#include <algorithm>
#include <set>

#include "engine/world.hpp"

namespace bf {
namespace {

void add_images(const Components& has, std::set<const Image*>& images) {
  if (has.sprite) {
    images.insert(has.sprite->image);
    images.insert(has.sprite->spares.begin(), has.sprite->spares.end());
  }
  if (has.particles) images.insert(has.particles->images.begin(), has.particles->images.end());
}

}  // namespace

void build_draw_list(const World& world, std::vector<DrawItem>& items) {
  items.clear();
  for (const auto& object : world.objects()) {
    const Components& has = object->components;
    if (!(has.sprite || has.text || has.particles) || !object->active()) continue;
    const Transform place = object->placement();
    if (place.flat()) continue;

    if (has.sprite && has.sprite->colour.a > 0) {
      const DrawItem item = draw_item(*has.sprite, place);
      // Only sprites are checked against the view; bounds() needs an image, which a text item
      // lacks.
      if (item.bounds().overlaps(view)) items.push_back(item);
    }
    if (has.text && !has.text->text.empty()) {
      items.push_back({nullptr, &*has.text, place, has.text->colour, has.text->order});
    }
    if (has.particles) has.particles->draw(place, world.now(), items);
  }
  // Stable, so that items of equal order keep the order they were added in.
  std::stable_sort(items.begin(), items.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });
}

std::vector<const Image*> images_in_use(const World& world) {
  // The set drops duplicates. It sorts by address, so the order of the result means nothing.
  std::set<const Image*> images;
  for (const auto& object : world.objects()) add_images(object->components, images);
  return {images.begin(), images.end()};
}

std::vector<const Image*> images_in_use(const Blueprint& scene) {
  std::set<const Image*> images;
  for (const auto& plan : scene.objects) add_images(plan.components, images);
  return {images.begin(), images.end()};
}

}  // namespace bf
