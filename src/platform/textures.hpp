#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/media.hpp"
#include "platform/sdl.hpp"

namespace bf {

using Decoded = std::unordered_map<const Image*, Surface>;

/// Needs no renderer, so it can run on another thread while the window opens.
Decoded decode_all(const std::vector<const Image*>& images);

/// Decodes each image once and keeps it for as long as a scene uses it.
class Textures {
 public:
  explicit Textures(SDL_Renderer& renderer);

  /// Frees all other images and decodes those that are new.
  void keep_only(std::span<const Image* const> images);
  void add(Decoded&& decoded);
  SDL_Texture& get(const Image& image);

  /// A texture that the caller keeps. It is made in `spare`, if that has the right size and kind.
  Texture make(Surface surface, Texture spare = {});
  /// Sets the colour that the texture is next drawn with.
  void tint(SDL_Texture& texture, Colour colour) const;

 private:
  SDL_Renderer& renderer_;
  SDL_BlendMode blend_;
  std::unordered_map<const Image*, Texture> textures_;
  std::vector<Uint32> strip_;
};

/// Whether the texture, drawn in this colour, hides all that is behind it.
bool is_opaque(SDL_Texture& texture, Colour colour);

}  // namespace bf
