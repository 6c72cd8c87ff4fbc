#pragma once

#include <vector>

#include "engine/draw_list.hpp"
#include "platform/backdrop.hpp"
#include "platform/labels.hpp"
#include "platform/textures.hpp"
#include "platform/window.hpp"

namespace bf {

/// Draws a world's draw list into a window.
class Painter {
 public:
  Painter(Window& window, const std::string& assets, Decoded head_start = {});

  void paint(const World& world);
  /// Saves what was just painted as a PNG file.
  void save(const std::string& file) const;

 private:
  bool fills_view(const DrawItem& item);
  void paint(const DrawItem& item);
  void paint_text(const DrawItem& item);
  void copy(SDL_Texture& texture, const Transform& place, Vec2 size, Colour colour);

  Window& window_;
  Textures textures_;
  Labels labels_;
  Backdrop backdrop_;
  std::vector<DrawItem> items_;
  std::uint64_t scenes_seen_ = 0;
  Vec2 pixels_per_unit_{};
};

}  // namespace bf
