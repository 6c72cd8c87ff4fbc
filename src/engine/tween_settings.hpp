#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/easing.hpp"
#include "engine/geometry.hpp"
#include "engine/time.hpp"

namespace bf {

/// Where a tween is headed. An axis left out stays as it stands when the tween starts.
struct Target {
  std::optional<float> x{};
  std::optional<float> y{};
  std::optional<float> z{};

  bool operator==(const Target&) const = default;
};

/// Units or degrees a second.
struct Speed {
  double per_second;

  bool operator==(const Speed&) const = default;
};

/// A duration, or a speed from which the duration follows.
using Pace = std::variant<Seconds, Speed>;

enum class Repeat { none, loop, pingPong };
enum class Space { local, world };

/// The finer points of a tween. The defaults are what the stages nearly always want.
struct Manner {
  Ease ease = Ease::linear;
  Repeat repeat = Repeat::none;
  Space space = Space::local;
  Seconds delay{};

  bool operator==(const Manner&) const = default;
};

/// A tween as it was asked for. Two tweens are the same when these are, whatever they started from.
struct TweenSettings {
  enum class Kind { move, scale, rotate, shake };

  Kind kind{};
  Target target{};  ///< An angle is in z; a shake has its amount here.
  Pace pace{};
  Manner manner{};
  std::vector<Vec2> path{};  ///< With nodes, a move follows them and has no target.

  bool operator==(const TweenSettings&) const = default;
};

}  // namespace bf
