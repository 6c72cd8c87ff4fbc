#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace bf {

/// A smooth line from a starting point through the nodes of a path, travelled at an even speed.
class Curve {
 public:
  Curve(Vec2 start, std::span<const Vec2> nodes);

  /// The point at `share` of the length, from 0 to 1.
  Vec2 at(double share) const;
  float length() const { return samples_.back().distance; }

 private:
  struct Sample {
    Vec2 point;
    float distance;
  };
  std::vector<Sample> samples_;
};

}  // namespace bf
