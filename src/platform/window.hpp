#pragma once

#include <chrono>

#include "engine/geometry.hpp"
#include "platform/sdl.hpp"

namespace bf {

/// A window and its renderer. The view fills as much of it as 16:9 allows.
class Window {
 public:
  enum class Mode { windowed, fullscreen, offscreen };

  /// It is 1280×720, or as near to that as fits on the display, and stays out of sight until show().
  explicit Window(Mode mode);

  SDL_Renderer& renderer() const { return *renderer_; }
  /// Where the view lies, in real pixels.
  SDL_Rect viewport() const;
  bool has_bars() const;
  /// In the units of mouse events, which at high DPI are not pixels.
  Vec2 size() const;
  /// `share` runs from (0, 0) at the window's top left to (1, 1) at its bottom right.
  Vec2 to_world(Vec2 share) const;
  std::chrono::nanoseconds refresh_period() const;

  void show(const std::string& icon_file);
  /// Shrinks the window if its frame does not fit. A frame can be measured only after show().
  void make_room_for_frame();

 private:
  glm::ivec2 pixels() const;

  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  glm::ivec2 asked_{};  // The size it was opened with.
};

}  // namespace bf
