/*
 * Tests three boxes of balls, one per round. "btn_up" lowers the press and arms "center"; a tap on
 * that is counted and starts the numbered press_cycle, which squeezes the box, drops a cracked
 * ball if there is one, moves the row on and arms "btn_up" again. The third round ends in the
 * finale instead. Only the taps on "center" are counted, so they alone choose the box.
 */
#include <array>

#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

struct Quiver {
  std::string_view piece;
  Seconds time;
};

/// The test of one box of balls.
struct Cycle {
  std::array<Quiver, 3> quivers;
  std::string_view crack;  ///< The last box has none.
  std::string_view dropped;
  float boxes_x;  ///< Where the row goes afterwards.
};

constexpr int cycles = 3;
constexpr std::array<Cycle, cycles> press_cycles{{
    {{{{"b1", 0.05s}, {"b2", 0.03s}, {"b3", 0.03s}}}, "break", "b2", 8.2F},
    {{{{"b4", 0.03s}, {"b5", 0.04s}, {"b6", 0.05s}}}, "break1", "b6", 13.17F},
    {{{{"b7", 0.03s}, {"b8", 0.04s}, {"b9", 0.05s}}}, {}, {}, 20},
}};

/// A press squeezes three balls at a time. Two of the nine crack and drop out.
class pressing final : public Stage {
 public:
  pressing() : Stage("pressing", 11) {
    declare("strt", &pressing::strt);
    declare("btn", &pressing::btn);
    declare("action1", &pressing::action1);
    declare("compress", &pressing::compress);
    declare_family("compress", cycles, &pressing::press_cycle);
  }

 private:
  void on_start() override { start("strt"); }

  Sequence strt() {
    co_await 0.1s;
    find("boxes").move_to({.x = 3.81F}, 2s);
    co_await 2s;
    arm("btn_up");
  }

  void btn() {
    disarm("btn_up");
    show_pressed("btn");
    start("action1");
  }

  Sequence action1() {
    co_await 0.1s;
    find("press").move_to({.y = 1.12F}, 1s);
    co_await 1s;
    arm("center");
  }

  void compress() { count_tap(count1, cycles, "center", "compress"); }

  Sequence press_cycle(int number) {
    // The reference stays good across the waits, because the table lives as long as the program.
    const Cycle& cycle = press_cycles.at(number - 1);
    co_await 0.1s;
    co_await squeeze(cycle);
    // The last box has empty names for crack and ball, so it must skip this lookup; its press also
    // stays down, as no round follows.
    if (number < cycles) {
      co_await drop_cracked_ball(cycle);
      find("press").move_to({.y = 1.99F}, 1s);
      show_released("btn");
    }
    find("boxes").move_to({.x = cycle.boxes_x}, 2s);
    co_await 2s;
    if (number < cycles) {
      arm("btn_up");
    } else {
      co_await finale();
    }
  }

  // Taken by value, so the coroutine keeps its own copy while it is suspended.
  Sequence squeeze(Cycle cycle) {
    // Ping-pong tweens never end by themselves; the pauses after 3 s stop them.
    for (const Quiver& quiver : cycle.quivers)
      find(quiver.piece).scale_to({0.95F, 0.95F}, quiver.time, {.repeat = Repeat::pingPong});
    find("press").move_to({.y = 1.082F}, 0.1s, {.repeat = Repeat::pingPong});
    co_await 3s;
    for (const Quiver& quiver : cycle.quivers) find(quiver.piece).pause_tweens();
    find("press").pause_tweens();
  }

  Sequence drop_cracked_ball(Cycle cycle) {
    find(cycle.crack).show();
    co_await 1s;
    find(cycle.dropped).move_to({.y = -5}, 1s);
    co_await 1s;
  }

  int count1 = 0;  // Taps on "center".
};

}  // namespace

std::unique_ptr<Behaviour> make_pressing() { return std::make_unique<pressing>(); }

}  // namespace bf
