#include "platform/textures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <future>
#include <vector>

#include "engine/errors.hpp"

namespace bf {
namespace {

// With premultiplied alpha a scaled or turned picture gets no dark fringe. The software renderer lacks it.
SDL_BlendMode best_blend(SDL_Renderer& renderer) {
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  const bool supported = SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0;
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  return supported ? premultiplied : SDL_BLENDMODE_BLEND;
}

Uint8 to_byte(float share) { return static_cast<Uint8>(std::lround(share * 255)); }

}  // namespace

Textures::Textures(SDL_Renderer& renderer) : renderer_(renderer), blend_(best_blend(renderer)) {
  IMG_Init(IMG_INIT_PNG);  // Before any thread decodes: it is not safe to race for.
}

void Textures::keep_only(std::span<const Image* const> images) {
  std::erase_if(textures_,
                [&](const auto& kept) { return std::count(images.begin(), images.end(), kept.first) == 0; });

  std::vector<const Image*> missing;
  std::copy_if(images.begin(), images.end(), std::back_inserter(missing),
               [&](const Image* image) { return !textures_.contains(image); });
  if (missing.empty()) return;

  // The largest, usually the room, takes about as long as all the rest.
  const Image* largest = *std::max_element(missing.begin(), missing.end(), [](const Image* a, const Image* b) {
    return a->size.x * a->size.y < b->size.x * b->size.y;
  });
  auto decoding = std::async(std::launch::async, [&] { return decode(*largest); });
  for (const Image* image : missing) {
    if (image != largest) get(*image);
  }
  textures_[largest] = upload(*decoding.get());
}

SDL_Texture& Textures::get(const Image& image) {
  Texture& texture = textures_[&image];
  if (!texture) texture = upload(*decode(image));
  return *texture;
}

Texture Textures::make(Surface surface) const { return upload(*prepare(std::move(surface))); }

void Textures::tint(SDL_Texture& texture, Colour colour) const {
  Uint32 format = 0;
  SDL_QueryTexture(&texture, &format, nullptr, nullptr, nullptr);
  const bool opaque = colour.a >= 1 && !SDL_ISPIXELFORMAT_ALPHA(format);
  SDL_SetTextureBlendMode(&texture, opaque ? SDL_BLENDMODE_NONE : blend_);

  const Colour light = blend_ == SDL_BLENDMODE_BLEND ? colour : colour * colour.a;
  SDL_SetTextureColorMod(&texture, to_byte(light.r), to_byte(light.g), to_byte(light.b));
  SDL_SetTextureAlphaMod(&texture, to_byte(colour.a));
}

Surface Textures::decode(const Image& image) const {
  Surface surface(IMG_Load(image.file.c_str()));
  if (!surface) throw AssetError("damaged image " + image.file);
  return prepare(std::move(surface));
}

Surface Textures::prepare(Surface surface) const {
  const bool opaque = surface->format->Amask == 0 && SDL_HasColorKey(surface.get()) == SDL_FALSE;
  const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  surface.reset(checked(SDL_ConvertSurfaceFormat(surface.get(), format, 0), "convert an image"));
  if (!opaque && blend_ != SDL_BLENDMODE_BLEND) {
    SDL_PremultiplyAlpha(surface->w, surface->h, format, surface->pixels, surface->pitch, format,
                         surface->pixels, surface->pitch);
  }
  return surface;
}

Texture Textures::upload(const SDL_Surface& surface) const {
  Texture texture(checked(
      SDL_CreateTexture(&renderer_, surface.format->format, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
      "make a texture"));
  SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
  return texture;
}

}  // namespace bf
