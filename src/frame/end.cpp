/*
 * Plays the closing scene as one timed sequence, in which each wait matches the length of the move
 * before it, and then lets the player load another scene.
 */
#include "frame/end.hpp"

#include "frame/ad_break.hpp"

namespace bf {

end::end() : Behaviour("end") {
  declare("strt", &end::strt);
  declare("replay", &end::replay);
  declare("home", &end::home);
}

void end::on_start() {
  ad_break();
  start("strt");
}

Sequence end::strt() {
  constexpr Manner rolling{.repeat = Repeat::loop};
  constexpr Manner bounce{.ease = Ease::easeOutBounce};
  co_await 0.1s;
  find("truck").move_to({3.06F, -0.19F}, 7s);
  find("tyr1").rotate_to(-1500, 5s, rolling);
  find("tyr2").rotate_to(-1500, 5s, rolling);
  find("car").move_to({-6.8F, -1.58F}, 7s);
  find("tyr11").rotate_to(1500, 5s, rolling);
  find("tyr22").rotate_to(1500, 5s, rolling);
  co_await 7s;
  find("truck_s").stop_sound();
  // The wheels turn in endless loops of 5 s, so they would spin on after the 7 s drive if they
  // were not paused.
  for (const char* wheel : {"tyr1", "tyr2", "tyr11", "tyr22"}) find(wheel).pause_tweens();
  find("replay").move_to({2.41F, -2.1F}, 0.8s, bounce);
  co_await 0.8s;
  find("home").move_to({-2.65F, -2.1F}, 0.8s, bounce);
  co_await 0.8s;
  find("out").scale_to({.y = 1}, 0.2s, bounce);
}

void end::replay() { load_scene(2); }

void end::home() {
  // The load waits for the end of the frame, so the ad is asked for while this scene still stands.
  load_scene(0);
  ad_break();
}

}  // namespace bf
