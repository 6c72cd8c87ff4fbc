#pragma once

#include <optional>

#include "engine/world.hpp"

namespace bf {

/// Plays a world through its real pointer path, on a clock that moves only when told.
class Player {
 public:
  explicit Player(World& world, int fps = 60) : world_(world), fps_(fps) {}

  void frame();
  void wait(Seconds seconds);  ///< The nearest whole number of frames.

  void tap(Vec2 position);
  void drag(Vec2 from, Vec2 to);  ///< A flick: no frame passes.

  /// What a player who wants to get on would touch now.
  std::optional<LiveTarget> choose() const;
  /// Runs frames until there is something to choose. Gives up after two minutes.
  std::optional<LiveTarget> await_target();
  /// Taps a button, or drags a piece to the drop zone. If that ends the scene, runs the frame that loads the
  /// next.
  void work(const LiveTarget& target);
  /// Waits for a target and works it; false if none came.
  bool play_move();

 private:
  World& world_;
  int fps_;
  std::int64_t frames_ = 0;
};

}  // namespace bf
