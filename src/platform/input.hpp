#pragma once

#include "engine/pointer.hpp"
#include "platform/window.hpp"

namespace bf {

/// Passes the mouse and the fingers on to the engine, and follows what becomes of the window.
class Input {
 public:
  Input(const Window& window, Pointer& pointer) : window_(window), pointer_(pointer) {}

  /// Takes the events that have come.
  void poll();
  /// Sleeps until the window is back, or is closed.
  void wait_while_hidden();

  bool closed() const { return closed_; }
  bool hidden() const { return hidden_; }  ///< Minimised, or in the background on a phone.

 private:
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void hide();

  const Window& window_;
  Pointer& pointer_;
  bool closed_ = false;
  bool hidden_ = false;
};

}  // namespace bf
