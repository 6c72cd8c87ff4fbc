/*
 * Gives each decoration one tween on its own object, except the blink, which is a sequence that
 * loops without end.
 */
#include "frame/effects.hpp"

#include "engine/world.hpp"

namespace bf {
namespace {

void bob(Object& object, Vec2 by) {
  const Vec2 to = object.position() + by;
  object.move_to({to.x, to.y, 0}, 0.5s, {Ease::easeOutSine, Repeat::pingPong, Space::world});
}

void tilt_then_turn(Object& object, float angle, Speed speed, Repeat repeat) {
  // The five degrees are a head start: under an unturned parent, a button standing at 0 swings
  // between 5 and -5, which at 45 degrees a second takes about 0.22 s each way.
  object.set_angle(object.local().angle + 5);
  object.rotate_to(angle, speed, {.repeat = repeat, .space = Space::world});
}

}  // namespace

void ScaleBtnEffect::on_start() {
  object().scale_to({1.3F, 1.3F}, 0.5s, {Ease::easeOutElastic, Repeat::pingPong});
}

void PlayButtonTween::on_start() { object().scale_to({1.06F, 1.06F, 0}, 0.5s, {.repeat = Repeat::pingPong}); }

void ArrowEffect::on_start() { object().scale_to({.x = 0.98F}, Speed{0.1}, {.repeat = Repeat::pingPong}); }

void LeftArrowEffect::on_start() { bob(object(), {0.2F, 0}); }

void DownArrowEffect::on_start() { bob(object(), {0, -0.2F}); }

void ButtonEffect::on_start() { tilt_then_turn(object(), -5, Speed{45}, Repeat::pingPong); }

void Rotation::on_start() { tilt_then_turn(object(), -15000, Speed{20}, Repeat::none); }

void HangingEffect::on_start() {
  object().set_angle(3, Space::world);
  object().rotate_to(-3, 1.2s, {.repeat = Repeat::pingPong, .space = Space::world});
}

void BlinkEffect::on_start() { start(blinkEffect()); }

Sequence BlinkEffect::blinkEffect() {
  for (;;) {
    object().sprite().colour = transparent;
    // Each wait is drawn anew, so the blink has no steady beat.
    co_await Seconds(world().random().between(0, 1));
    object().sprite().colour = white;
    co_await Seconds(world().random().between(0, 1));
  }
}

}  // namespace bf
