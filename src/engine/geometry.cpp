/*
 * Does the arithmetic of boxes and of nested placements. Applying a transform scales, turns and
 * shifts, and undoing it takes the same steps in reverse. Scales may be negative or 0, so mirrored
 * angles and flattened axes need care throughout.
 */
#include "engine/geometry.hpp"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace bf {
namespace {

Vec2 turned(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const Vec2 axis = direction(degrees);
  return {point.x * axis.x - point.y * axis.y, point.x * axis.y + point.y * axis.x};
}

// Decides for each axis alone, so one flattened axis does not cost the other its value.
Vec2 divided(Vec2 value, Vec2 scale, Vec2 fallback) {
  constexpr float tiny = 1e-6F;
  return {std::abs(scale.x) < tiny ? fallback.x : value.x / scale.x,
          std::abs(scale.y) < tiny ? fallback.y : value.y / scale.y};
}

// Seen in a mirror, things turn the other way.
float handedness(Vec2 scale) { return scale.x * scale.y < 0 ? -1 : 1; }

}  // namespace

Box Box::around(Vec2 centre, Vec2 size) {
  const Vec2 half = glm::abs(size) / 2.F;
  return {centre - half, centre + half};
}

bool Box::contains(Vec2 point) const {
  return min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y;
}

bool Box::overlaps(const Box& other) const {
  return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

Vec2 Transform::apply(Vec2 point) const { return position + turned(point * scale, angle); }

// Under an outer angle of 90 and scale (-1, 1), an inner angle of 30 becomes 90 - 30 = 60.
Transform Transform::apply(const Transform& inner) const {
  return {apply(inner.position), scale * inner.scale, angle + handedness(scale) * inner.angle};
}

Vec2 Transform::undo(Vec2 point, Vec2 fallback) const {
  return divided(turned(point - position, -angle), scale, fallback);
}

// Finds the inner transform that apply() would turn into `outer`. In the example above, -1 * (60 -
// 90) gives 30 again.
Transform Transform::undo(const Transform& outer, const Transform& fallback) const {
  return {undo(outer.position, fallback.position), divided(outer.scale, scale, fallback.scale),
          handedness(scale) * (outer.angle - angle)};
}

// Rounding down also handles negative angles: -90 becomes -90 + 360 = 270.
float wrap_angle(double degrees) {
  const auto wrapped = static_cast<float>(degrees - 360 * std::floor(degrees / 360));
  return wrapped < 360 ? wrapped : 0;  // A hair below 0 rounds up to 360.
}

Vec2 direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace bf
