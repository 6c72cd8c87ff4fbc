/*
 * Moves, turns or scales an object over time, or shakes its scale. The clock starts below zero by
 * the length of the delay; once it reaches zero, `begin` has to fix the start, the target and the
 * duration before `advance` writes anything. From then on `write` takes a share from `progress`
 * and blends between the two ends.
 */
#include "engine/tween.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/object.hpp"
#include "engine/random.hpp"

namespace bf {
namespace {

using Kind = TweenSettings::Kind;

// One adjustment only: a nearby angle is reached the short way, a far one still takes several turns.
double adjusted_angle(double from, double target) {
  // From 170 to -170 the difference is -340, so the target becomes 190 and the turn is 20 degrees.
  // From 0 to 900 it becomes 540, still a turn and a half.
  if (target - from < -180) return target + 360;
  if (target - from > 180) return target - 360;
  return target;
}

Time duration_of(const Pace& pace, double distance) {
  if (const auto* speed = std::get_if<Speed>(&pace)) return to_time(Seconds(distance / speed->per_second));
  return to_time(std::get<Seconds>(pace));
}

}  // namespace

Tween::Tween(Object& object, TweenSettings settings, std::uint64_t seed)
    : object_(&object), settings_(std::move(settings)), seed_(seed), clock_(-to_time(settings_.manner.delay)) {}

void Tween::begin() {
  begun_ = true;
  if (settings_.kind == Kind::move && settings_.manner.space == Space::local) frame_ = object_->parent();

  const Target& target = settings_.target;
  from_ = read();
  // An axis that the target leaves out keeps its start value.
  to_ = {target.x.value_or(from_.x), target.y.value_or(from_.y), target.z.value_or(from_.z)};
  if (settings_.kind == Kind::rotate) to_.z = adjusted_angle(from_.z, to_.z);
  if (!settings_.path.empty()) curve_.emplace(Vec2(from_), settings_.path);

  duration_ = duration_of(settings_.pace, curve_ ? curve_->length() : glm::distance(from_, to_));
  // A change of zero length lands at once, even one set to repeat, as `endless` needs a duration
  // above zero.
  if (finished()) write();
}

void Tween::advance(Time elapsed) {
  if (paused) return;
  clock_ += elapsed;
  if (begun_) write();
}

bool Tween::orphaned() const { return object_->destroyed() || (frame_ != nullptr && frame_->destroyed()); }

Time Tween::until_change() const {
  if (paused || endless()) return Time::max();
  // Before `begin` the duration is 0, so a clock at -2 s gives the 2 s of delay that are left.
  return duration_ - clock_;
}

double Tween::progress() const {
  // Also covers a duration of 0, by which the next line could not divide.
  if (finished()) return 1;
  const double share = Seconds(clock_ % duration_) / duration_;
  // Odd laps run back: with a duration of 2 s and the clock at 3.5 s, the lap is 1 and the share
  // 0.75, which becomes 0.25.
  const bool backwards = settings_.manner.repeat == Repeat::pingPong && clock_ / duration_ % 2 == 1;
  return eased(settings_.manner.ease, backwards ? 1 - share : share);
}

Tween::Value Tween::read() const {
  const Transform now = settings_.manner.space == Space::world ? object_->placement() : object_->local();
  switch (settings_.kind) {
    case Kind::move: return {now.position, object_->depth};
    case Kind::rotate: return {0, 0, wrap_angle(now.angle)};
    case Kind::scale:
    case Kind::shake: break;
  }
  return {object_->local().scale, 0};
}

void Tween::write() const {
  const double share = progress();
  const Value value = glm::mix(from_, to_, share);
  switch (settings_.kind) {
    case Kind::move:
      object_->set_position_in(frame_, curve_ ? curve_->at(share) : Vec2(value));
      object_->depth = static_cast<float>(value.z);
      break;
    case Kind::scale: object_->set_scale(Vec2(value)); break;
    case Kind::rotate: object_->set_angle(wrap_angle(value.z), settings_.manner.space); break;
    case Kind::shake: object_->set_scale(Vec2(from_) + Vec2(to_) * jitter()); break;
  }
}

// A new random offset several times a shake, taken from the clock so that every frame rate sees the same.
Vec2 Tween::jitter() const {
  // No offset at the end, so the scale returns to its start.
  if (finished()) return {0, 0};
  constexpr int jolts_per_shake = 6;
  // With a duration of 3 s the seed changes every 0.5 s: at 1.2 s the division gives 2.
  Random random(seed_ + static_cast<std::uint64_t>(clock_ * jolts_per_shake / duration_));
  return {random.between(-1, 1), random.between(-1, 1)};
}

}  // namespace bf
