#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "platform/textures.hpp"

namespace bf {

/// Lines of text as textures, each set at the very size at which it is shown.
class Labels {
 public:
  Labels(const std::string& font_file, Textures& textures);

  /// Null for a text that has no width.
  SDL_Texture* get(const std::string& text, int pixel_size);
  void clear() { labels_.clear(); }

 private:
  struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
  };

  FontLibrary library_;
  Owned<TTF_Font, TTF_CloseFont> font_;
  Textures& textures_;
  std::map<std::pair<int, std::string>, Texture> labels_;
};

}  // namespace bf
