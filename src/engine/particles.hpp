#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_item.hpp"

namespace bf {

/// A particle effect, in its object's coordinates. It stores no particles: each one's flight follows from
/// its number and the time, so it costs nothing to update and looks the same at any frame rate.
class Particles {
 public:
  /// Each particle takes its own value between the two.
  struct Range {
    float low = 0;
    float high = 0;
  };

  std::vector<const Image*> images;
  std::vector<Colour> colours{white};
  int order = 0;
  float rate = 10;  ///< Births a second.
  int count = 0;    ///< Births in all; 0 for a stream that runs until it is stopped.
  float life = 1;   ///< Seconds.
  float fade = 0;   ///< The last seconds of a life, in which it fades away.
  Vec2 area{};      ///< The size of the box in which they are born.
  Range heading;    ///< Degrees, anticlockwise from the x axis.
  Range speed;
  Range size{1, 1};
  Range spin;  ///< Degrees a second. A particle that spins starts at a random angle.
  float gravity = 0;
  float growth = 0;   ///< Size gained in a second.
  float flutter = 0;  ///< Flips a second, as of falling paper.

  void play(Time now, std::uint64_t seed);
  /// Ends the births; those under way finish their flight.
  void stop(Time now);
  bool playing(Time now) const;

  void draw(const Transform& place, Time now, std::vector<DrawItem>& items) const;

 private:
  DrawItem particle(std::uint64_t number, float age) const;

  std::optional<Time> started_;
  std::optional<Time> stopped_;
  std::uint64_t seed_ = 0;
};

}  // namespace bf
