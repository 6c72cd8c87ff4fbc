/*
 * Changes a sprite's picture by swapping it with a spare, so the old one can be switched back to.
 */
#include "engine/components.hpp"

#include <fmt/core.h>

#include "engine/errors.hpp"

namespace bf {

void Sprite::switch_to(std::string_view name) {
  if (image->name == name) return;
  for (const Image*& spare : spares) {
    if (spare->name == name) return std::swap(image, spare);
  }
  throw SceneError(fmt::format(R"(No image "{}" to switch to)", name));
}

}  // namespace bf
