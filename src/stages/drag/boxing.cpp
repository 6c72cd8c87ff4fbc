#include <array>

#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int boxes = 3;
constexpr int balls_per_box = 3;
constexpr PlaceMove into_box{.flight = 1s, .settle_after = 1s, .settle = 0.4s};

/// Where the row stands while each box is filled.
constexpr std::array<float, boxes> row_stops{1.04F, 4.18F, 7.5F};

// The balls ride with the row, so each box has its slots one stop further back along it.
// clang-format off
constexpr std::array<Target, 9> slots{{
    {0.96F, -0.85F},   {1.3F, -0.59F},    {1.75F, -0.6F},
    {-2.22F, -0.666F}, {-1.72F, -0.57F},  {-1.35F, -0.49F},
    {-5.48F, -0.6F},   {-5.09F, -0.534F}, {-4.68F, -0.49F},
}};
// clang-format on

constexpr int first_ball_of(int box) { return (box - 1) * balls_per_box + 1; }

/// Nine balls are dragged into three gift boxes; each full box closes and rides off.
class boxing final : public Stage {
 public:
  boxing() : Stage("boxing", 1) {
    declare("strt", &boxing::strt);
    declare_family("b", boxes * balls_per_box, &boxing::b);
    declare_family("action", boxes, &boxing::action);
  }

 private:
  void on_start() override { start("strt"); }

  Sequence strt() {
    co_await 0.1s;
    co_await bring(1);
  }

  Sequence bring(int box) {
    find("boxes").move_to({.x = row_stops.at(box - 1)}, 2s);
    co_await 2s;
    find("box", box).move_to({.x = 2.46F}, 0.7s);
    co_await 1s;
    drag_arm(numbered("b", first_ball_of(box)));
  }

  void b(int ball) {
    find("b", ball).sprite().order = 2;
    into_box.send(find("b", ball), "b1_path", slots.at(ball - 1));
    if (ball % balls_per_box == 0) {
      start(numbered("action", ball / balls_per_box));
    } else {
      drag_arm(numbered("b", ball + 1));
    }
  }

  Sequence action(int box) {
    co_await 1s;
    for (int ball = first_ball_of(box); ball < first_ball_of(box + 1); ++ball) find("b", ball).hide();
    find("box", box).hide();
    find("close_box", box).show();
    co_await 1s;
    find("close_box", box).move_to({7, -1.06F}, 0.8s);
    co_await 1s;
    if (box < boxes) {
      co_await bring(box + 1);
    } else {
      co_await finale();
    }
  }
};

}  // namespace

std::unique_ptr<Behaviour> make_boxing() { return std::make_unique<boxing>(); }

}  // namespace bf
