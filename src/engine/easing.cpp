/*
 * Maps a tween's progress to its eased position. The ends are settled before a curve is chosen, so
 * the formulas only see values strictly between 0 and 1.
 */
#include "engine/easing.hpp"

#include <cmath>
#include <numbers>

namespace bf {
namespace {

using std::numbers::pi;

// Backs away before it advances: at 0.5 it gives about -0.088, and easeOutBack mirrors that to
// 1.088.
double in_back(double t) {
  constexpr double overshoot = 1.70158;
  return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas that meet at 1, each dipping less than the one before: to 0, 0.75, 0.9375 and
// 0.984375.
double out_bounce(double t) {
  const auto arc = [t](double middle, double lowest) {
    return 7.5625 * (t - middle / 2.75) * (t - middle / 2.75) + lowest;
  };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5, 0.75);
  if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

double out_elastic(double t) {
  constexpr double period = 0.3;
  return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * pi / period) + 1;
}

}  // namespace

double eased(Ease ease, double t) {
  if (t <= 0) return 0;
  // The elastic formula misses 1 slightly at the end; this makes every curve land exactly.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::linear: break;
    case Ease::easeOutSine: return std::sin(t * pi / 2);
    case Ease::easeOutBounce: return out_bounce(t);
    case Ease::easeInBack: return in_back(t);
    case Ease::easeOutBack: return 1 - in_back(1 - t);
    case Ease::easeOutElastic: return out_elastic(t);
  }
  return t;
}

}  // namespace bf
