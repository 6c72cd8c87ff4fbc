/*
 * Turns SDL events into presses, moves and releases in world coordinates, and keeps two flags for
 * a window that is hidden or closed. Polling and waiting share one handler, so an event has the
 * same effect whichever of them takes it.
 */
#include "platform/input.hpp"

#include <limits>

namespace bf {
namespace {

// The mouse acts as one more finger; the lowest possible id keeps it apart from touches.
constexpr Pointer::FingerId mouse = std::numeric_limits<Pointer::FingerId>::min();

}  // namespace

void Input::poll() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void Input::wait_while_hidden() {
  // SDL_WaitEvent gives 0 on an error, which ends the wait even if the window is still hidden.
  for (SDL_Event event; hidden_ && !closed_ && SDL_WaitEvent(&event) != 0;) handle(event);
}

void Input::handle(const SDL_Event& event) {
  // Half a pixel is added to aim at the pixel's centre: in a window 100 wide, x = 0 becomes 0.005
  // and x = 99 becomes 0.995. SDL gives fingers as such fractions already.
  const auto under_mouse = [&](int x, int y) { return window_.to_world((Vec2(x, y) + 0.5F) / window_.size()); };
  const auto under_finger = [&] { return window_.to_world({event.tfinger.x, event.tfinger.y}); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        pointer_.press(under_mouse(event.button.x, event.button.y), mouse);
      break;
    case SDL_MOUSEMOTION: pointer_.move(under_mouse(event.motion.x, event.motion.y), mouse); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // A release carries no position, so the last one is passed on first.
      pointer_.move(under_mouse(event.button.x, event.button.y), mouse);
      pointer_.release(mouse);
      break;
    case SDL_FINGERDOWN: pointer_.press(under_finger(), event.tfinger.fingerId); break;
    case SDL_FINGERMOTION: pointer_.move(under_finger(), event.tfinger.fingerId); break;
    case SDL_FINGERUP:
      pointer_.move(under_finger(), event.tfinger.fingerId);
      pointer_.release(event.tfinger.fingerId);
      break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: hide(); break;
    case SDL_APP_DIDENTERFOREGROUND: hidden_ = false; break;
    case SDL_QUIT: closed_ = true; break;
    default: break;
  }
}

void Input::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    // The window may still be in view, so only the presses under way are dropped.
    case SDL_WINDOWEVENT_FOCUS_LOST: pointer_.cancel(); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: hide(); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: hidden_ = false; break;
    default: break;
  }
}

void Input::hide() {
  hidden_ = true;
  pointer_.cancel();
}

}  // namespace bf
