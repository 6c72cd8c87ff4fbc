/*
 * Drives a world through its pointer and its update, counting frames so that time passes only in
 * frame. Taps and drags are instant, and play_move joins the steps: wait for a target, then work
 * it.
 */
#include "playtest/player.hpp"

#include <cmath>

namespace bf {

void Player::frame() {
  // Taken from the running total, so that no frame rate drifts.
  const auto end_of = [this](std::int64_t frame) { return Time(1s) * frame / fps_; };
  ++frames_;
  // Steps can differ by a tick of rounding, yet fps_ of them add up to exactly one second.
  world_.update(end_of(frames_) - end_of(frames_ - 1));
}

void Player::wait(Seconds seconds) {
  // At 30 frames a second 1.1 s is 33 frames, while 0.01 s rounds to none.
  for (auto left = std::llround(seconds.count() * fps_); left > 0; --left) frame();
}

void Player::tap(Vec2 position) {
  world_.pointer().press(position);
  world_.pointer().release();
}

void Player::drag(Vec2 from, Vec2 to) {
  world_.pointer().press(from);
  world_.pointer().move(to);
  world_.pointer().release();
}

std::optional<LiveTarget> Player::choose() const {
  for (const LiveTarget& target : world_.pointer().live_targets()) {
    // The rate star is always live and leads nowhere.
    const bool detour = target.hooks == nullptr && target.object->button().handler == "ratebtnaction";
    if (!detour && view.contains(target.box.centre())) return target;
  }
  return std::nullopt;
}

std::optional<LiveTarget> Player::await_target() {
  for (int left = 120 * fps_; left > 0 && !choose(); --left) frame();
  return choose();
}

void Player::work(const LiveTarget& target) {
  const Vec2 grip = target.box.centre();
  if (target.hooks != nullptr) {
    // Moves the object's position, not the grip, onto the centre of the zone. With the grip at (1,
    // 1), the object at (1, 0) and the centre at (5, 0), the drag ends at (5, 1).
    drag(grip, grip + world_.find("rct1").bounds().centre() - target.object->position());
  } else {
    tap(grip);
  }
  if (world_.leaving()) frame();
}

bool Player::play_move() {
  const auto target = await_target();
  if (target) work(*target);
  return target.has_value();
}

}  // namespace bf
