/*
 * Works out what a particle effect looks like at a given moment from its start time, stop time and
 * seed. draw() turns the time into a range of birth numbers and has particle() compute the look of
 * each from its number and age. Until play() has been called, nothing is drawn.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/random.hpp"

namespace bf {

void Particles::play(Time now, std::uint64_t seed) {
  started_ = now;
  stopped_.reset();
  seed_ = seed;
}

void Particles::stop(Time now) {
  if (!stopped_) stopped_ = now;
}

bool Particles::playing(Time now) const {
  if (!started_ || stopped_) return false;
  // The last birth's whole life counts: 20 births at 10 a second with a life of 1 last 3 seconds.
  return count == 0 || Seconds(now - *started_).count() < static_cast<float>(count) / rate + life;
}

void Particles::draw(const Transform& place, Time now, std::vector<DrawItem>& items) const {
  if (!started_) return;
  const double running = Seconds(now - *started_).count();
  const double emitting = Seconds(stopped_.value_or(now) - *started_).count();

  // Particle n is born n / rate seconds after the start. At 2.55 seconds, with rate 10 and life 1,
  // numbers 16 to 25 are in flight.
  const auto oldest = static_cast<std::int64_t>(std::ceil(std::max(running - life, 0.0) * rate));
  auto born = static_cast<std::int64_t>(std::ceil(emitting * rate));
  if (count > 0) born = std::min<std::int64_t>(born, count);

  for (auto number = oldest; number < born; ++number) {
    const double age = running - static_cast<double>(number) / rate;
    DrawItem item = particle(static_cast<std::uint64_t>(number), static_cast<float>(age));
    item.place = place.apply(item.place);
    items.push_back(item);
  }
}

DrawItem Particles::particle(std::uint64_t number, float age) const {
  // Seeded by number, so a particle draws the same values in each frame. Adding or reordering
  // picks changes the look of existing effects.
  Random random(seed_ + number);
  const auto pick = [&](Range range) { return random.between(range.low, range.high); };

  Transform place;
  place.position = area * Vec2{pick({-0.5F, 0.5F}), pick({-0.5F, 0.5F})};
  const Vec2 course = direction(pick(heading));
  place.position += course * pick(speed) * age - Vec2(0, gravity * age * age / 2);
  place.scale = Vec2(std::max(pick(size) + growth * age, 0.F));

  const float phase = pick({0, 360});
  if (spin.low != 0 || spin.high != 0) place.angle = phase + pick(spin) * age;
  if (flutter != 0) place.scale.y *= direction(phase + 180 * flutter * age).x;

  Colour colour = colours[random.below(colours.size())];
  if (fade > 0) colour.a *= std::clamp((life - age) / fade, 0.F, 1.F);
  return {.image = images[random.below(images.size())], .place = place, .colour = colour, .order = order};
}

}  // namespace bf
