#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/geometry.hpp"

namespace glm {

inline void PrintTo(const vec2& value, std::ostream* out) { *out << '(' << value.x << ", " << value.y << ')'; }

}  // namespace glm

namespace bf {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A position or a scale, to a thousandth.
MATCHER_P2(Near, x, y, "") { return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3; }

}  // namespace bf
