/*
 * Takes three sheets through the same round. bring_in slides a sheet under the press and arms
 * "machine"; its tap starts the numbered machine_action, which stamps and arms "btn"; that tap
 * starts the numbered btn_action, which sends the sheet off and calls bring_in for the next, or
 * the finale after the third. The two tap counters advance in turn, so both stand at k while sheet
 * k is worked on.
 */
#include <array>

#include "frame/game_manager.hpp"
#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int sheets = 3;
constexpr int late_sound_sheet = 2;  // Its press is heard only once the stamp has bitten.
constexpr Target under_press{0.067F, -1.67F};
constexpr std::array<std::string_view, sheets> holes{"s11", "s22", "s33"};

/// A press stamps three sheets, one by one; the button pops each sheet's slugs up and sends it on.
class modeling1 final : public Stage {
 public:
  modeling1() : Stage("modeling1", 1) {
    declare("machine", &modeling1::machine);
    declare("btn", &modeling1::btn);
    declare("strt", &modeling1::strt);
    declare("loop1", &modeling1::loop1);
    declare_family("machine_action", sheets, &modeling1::machine_action);
    declare_family("btn_action", sheets, &modeling1::btn_action);
    // Publishes the addresses of the members as "springs1" to "springs3", so that the references
    // can be filled in from outside.
    for (int sheet = 1; sheet <= sheets; ++sheet) declare_field(numbered("springs", sheet), {&springs(sheet)});
  }

 private:
  void on_start() override {
    GameManager::Instance().adCount = 0;
    start("strt");
  }

  Sequence strt() {
    co_await 0.1s;
    co_await bring_in(1);
  }

  Sequence bring_in(int sheet) {
    find("sheet", sheet).move_to(under_press, 1s);
    co_await 1s;
    arm("machine");
  }

  void machine() { count_tap(count1, sheets, "machine", "machine_action"); }

  Sequence machine_action(int sheet) {
    co_await 0.1s;
    find("machine").move_to({0.01F, -0.5F}, 1s);
    // Runs beside this sequence, which does not wait for it; loop1 goes on until it is stopped by
    // name below.
    start("loop1");
    if (sheet != late_sound_sheet) find("press_s").play_sound();
    co_await 2s;
    if (sheet == late_sound_sheet) find("press_s").play_sound();
    find("s", sheet).show();
    co_await 1s;
    find("press_s").stop_sound();
    stop_sequence("loop1");
    find("machine").move_to({0.01F, 1.1F}, 1s);
    co_await 1s;
    arm("btn");
  }

  Sequence loop1() {
    find("modler").set_scale({1, 1.05F});
    co_await 0.1s;
    find("modler").set_scale({1, 0.95F});
    co_await 0.1s;
    // Starting itself anew keeps the shaking going, one stretch and one squash in each 0.2 s.
    start("loop1");
  }

  void btn() { count_tap(count2, sheets, "btn", "btn_action"); }

  Sequence btn_action(int sheet) {
    // Has to come before the find below, which would not see the springs while they are inactive.
    springs(sheet)->set_active(true);
    co_await 0.1s;
    find("springs", sheet).scale_to({1, 1}, 0.3s, {Ease::easeOutBounce});
    find(holes.at(sheet - 1)).scale_to({1, 1}, 0.1s);
    co_await 1s;
    find("sheet", sheet).move_to({8.52F, -1.67F}, 1s);
    co_await 1s;
    if (sheet < sheets) {
      co_await bring_in(sheet + 1);
    } else {
      co_await finale();
    }
  }

  ObjectRef& springs(int sheet) { return springs_.at(sheet - 1); }

  int count1 = 0;  // Taps on "machine".
  int count2 = 0;  // Taps on "btn".

  std::array<ObjectRef, sheets> springs_;  // They start inactive, where no lookup finds them.
};

}  // namespace

std::unique_ptr<Behaviour> make_modeling1() { return std::make_unique<modeling1>(); }

}  // namespace bf
