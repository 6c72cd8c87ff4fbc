#pragma once

#include "engine/components.hpp"

namespace bf {

/// One thing to draw, in world units: a picture or a line of text.
struct DrawItem {
  const Image* image = nullptr;
  const Text* text = nullptr;
  Transform place;  ///< Of a picture's centre, or of a text's pivot.
  Colour colour = white;
  int order = 0;

  /// The upright box around a picture.
  Box bounds() const;
};

DrawItem draw_item(const Sprite& sprite, const Transform& place);

}  // namespace bf
