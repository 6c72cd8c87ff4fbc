/*
 * Draws a world's items in list order, so that later ones lie over earlier ones. paint() first
 * brings textures and labels in line with the open scene and the zoom, then builds the list and
 * starts from the last item that hides all behind it. Pictures and text both end in copy(), which
 * turns world units, with y upwards, into viewport pixels, with y downwards.
 */
#include "platform/painter.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/world.hpp"

namespace bf {

Painter::Painter(Window& window, const std::string& assets, Decoded head_start)
    : window_(window),
      textures_(window.renderer()),
      labels_(assets + "/font.ttf", textures_),
      backdrop_(window.renderer()) {
  // These become textures now, so keep_only() finds them held at the first paint and does not
  // decode them again.
  textures_.add(std::move(head_start));
}

void Painter::paint(const World& world) {
  if (scenes_seen_ != world.scenes_opened()) {
    scenes_seen_ = world.scenes_opened();
    textures_.keep_only(images_in_use(world));
    labels_.clear();
  }

  const SDL_Rect area = window_.viewport();
  const Vec2 zoom = Vec2(area.w, area.h) / view.size();
  // Label sizes in pixels follow from the zoom, so a resized window makes all cached labels stale.
  if (std::exchange(pixels_per_unit_, zoom) != zoom) labels_.clear();

  // Nothing behind a room or a full-screen ad can be seen, and without bars there is nothing left to clear.
  build_draw_list(world, items_);
  // The search runs from the top down. If item 2 of 0 to 4 covers the view, base() points at item
  // 3, and the loop below draws 3 and 4. If none does, base() is the start of the list and
  // everything is drawn.
  const auto backdrop =
      std::find_if(items_.rbegin(), items_.rend(), [this](const DrawItem& item) { return fills_view(item); });
  const bool covered = backdrop != items_.rend();

  SDL_Renderer* renderer = &window_.renderer();
  if (!covered || window_.has_bars()) {
    SDL_SetRenderDrawColor(renderer, 0x26, 0x32, 0x4d, 255);
    SDL_RenderClear(renderer);
  }
  SDL_RenderSetViewport(renderer, &area);
  if (covered) backdrop_.draw(*backdrop, area, [&] { paint(*backdrop); });
  std::for_each(backdrop.base(), items_.end(), [this](const DrawItem& item) { paint(item); });
  // While a viewport is set, SDL rescales and clamps finger events to it, but not the mouse's.
  SDL_RenderSetViewport(renderer, nullptr);
}

void Painter::save(const std::string& file) const {
  const SDL_Rect area = window_.viewport();
  const Surface picture(
      checked(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24), "make a picture"));
  // SDL promises nothing about the pixels after SDL_RenderPresent(), so they must be read before
  // it.
  if (SDL_RenderReadPixels(&window_.renderer(), &area, picture->format->format, picture->pixels,
                           picture->pitch) != 0 ||
      IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw PlatformError("cannot save " + file + ": " + SDL_GetError());
  }
}

bool Painter::fills_view(const DrawItem& item) {
  if (item.image == nullptr || item.place.angle != 0) return false;
  // The slack lets a picture of exactly the view's size pass in spite of rounding.
  const Box reach = Box::around(item.place.position, item.bounds().size() + 1e-3F);
  return reach.contains(view.min) && reach.contains(view.max) &&
         is_opaque(textures_.get(*item.image), item.colour);
}

void Painter::paint(const DrawItem& item) {
  if (item.text != nullptr) {
    paint_text(item);
  } else {
    copy(textures_.get(*item.image), item.place, item.image->size, item.colour);
  }
}

void Painter::paint_text(const DrawItem& item) {
  const Text& text = *item.text;
  SDL_Texture* label = labels_.get(text.text, std::max(static_cast<int>(text.size * pixels_per_unit_.y), 1));
  if (label == nullptr) return;

  glm::ivec2 pixels{};
  SDL_QueryTexture(label, nullptr, nullptr, &pixels.x, &pixels.y);
  Vec2 size = Vec2(pixels) / pixels_per_unit_;
  // Shrinks both sides alike and never enlarges: a label 4 units wide with a limit of 3 is scaled
  // by 0.75.
  if (text.max_width > 0) size *= std::min(text.max_width / size.x, 1.F);

  Transform place = item.place;
  place.position = place.apply((0.5F - text.pivot) * size);
  // Letters are crisp only when their pixels meet the screen's.
  const Vec2 corner = (place.position - size / 2.F - view.min) * pixels_per_unit_;
  place.position += (glm::round(corner) - corner) / pixels_per_unit_;
  copy(*label, place, size, item.colour);
}

void Painter::copy(SDL_Texture& texture, const Transform& place, Vec2 size, Colour colour) {
  const Vec2 extent = glm::abs(size * place.scale) * pixels_per_unit_;
  const Vec2 centre = Vec2(place.position.x - view.min.x, view.max.y - place.position.y) * pixels_per_unit_;
  const SDL_FRect area{centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
  // The extent above is absolute, so a negative scale survives only as this flip.
  const int flip = (place.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (place.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);

  // Tint is state of the texture, which several items may share, so it is set before every copy.
  textures_.tint(texture, colour);
  // SDL turns clockwise for positive angles, hence the minus sign.
  SDL_RenderCopyExF(&window_.renderer(), &texture, nullptr, &area, -place.angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace bf
