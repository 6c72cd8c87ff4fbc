#pragma once

#include <functional>

#include "engine/draw_item.hpp"
#include "platform/sdl.hpp"

namespace bf {

/// Keeps a picture that fills the view at the view's own size. Without a graphics card, scaling the room anew
/// for every frame costs more than drawing all the rest.
class Backdrop {
 public:
  explicit Backdrop(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// `paint` draws the item the slow way. `area` is the renderer's viewport.
  void draw(const DrawItem& item, const SDL_Rect& area, const std::function<void()>& paint);

 private:
  struct Look {
    const Image* image = nullptr;
    Vec2 position{};
    Vec2 scale{};
    Colour colour{};
    glm::ivec2 pixels{};

    bool operator==(const Look&) const = default;
  };

  bool keep(const std::function<void()>& paint);

  SDL_Renderer& renderer_;
  Look look_;
  Texture kept_;
};

}  // namespace bf
