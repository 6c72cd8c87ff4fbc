#pragma once

#include <vector>

#include "engine/draw_item.hpp"

namespace bf {

class World;

/// Fills `items` with what can be seen, back to front. They are good until the world next changes.
void build_draw_list(const World& world, std::vector<DrawItem>& items);

/// Every picture that the world's objects may show, each once: what is worth keeping decoded.
std::vector<const Image*> images_in_use(const World& world);

}  // namespace bf
