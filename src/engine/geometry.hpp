#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace bf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Colour = glm::vec4;

inline const Colour white{1, 1, 1, 1};
inline const Colour transparent{1, 1, 1, 0};

/// An upright rectangle.
struct Box {
  Vec2 min{};
  Vec2 max{};

  static Box around(Vec2 centre, Vec2 size);

  Vec2 centre() const { return (min + max) / 2.F; }
  Vec2 size() const { return max - min; }
  bool contains(Vec2 point) const;  ///< Strictly: a point on an edge is outside.
  bool overlaps(const Box& other) const;
};

/// What the camera sees, in world units: 16:9, centred on the origin, y up.
inline const Box view{{-16.F / 3, -3}, {16.F / 3, 3}};

/// Art is drawn at this many pixels to a world unit.
constexpr float pixels_per_unit = 180;

/// Scale, then turn, then shift. It never shears, and a scale of 0 or below is an everyday value.
struct Transform {
  Vec2 position{};
  Vec2 scale{1, 1};
  float angle = 0;  ///< Degrees, anticlockwise.

  Vec2 apply(Vec2 point) const;
  Transform apply(const Transform& inner) const;

  /// The inverse of apply(). An axis that a scale of 0 has flattened is taken from `fallback`.
  Vec2 undo(Vec2 point, Vec2 fallback) const;
  Transform undo(const Transform& outer, const Transform& fallback) const;

  bool flat() const { return scale.x == 0 || scale.y == 0; }
};

/// The same direction in [0, 360).
float wrap_angle(double degrees);

/// A unit vector, anticlockwise from the x axis.
Vec2 direction(float degrees);

}  // namespace bf
