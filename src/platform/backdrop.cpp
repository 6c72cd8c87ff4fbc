#include "platform/backdrop.hpp"

#include <utility>

namespace bf {

// The copy is made on a backdrop's second frame: the first is busy enough, and one that changes gets none.
void Backdrop::draw(const DrawItem& item, const SDL_Rect& area, const std::function<void()>& paint) {
  const Look look{item.image, item.place.position, item.place.scale, item.colour, {area.w, area.h}};
  const bool steady = std::exchange(look_, look) == look;
  if (!steady) kept_.reset();
  if (steady && (kept_ || keep(paint))) {
    SDL_RenderCopy(&renderer_, kept_.get(), nullptr, nullptr);
  } else {
    paint();
  }
}

bool Backdrop::keep(const std::function<void()>& paint) {
  Texture copy(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, look_.pixels.x,
                                 look_.pixels.y));
  if (!copy || SDL_SetRenderTarget(&renderer_, copy.get()) != 0) return false;
  paint();
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeNearest);
  kept_ = std::move(copy);
  return true;
}

}  // namespace bf
