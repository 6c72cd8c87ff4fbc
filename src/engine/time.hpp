#pragma once

#include <chrono>
#include <cstdint>

namespace bf {

using namespace std::chrono_literals;

/// Scene time. The tick divides milliseconds and all common frame rates evenly, so sums never drift.
using Time = std::chrono::duration<std::int64_t, std::ratio<1, 705'600'000>>;

/// A length of time as people write it: `0.1s`.
using Seconds = std::chrono::duration<double>;

constexpr Time to_time(Seconds seconds) { return std::chrono::round<Time>(seconds); }

}  // namespace bf
