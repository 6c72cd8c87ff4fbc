#pragma once

#include <span>
#include <unordered_map>

#include "engine/media.hpp"
#include "platform/sdl.hpp"

namespace bf {

/// Decodes each image once and keeps it for as long as a scene uses it.
class Textures {
 public:
  explicit Textures(SDL_Renderer& renderer);

  /// Frees all other images and decodes those that are new, side by side.
  void keep_only(std::span<const Image* const> images);
  SDL_Texture& get(const Image& image);

  /// A texture that the caller keeps.
  Texture make(Surface surface) const;
  /// Sets the colour that the texture is next drawn with.
  void tint(SDL_Texture& texture, Colour colour) const;

 private:
  Surface decode(const Image& image) const;
  Surface prepare(Surface surface) const;
  Texture upload(const SDL_Surface& surface) const;

  SDL_Renderer& renderer_;
  SDL_BlendMode blend_;
  std::unordered_map<const Image*, Texture> textures_;
};

}  // namespace bf
