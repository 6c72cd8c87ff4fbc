/*
 * Alternates between two controls after the wheel has fed the rubber in. A tap on the button rolls
 * out a sheet and brings the cutter, and a tap on the cutter cuts that sheet and offers the button
 * again. Each control keeps its own count, which picks the numbered sequence and so the sheet; the
 * third cut ends the stage.
 */
#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int sheets = 3;
// Where the cutter waits for its tap, and where it returns after the cut.
constexpr Target cutter_rest{3.7F, -0.073F};

/// The wheel feeds a lump of rubber to the roller; then three sheets are rolled out and cut off.
class making_sheets final : public Stage {
 public:
  making_sheets() : Stage("making_sheets", 3) {
    declare_control("wheel", "wheel_action");
    declare("btn", &making_sheets::btn);
    declare("cutter", &making_sheets::cutter);
    declare("wheel_action", &making_sheets::wheel_action);
    declare("loop", &making_sheets::loop);
    declare_family("btn_action", sheets, &making_sheets::btn_action);
    declare_family("cutter_action", sheets, &making_sheets::cutter_action);
  }

 private:
  Sequence wheel_action() {
    co_await 0.1s;
    find("wheel").rotate_to(full_spin, 4s, {.space = Space::world});
    co_await 1s;
    find("1").move_to({0, 0.18F}, 2s);
    co_await 2s;
    find("wheel").pause_tweens();
    co_await offer_btn();
  }

  Sequence offer_btn() {
    find("btn").button().enabled = true;
    co_await 0.1s;
    find("btn").collider().size = {0.7F, 0.7F};
    // A quick player may have tapped it already.
    if (find("btn").button().enabled) find("ind_btn").show();
  }

  void btn() { count_tap(count, sheets, "btn", "btn_action"); }

  Sequence btn_action(int sheet) {
    co_await 0.1s;
    find("machine_s").play_sound();
    start("loop");
    co_await 1s;
    find("sheet", sheet).scale_to({.y = 1}, 3s);
    co_await 3s;
    stop_sequence("loop");
    find("machine_s").stop_sound();
    find("cutter").move_to(cutter_rest, 1s);
    co_await 1s;
    // The first sheet starts the cutter's pulse. Later ones resume the tweens that were halted by
    // the tap, so no second pulse is added.
    if (sheet == 1) {
      pulse_arm("cutter");
    } else {
      find("cutter").button().enabled = true;
      find("cutter").resume_tweens();
    }
  }

  // Flips the roller back and forth every 0.1 s and then starts itself again, so it ends only when
  // btn_action stops it. That is after 1 + 3 = 4 s, or about twenty passes.
  Sequence loop() {
    find("roller").set_scale({-1, 1});
    co_await 0.1s;
    find("roller").set_scale({1, 1});
    co_await 0.1s;
    start("loop");
  }

  void cutter() {
    // Sequences are declared only for sheets 1 to 3, so a further tap must not start one.
    if (++count1 > sheets) return;
    freeze("cutter");
    start(numbered("cutter_action", count1));
  }

  Sequence cutter_action(int sheet) {
    co_await 0.1s;
    find("cutter").move_to({0.604F, 3.03F}, 1s);
    co_await 1s;
    find("cutter").sprite().order = 11;
    find("cutter").move_to({4.132F, 3.03F}, 3s);
    co_await 3s;
    // The sheet's fall and the cutter's return both take 1 s and share the wait below.
    find("sheet", sheet).move_to({1.234F, -3.48F}, 1s);
    find("cutter").move_to(cutter_rest, 1s);
    co_await 1s;
    if (sheet < sheets) {
      // Undoes the order of 11 used during the cut; after the last sheet the cutter is not needed
      // again.
      find("cutter").sprite().order = 15;
      co_await offer_btn();
    } else {
      co_await finale();
    }
  }

  int count = 0;   // Taps on "btn".
  int count1 = 0;  // Taps on "cutter".
};

}  // namespace

std::unique_ptr<Behaviour> make_making_sheets() { return std::make_unique<making_sheets>(); }

}  // namespace bf
