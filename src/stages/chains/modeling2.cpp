#include <array>

#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int sheets = 3;

// Every sheet's slugs bear these names. Only one group is active at a time, so one chain serves them all.
constexpr auto links = std::to_array<TapChain::Link>({
    {"roll1", "1", {-0.608F, 1.73F}},
    {"roll2", "2", {-0.643F, 1.48F}},
    {"roll3", "3", {-0.643F, 0.99F}},
    {"roll4", "4", {0.0384F, 1.74F}},
    {"roll5", "5", {-0.64F, 1.25F}},
    {"roll6", "6", {-0.004F, 1.091F}, 7},
    {"roll7", "7", {0.034F, 1.46F}, 8},
    {"roll8", "8", {0.67F, 1.75F}, 9},
    {"roll9", "9", {0.665F, 1.44F}, 10},
    {"roll10", "10", {0.666F, 1.094F}},
});
constexpr TapChain slugs{links};

constexpr Target tray_in{0, 0};
constexpr Target tray_out{7, 0};

/// Ten slugs are picked off each of three sheets into a tray, which carries them away.
class modeling2 final : public Stage {
 public:
  modeling2() : Stage("modeling2", 5) {
    declare_chain(slugs);
    declare("roll10", &modeling2::roll10);
    declare("strt", &modeling2::strt);
    declare("action", &modeling2::action);
    declare_field("springs1", {&springs1});
    declare_field("springs2", {&springs2});
    declare_field("springs3", {&springs3});
    declare_field("sheet2", {&sheet2});
    declare_field("sheet3", {&sheet3});
  }

 private:
  void on_start() override { start("strt"); }

  Sequence strt() {
    co_await move_tray(tray_in);
    co_await bring_in(1);
  }

  // Unlike the others, the last slug goes on pulsing until it has landed.
  void roll10() {
    find("10").sprite().order = 11;
    find("10").button().enabled = false;
    start("action");
  }

  Sequence action() {
    const int sheet = ++count;
    if (sheet > sheets) co_return;

    co_await 0.1s;
    find("10").move_to(slugs.last().slot, 1s);
    co_await 1s;
    find("10").pause_tweens();
    co_await carry_off(sheet);
    if (sheet < sheets) co_await move_tray(tray_in);
    find("sheet", sheet).move_to({.x = 8}, 1s);
    co_await 1s;
    if (sheet < sheets) {
      switch_to(sheet + 1);
      co_await 1s;
      co_await bring_in(sheet + 1);
    } else {
      co_await finale();
    }
  }

  Sequence bring_in(int sheet) {
    find("sheet", sheet).move_to({-0.01F, -1.67F}, 1s);
    co_await 1s;
    pulse_arm(slugs.first().piece);
  }

  // The slugs stay out of view, where the tray sets them down.
  Sequence carry_off(int sheet) {
    find("springs", sheet).set_parent(find("basket"));
    co_await 0.1s;
    co_await move_tray(tray_out);
    find("springs", sheet).set_parent(find("modeling2"));
    co_await 0.1s;
  }

  Sequence move_tray(Target place) {
    find("basket").move_to(place, 1s, {Ease::easeOutBack});
    co_await 1s;
  }

  void switch_to(int sheet) {
    const bool second = sheet == 2;
    (second ? springs2 : springs3)->set_active(true);
    (second ? springs1 : springs2)->set_active(false);
    (second ? sheet2 : sheet3)->set_active(true);
  }

  ObjectRef springs1;
  ObjectRef springs2;
  ObjectRef springs3;
  ObjectRef sheet2;
  ObjectRef sheet3;
  int count = 0;  // Runs of `action`.
};

}  // namespace

std::unique_ptr<Behaviour> make_modeling2() { return std::make_unique<modeling2>(); }

}  // namespace bf
