/*
 * Sews fifteen balls, one per tap. Nothing runs until "btn1" is pressed: it starts strt, which
 * sets the machine going and arms "btn". Each counted tap then starts the btn_action of its
 * number, which arms "btn" again when the ball lies on the pile, or plays the finale after ball
 * 15.
 */
#include <array>

#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int balls = 15;

constexpr std::array<Target, balls> pile_spots{{
    {0.0648F, -1.94F},
    {0.067F, -1.89F},
    {1.24F, -1.75F},
    {1.83F, -1.93F},
    {2.4F, -1.95F},
    {2.7F, -1.84F},
    {2.12F, -1.49F},
    {2.5F, -1.44F},
    {1.57F, -1.35F},
    {0.81F, -1.31F},
    {0.18F, -1.4F},
    {0.38F, -1.51F},
    {1.71F, -1.76F},
    {2.21F, -1.66F},
    {1.35F, -1.92F},
}};

/// The power switch starts the sewing machine; each tap on its button then gives one ball its seam.
class sewing final : public Stage {
 public:
  sewing() : Stage("sewing", 10) {
    declare("btn1", &sewing::btn1);
    declare("btn", &sewing::btn);
    declare("strt", &sewing::strt);
    declare_family("btn_action", balls, &sewing::btn_action);
  }

 private:
  void btn1() {
    disarm("btn1_up");
    show_pressed("btn1");
    start("strt");
  }

  // Once on, the machine runs until the scene is left.
  Sequence strt() {
    co_await 0.1s;
    find("sew").shake_scale({0.003F, 0.003F}, 0.15s, {.repeat = Repeat::loop});
    find("machine_s").play_sound();
    find("motor").scale_to({1, -1}, 0.02s, {.repeat = Repeat::pingPong});
    co_await 2s;
    arm("btn");
  }

  void btn() { count_tap(count, balls, "btn", "btn_action"); }

  Sequence btn_action(int ball) {
    find("b", ball).scale_to({1, 1}, 0.4s);
    find("b", ball).move_along("ball_path", 0.7s);
    co_await 0.7s;
    find("btn_ball").show();
    co_await 0.7s;
    // From the second ball on, the tweens of this shared object are still paused from the round
    // before; the first ball has none to resume.
    if (ball > 1) find("btn_ball").resume_tweens();
    find("btn_ball").rotate_to(full_spin, 1s, {.repeat = Repeat::loop});
    co_await 2s;
    find("btn_ball").pause_tweens();
    find("ball", ball).scale_to({1, 1}, 0.3s);
    find("ball", ball).move_along("ball_path1", 0.5s);
    co_await 0.2s;
    find("btn_ball").hide();
    // With the 0.2 s above this makes 0.6 s, so the 0.5 s flight is over before the ball is moved
    // to its place on the pile.
    co_await 0.4s;
    find("ball", ball).move_to(pile_spots.at(ball - 1), 0.3s);
    co_await 0.4s;
    if (ball < balls) {
      arm("btn");
    } else {
      co_await finale();
    }
  }

  int count = 0;  // Taps on "btn".
};

}  // namespace

std::unique_ptr<Behaviour> make_sewing() { return std::make_unique<sewing>(); }

}  // namespace bf
