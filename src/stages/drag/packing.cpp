/*
 * Fills three tubes in turn at the same spot. Each dropped ball moves to its place and arms the
 * next; the third arms the wheel instead. The wheel's sequence attaches the balls to the bottle,
 * swaps it for the carton and, once that has left, arms the first ball of the next tube or ends
 * the stage.
 */
#include <array>

#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int tubes = 3;
constexpr int balls_per_tube = 3;

/// From the bottom of the tube up.
constexpr std::array<Target, balls_per_tube> places{
    {{-4.774F, -2.275F}, {-4.774F, -1.609F}, {-4.774F, -0.955F}}};

/// Balls 1 to 9 are named "11" to "19".
std::string name_of(int ball) { return std::to_string(10 + ball); }

// Tube 2 starts at (2 - 1) * 3 + 1 = 4. Called with tube + 1 it gives the end of a loop, so tube 3
// covers 7 to 9.
constexpr int first_ball_of(int tube) { return (tube - 1) * balls_per_tube + 1; }

/// Nine balls are dragged into three tubes; the wheel seals each full tube in a carton, which rides off.
class packing final : public Stage {
 public:
  packing() : Stage("packing", 12) {
    declare_family("ball", tubes * balls_per_tube, &packing::ball);
    declare_family("wait", tubes * balls_per_tube, &packing::wait);
    declare("wheel", &packing::wheel);
    declare_family("wheel_action", tubes, &packing::wheel_action);
  }

 private:
  void on_start() override {
    find("basket").move_to({2.91F, 0.51F}, 1s);
    drag_arm(name_of(1));
  }

  void ball(int number) {
    // Lowers the draw order from the 20 that Drag set to 3, while the ball is still on its 0.5 s
    // way down.
    call_after(0.1s, numbered("wait", number));
    // Ball 5 gives (5 - 1) % 3 = 1, the middle place.
    find(name_of(number)).move_to(places.at((number - 1) % balls_per_tube), 0.5s);
    if (number % balls_per_tube == 0) {
      enable();
    } else {
      drag_arm(name_of(number + 1));
    }
  }

  void wait(int number) { find(name_of(number)).sprite().order = 3; }

  void enable() { arm("wheel"); }

  void wheel() { count_tap(count, tubes, "wheel", "wheel_action"); }

  Sequence wheel_action(int tube) {
    co_await 0.1s;
    find("wheel").rotate_to(full_spin, 3s);
    co_await 2s;
    // The balls must belong to the bottle before it is hidden, so that they go with it.
    for (int number = first_ball_of(tube); number < first_ball_of(tube + 1); ++number) {
      find(name_of(number)).set_parent(find("bottle", tube));
    }
    co_await 1s;
    find("bottle", tube).hide();
    find("b", tube).show();
    find("b", tube).move_to({6, -1.06F}, 2s);
    co_await 2s;
    if (tube < tubes) {
      drag_arm(name_of(first_ball_of(tube + 1)));
    } else {
      co_await finale();
    }
  }

  int count = 0;  // Taps on "wheel".
};

}  // namespace

std::unique_ptr<Behaviour> make_packing() { return std::make_unique<packing>(); }

}  // namespace bf
