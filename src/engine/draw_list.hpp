#pragma once

#include <vector>

#include "engine/draw_item.hpp"

namespace bf {

class World;
struct Blueprint;

/// Fills `items` with what can be seen, back to front. They are good until the world next changes.
void build_draw_list(const World& world, std::vector<DrawItem>& items);

/// Every picture that the world's objects may show, each once: what is worth keeping decoded.
std::vector<const Image*> images_in_use(const World& world);
/// The same for a scene that is yet to be opened.
std::vector<const Image*> images_in_use(const Blueprint& scene);

}  // namespace bf
