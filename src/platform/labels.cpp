/*
 * Renders a text once for each pixel size and keeps the texture, which stays valid until clear().
 */
#include "platform/labels.hpp"

#include "engine/errors.hpp"

namespace bf {

Labels::Labels(const std::string& font_file, Textures& textures)
    : font_(TTF_OpenFont(font_file.c_str(), 16)), textures_(textures) {
  if (!font_) throw AssetError("missing or damaged font " + font_file);
}

SDL_Texture* Labels::get(const std::string& text, int pixel_size) {
  const auto [label, is_new] = labels_.try_emplace({pixel_size, text});
  if (is_new) {
    // The size is a state of the shared font, so it is set before each rendering.
    TTF_SetFontSize(font_.get(), pixel_size);
    Surface surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), {255, 255, 255, 255}));
    // Without a surface the entry stays null, and the text is not tried again.
    if (surface) label->second = textures_.make(std::move(surface));
  }
  return label->second.get();
}

}  // namespace bf
