#pragma once

namespace bf {

enum class Ease { linear, easeOutSine, easeOutBounce, easeInBack, easeOutBack, easeOutElastic };

/// Robert Penner's curves: how far a tween has come at `t`, from 0 at 0 to 1 at 1.
double eased(Ease ease, double t);

}  // namespace bf
