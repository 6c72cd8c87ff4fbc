/*
 * Turns the nodes of a path into a list of points, each stored with the distance travelled so far.
 * Looking up a share of the total length in that list gives even speed, however unevenly the nodes
 * are spaced. Without nodes only the start remains, and the length is 0.
 */
#include "engine/curve.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace bf {

Curve::Curve(Vec2 start, std::span<const Vec2> nodes) : samples_{{start, 0}} {
  std::vector<Vec2> points{start};
  for (const Vec2 node : nodes) {
    // A point given twice would tie a little knot in the spline.
    if (glm::distance(node, points.back()) > 1e-3F) points.push_back(node);
  }

  constexpr int steps = 32;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = points[i];
    const Vec2 to = points[i + 1];
    // The spline needs a neighbour on both sides, so the ends get a mirrored one: from (0, 0) to
    // (1, 0) gives (-1, 0) before.
    const Vec2 before = i > 0 ? points[i - 1] : 2.F * from - to;
    const Vec2 after = i + 2 < points.size() ? points[i + 2] : 2.F * to - from;
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec2 point = step == steps ? to : glm::catmullRom(before, from, to, after, t);
      samples_.push_back({point, length() + glm::distance(samples_.back().point, point)});
    }
  }
}

Vec2 Curve::at(double share) const {
  const auto distance = static_cast<float>(std::max(share, 0.0) * length());
  // Finds the first sample strictly farther on, so the division below is never by 0. The first
  // sample lies at 0, so there is always one behind.
  const auto ahead =
      std::upper_bound(samples_.begin(), samples_.end(), distance,
                       [](float wanted, const Sample& sample) { return wanted < sample.distance; });
  if (ahead == samples_.end()) return samples_.back().point;
  const Sample& behind = *std::prev(ahead);
  return glm::mix(behind.point, ahead->point,
                  (distance - behind.distance) / (ahead->distance - behind.distance));
}

}  // namespace bf
