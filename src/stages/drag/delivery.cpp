#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

// The same for every crate: their parents are what stacks them.
constexpr Target drop_place{1.85F, 0.0911F};
constexpr int loaded_order = 9;

/// Three crates are carried onto the truck, from "box3" down to "box1".
class delivery final : public Stage {
 public:
  delivery() : Stage("delivery", 13) {
    declare("box3", &delivery::load, 3);
    declare("box2", &delivery::load, 2);
    declare("box1", &delivery::box1);
    declare("box1_action", &delivery::box1_action);
  }

 private:
  void on_start() override { drag_arm("box3"); }

  void load(int box) {
    find("box", box).sprite().order = loaded_order;
    find("box", box).move_to(drop_place, 0.8s);
    drag_arm(numbered("box", box - 1));
  }

  void box1() { start("box1_action"); }

  Sequence box1_action() {
    find("box1").sprite().order = loaded_order;
    co_await 0.1s;
    find("box1").move_to(drop_place, 0.8s);
    co_await 1s;
    co_await finale();
  }
};

}  // namespace

std::unique_ptr<Behaviour> make_delivery() { return std::make_unique<delivery>(); }

}  // namespace bf
