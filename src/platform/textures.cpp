/*
 * Turns image files into SDL textures and holds one for each image in use. keep_only() swaps one
 * scene's set for the next, add() takes pictures decoded earlier and get() fills gaps on demand;
 * all three go through make(). The blend mode chosen at construction governs both how make()
 * writes pixels and how tint() colours them, so those two must agree.
 */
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
  // Setting the mode serves as a probe: SDL returns an error if the renderer lacks it. The next
  // line undoes the trial.
  const bool supported = SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0;
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  return supported ? premultiplied : SDL_BLENDMODE_BLEND;
}

// Expects 0 to 1: 0.5 gives 127.5, rounded to 128, while 1.2 would give 306, too much for a byte.
Uint8 to_byte(float share) { return static_cast<Uint8>(std::lround(share * 255)); }

float area(const Image* image) { return image->size.x * image->size.y; }

Surface decode(const Image& image) {
  Surface surface(IMG_Load(image.file.c_str()));
  if (!surface) throw AssetError("damaged image " + image.file);
  return surface;
}

struct Shape {
  Uint32 format = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Shape&) const = default;
};

Shape shape_of(SDL_Texture& texture) {
  Shape shape;
  SDL_QueryTexture(&texture, &shape.format, nullptr, &shape.width, &shape.height);
  return shape;
}

}  // namespace

Decoded decode_all(const std::vector<const Image*>& images) {
  Decoded decoded;
  for (const Image* image : images) decoded[image] = decode(*image);
  return decoded;
}

Textures::Textures(SDL_Renderer& renderer) : renderer_(renderer), blend_(best_blend(renderer)) {
  IMG_Init(IMG_INIT_PNG);  // Before two threads decode at once: it is not safe to race for.
}

// A room takes about as long to decode as all the rest of its scene, so it gets a thread of its own. It also
// gets the old room's texture: most of what a new one costs is the fresh memory.
void Textures::keep_only(std::span<const Image* const> images) {
  const auto dropped = [&](const auto& held) {
    return std::count(images.begin(), images.end(), held.first) == 0;
  };
  std::vector<const Image*> missing;
  std::copy_if(images.begin(), images.end(), std::back_inserter(missing),
               [&](const Image* image) { return !textures_.contains(image); });
  // Without this return, max_element() below would yield the end of an empty list, which must not
  // be dereferenced.
  if (missing.empty()) {
    std::erase_if(textures_, dropped);
    return;
  }

  const Image* room = *std::max_element(missing.begin(), missing.end(),
                                        [](const Image* a, const Image* b) { return area(a) < area(b); });
  // decode() touches no member, so it can run beside the code below, which changes textures_ and
  // strip_.
  auto decoding = std::async(std::launch::async, decode, std::cref(*room));
  Texture spare;
  for (auto& held : textures_) {
    // Only a dropped image gives up its texture. The empty entry left behind goes in the erase
    // that follows.
    if (dropped(held) && held.first->size == room->size) spare = std::move(held.second);
  }
  std::erase_if(textures_, dropped);
  for (const Image* image : missing) {
    if (image != room) get(*image);
  }
  // Textures are made on the calling thread, not the decoding one. The future's get() waits, and
  // rethrows if the decoding failed.
  textures_[room] = make(decoding.get(), std::move(spare));
}

void Textures::add(Decoded&& decoded) {
  for (auto& [image, surface] : decoded) textures_[image] = make(std::move(surface));
}

SDL_Texture& Textures::get(const Image& image) {
  // A new image gets an empty entry, which the next line fills. The reference returned holds until
  // keep_only() drops the image or add() replaces it.
  Texture& texture = textures_[&image];
  if (!texture) texture = make(decode(image));
  return *texture;
}

Texture Textures::make(Surface surface, Texture spare) {
  // A palette or colour key can hide transparency that the alpha mask does not show. Conversion
  // turns it into real alpha, so such pictures count as having alpha below.
  if (surface->format->palette != nullptr || SDL_HasColorKey(surface.get()) == SDL_TRUE) {
    surface.reset(
        checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert an image"));
  }
  const bool has_alpha = surface->format->Amask != 0;
  const Shape shape{has_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, surface->w, surface->h};
  Texture texture = std::move(spare);
  // keep_only() compares only image sizes, so a spare may still differ in format or pixels and is
  // then replaced.
  if (!texture || shape_of(*texture) != shape) {
    texture.reset(checked(
        SDL_CreateTexture(&renderer_, shape.format, SDL_TEXTUREACCESS_STATIC, shape.width, shape.height),
        "make a texture"));
  }

  // A strip at a time, so that no second copy of the whole picture is needed.
  constexpr int strip_height = 64;
  // Both formats take 4 bytes a pixel: a width of 1280 gives 5120 bytes a row.
  const int pitch = shape.width * 4;
  strip_.resize(static_cast<std::size_t>(shape.width) * strip_height);
  for (int y = 0; y < shape.height; y += strip_height) {
    // The last strip may be shorter: 100 rows go as 64 and 36.
    const SDL_Rect strip{0, y, shape.width, std::min(strip_height, shape.height - y)};
    const Uint8* rows =
        static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    SDL_ConvertPixels(strip.w, strip.h, surface->format->format, rows, surface->pitch, shape.format,
                      strip_.data(), pitch);
    if (has_alpha && blend_ != SDL_BLENDMODE_BLEND) {
      SDL_PremultiplyAlpha(strip.w, strip.h, shape.format, strip_.data(), pitch, shape.format, strip_.data(),
                           pitch);
    }
    SDL_UpdateTexture(texture.get(), &strip, strip_.data(), pitch);
  }
  return texture;
}

void Textures::tint(SDL_Texture& texture, Colour colour) const {
  SDL_SetTextureBlendMode(&texture, is_opaque(texture, colour) ? SDL_BLENDMODE_NONE : blend_);
  // Premultiplied pixels need their colour scaled by alpha too: white at half alpha becomes 0.5 in
  // each channel. SDL's ordinary blend does that multiplication itself.
  const Colour light = blend_ == SDL_BLENDMODE_BLEND ? colour : colour * colour.a;
  SDL_SetTextureColorMod(&texture, to_byte(light.r), to_byte(light.g), to_byte(light.b));
  SDL_SetTextureAlphaMod(&texture, to_byte(colour.a));
}

bool is_opaque(SDL_Texture& texture, Colour colour) {
  // make() gives this format only to pictures without alpha, so the format alone tells.
  return colour.a >= 1 && shape_of(texture).format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace bf
