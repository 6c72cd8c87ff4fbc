#pragma once

#include <cstdint>
#include <optional>

#include "engine/curve.hpp"
#include "engine/tween_settings.hpp"

namespace bf {

class Object;

/// One timed change of one object. What it writes depends only on the time it has run.
class Tween {
 public:
  Tween(Object& object, TweenSettings settings, std::uint64_t seed);

  /// Reads where the object stands and what its parent is; called when the delay has run out.
  void begin();
  /// Counts down the delay or, once begun, moves the object on.
  void advance(Time elapsed);

  bool due() const { return !begun_ && clock_ >= Time::zero(); }
  bool begun() const { return begun_; }
  bool finished() const { return begun_ && !endless() && clock_ >= duration_; }
  bool orphaned() const;      ///< The object, or the parent that it moves in, is gone.
  Time until_change() const;  ///< The time left until it begins or finishes.

  const Object& object() const { return *object_; }
  const TweenSettings& settings() const { return settings_; }

  bool paused = false;

 private:
  using Value = glm::dvec3;

  bool endless() const { return settings_.manner.repeat != Repeat::none && duration_ > Time::zero(); }
  double progress() const;
  Value read() const;
  void write() const;
  Vec2 jitter() const;

  Object* object_;
  const Object* frame_ = nullptr;  // Whose coordinates a move is in; null for the world's.
  TweenSettings settings_;
  std::uint64_t seed_;
  Time clock_;  // Negative during the delay.
  Time duration_{};
  bool begun_ = false;
  Value from_{};
  Value to_{};
  std::optional<Curve> curve_;
};

}  // namespace bf
