/*
 * Runs the stage as a chain of timed coroutines. Tweens such as move_to return at once, so the
 * sequences pace themselves with waits of their own. on_start starts strt, which pours the balls
 * and arms "btn"; that control starts btn_action, which arms "wheel", and wheel_action closes with
 * the finale. Each control is armed only when the sequence before it has done its work, so the
 * steps follow one another.
 */
#include <array>

#include "frame/ad_break.hpp"
#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int items = 15;
constexpr int swallowed = 11;  // These vanish into the mixer; the rest stay in its mouth.
constexpr Seconds flight = 0.7s;
constexpr Seconds mixing_time = 7s;
constexpr Target throat{-2.49F, -1.17F};

struct MouthItem {
  std::string_view name;
  Target spot;
  Seconds wait_after;
};

constexpr std::array<MouthItem, items - swallowed> mouth_items{{
    {"13", throat, 0.5s},
    {"15", {-1.96F, -1.2F}, 0.7s},
    {"14", {-2.606F, -0.592F}, 0.7s},
    {"12", {-2.197F, -0.662F}, 1s},
}};

/// A basket pours the balls into the mixer; the button shakes its drum, and the wheel turns it.
class mixing final : public Stage {
 public:
  mixing() : Stage("mixing", 9) {
    declare_control("btn", "btn_action");
    declare_control("wheel", "wheel_action");
    declare("strt", &mixing::strt);
    declare("btn_action", &mixing::btn_action);
    declare("wheel_action", &mixing::wheel_action);
  }

 private:
  void on_start() override {
    ad_break();
    start("strt");
  }

  Sequence strt() {
    co_await 0.2s;
    find("basket").move_to({0.981F, 1.27F}, 1s);
    co_await 1s;
    find("basket").rotate_to(0, 1s);
    co_await 1s;
    co_await pour();
    // From here on the balls hang from "mixing", so the basket cannot drag them along when it
    // leaves.
    for (int item = 1; item <= items; ++item) find(std::to_string(item)).set_parent(find("mixing"));
    co_await 0.1s;
    find("basket").move_to({.x = 7.5F}, 0.4s);
    co_await 1s;
    arm("btn");
  }

  Sequence pour() {
    for (int item = 1; item <= swallowed; ++item) {
      find(std::to_string(item)).move_along("ball_path", flight);
      // Shorter than the 0.7 s flight: each ball sets off while the one before still has 0.2 s to
      // fly.
      co_await 0.5s;
    }
    for (const MouthItem& item : mouth_items) {
      find(item.name).move_along("ball_path", flight);
      co_await flight;
      find(item.name).move_to(item.spot, 0.1s);
      co_await item.wait_after;
    }
  }

  Sequence btn_action() {
    co_await 0.1s;
    find("machine_s").play_sound();
    find("drum").shake_scale({0.015F, 0.015F}, 0.15s, {.repeat = Repeat::loop});
    // Starts at 12, as balls 1 to 11 are already gone; the four that are left shrink to nothing on
    // their way to the throat.
    for (int number = swallowed + 1; number <= items; ++number) {
      Object& item = find(std::to_string(number));
      item.move_to(throat, mixing_time);
      item.scale_to({0, 0}, mixing_time);
    }
    co_await mixing_time;
    find("machine_s").stop_sound();
    find("drum").pause_tweens();
    arm("wheel");
  }

  Sequence wheel_action() {
    co_await 0.1s;
    find("wheel").rotate_to(full_spin, 5s, {.repeat = Repeat::loop});
    // The spin takes 5 s, so a pause after 3 s stops the wheel within its first round.
    co_await 3s;
    find("wheel").pause_tweens();
    co_await finale();
  }
};

}  // namespace

std::unique_ptr<Behaviour> make_mixing() { return std::make_unique<mixing>(); }

}  // namespace bf
