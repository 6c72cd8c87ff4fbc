#include "platform/window.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <glm/common.hpp>
#include <string_view>

namespace bf {
namespace {

// A window opens at a whole multiple of 16 by 9, so that it has no bars.
constexpr glm::ivec2 shape{16, 9};
constexpr glm::ivec2 smallest = shape * 20;
constexpr glm::ivec2 largest = shape * 80;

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

SDL_Rect usable_area(int display) {
  SDL_Rect area{0, 0, largest.x, largest.y};  // Stands if the display does not tell.
  SDL_GetDisplayUsableBounds(display, &area);
  return area;
}

// The usable area of the window's display, less the window's frame.
SDL_Rect room_inside_frame(SDL_Window* window) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // Wayland tells of neither frames nor panels: allow for a title bar and one panel.
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = 80;
  const SDL_Rect area = usable_area(SDL_GetWindowDisplayIndex(window));
  return {area.x + left, area.y + top, area.w - left - right, area.h - top - bottom};
}

bool lies_in(SDL_Window* window, const SDL_Rect& room) {
  SDL_Rect place{};
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.w, &place.h);
  SDL_Rect both{};
  SDL_UnionRect(&place, &room, &both);
  return SDL_RectEquals(&both, &room) == SDL_TRUE;
}

// The largest window that fits, in the middle of the room.
SDL_Rect place_in(const SDL_Rect& room) {
  const glm::ivec2 size = glm::clamp(shape * std::min(room.w / shape.x, room.h / shape.y), smallest, largest);
  return {room.x + (room.w - size.x) / 2, room.y + (room.h - size.y) / 2, size.x, size.y};
}

SDL_Window* open_window(const SDL_Rect& place, Uint32 flags) {
  return SDL_CreateWindow("Ball Factory", place.x, place.y, place.w, place.h, flags);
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
  const SDL_Rect place = shown ? place_in(usable_area(0)) : SDL_Rect{0, 0, largest.x, largest.y};
  asked_ = {place.w, place.h};
  // Asking for OpenGL now spares the renderer making the window a second time.
  window_.reset(open_window(place, flags | SDL_WINDOW_OPENGL));
  if (!window_) window_.reset(checked(open_window(place, flags), "open a window"));
  renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0),
                          "draw in the window"));
  // Only now: a renderer that makes the window anew loses it.
  SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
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

void Window::make_room_for_frame() {
  SDL_Window* window = window_.get();
  SDL_PumpEvents();
  const SDL_Rect room = room_inside_frame(window);
  const SDL_Rect place = place_in(room);
  const glm::ivec2 fitting = glm::min(glm::ivec2(place.w, place.h), asked_);
  const glm::ivec2 given = size();

  // A window manager that did more than trim the window would refuse a new size, and SDL would not notice.
  const bool managed = (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0 ||
                       given != glm::clamp(given, fitting, asked_);
  if (managed || (fitting == asked_ && lies_in(window, room))) return;
  SDL_SetWindowSize(window, fitting.x, fitting.y);
  SDL_SetWindowPosition(window, place.x, place.y);
}

glm::ivec2 Window::pixels() const {
  glm::ivec2 pixels{};
  SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
  return pixels;
}

}  // namespace bf
