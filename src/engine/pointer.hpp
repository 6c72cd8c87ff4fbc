#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/object.hpp"

namespace bf {

/// Something that would answer a press now: an enabled button, or an object with pointer hooks.
struct LiveTarget {
  Object* object;
  Behaviour* hooks;  ///< Null for a button.
  Box box;
};

/// Turns raw presses, moves and releases into taps and drags, so that no behaviour meets a stray one.
/// Positions are in world units.
class Pointer {
 public:
  using FingerId = std::int64_t;

  explicit Pointer(World& world) : world_(world) {}

  void press(Vec2 position, FingerId id = 0);
  void move(Vec2 position, FingerId id = 0);
  void release(FingerId id = 0);
  /// Lets go with every finger and fires no button: the window has lost focus.
  void cancel();

  /// With multi-touch off, a finger counts only if no other is down.
  void set_multi_touch(bool on) { multi_touch_ = on; }

  /// Those in view, topmost first.
  std::vector<LiveTarget> live_targets() const;

 private:
  friend class World;

  struct Finger {
    Vec2 pressed_at{};
    Vec2 position{};
    ObjectRef button;
    std::function<void(Vec2)> drag;
    std::function<void()> release;
    const Behaviour* holds = nullptr;  // Only ever compared.
  };

  void drag_held();
  void lose(FingerId id);
  void fire(const Finger& finger);

  World& world_;
  std::map<FingerId, Finger> fingers_;
  bool multi_touch_ = true;
};

}  // namespace bf
