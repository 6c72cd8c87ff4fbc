#include "platform/window.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <glm/common.hpp>
#include <string_view>

namespace bf {
namespace {

Subsystem start_video(Window::Mode mode) {
  if (mode == Window::Mode::offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // One touch is one event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  return Subsystem(SDL_INIT_VIDEO);
}

// Without a display SDL quietly picks a driver that shows nothing.
bool can_be_seen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

SDL_Window* open_window(Uint32 flags) {
  return SDL_CreateWindow("Ball Factory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
}

}  // namespace

Window::Window(Mode mode) : video_(start_video(mode)) {
  const bool shown = mode != Mode::offscreen;
  if (!video_.running() || (shown && !can_be_seen())) {
    throw PlatformError("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }

  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (shown) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Asking for OpenGL now spares the renderer making the window a second time.
  window_.reset(open_window(flags | SDL_WINDOW_OPENGL));
  if (!window_) window_.reset(checked(open_window(flags), "open a window"));
  SDL_SetWindowMinimumSize(window_.get(), 320, 180);
  renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0),
                          "draw in the window"));
}

SDL_Rect Window::viewport() const {
  const glm::ivec2 whole = pixels();
  const int width = std::max(std::min(whole.x, whole.y * 16 / 9), 1);
  const int height = std::max(std::min(whole.y, whole.x * 9 / 16), 1);
  return {(whole.x - width) / 2, (whole.y - height) / 2, width, height};
}

bool Window::has_bars() const {
  const SDL_Rect area = viewport();
  return glm::ivec2(area.w, area.h) != pixels();
}

Vec2 Window::size() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::to_world(Vec2 share) const {
  const SDL_Rect area = viewport();
  const Vec2 within = (share * Vec2(pixels()) - Vec2(area.x, area.y)) / Vec2(area.w, area.h);
  return view.min + Vec2(within.x, 1 - within.y) * view.size();
}

std::chrono::nanoseconds Window::refresh_period() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return std::chrono::nanoseconds(std::chrono::seconds(1)) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

void Window::show(const std::string& icon_file) {
  const Surface icon(checked(IMG_Load(icon_file.c_str()), "load " + icon_file));
  SDL_SetWindowIcon(window_.get(), icon.get());
  SDL_ShowWindow(window_.get());
}

glm::ivec2 Window::pixels() const {
  glm::ivec2 pixels{};
  SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
  return pixels;
}

}  // namespace bf
