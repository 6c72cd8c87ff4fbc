/*
 * Plays in two halves. First, four buttons in turn each run the same sequence on their own row of
 * a table, laying five pieces and arming the next button. Then a loop runs once per ball: the
 * wheel brings the ball, two handles close on it, its sprite changes, and it is dragged to the
 * basket, which arms the wheel again. Each control is armed only when the step before it has
 * finished, and the tenth drop ends the stage.
 */
#include <array>

#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

/// The five cover pieces that one button lays.
struct Group {
  std::string_view button;
  std::string_view path;
  // The five pieces are numbered on from here: 6 stands for b6 to b10, matched to the slots in
  // order.
  int first_piece;
  std::array<Vec2, 5> slots;
  // The last group names the wheel, which leads over to the ten balls.
  std::string_view then_arm;
};

// clang-format off
constexpr std::array<Group, 4> groups{{
    {"btn3", "ball_path1",  1, {{{-3.971, 0.867}, {-3.476, 0.905}, {-3.081, 0.77}, {-2.42, 0.897}, {-1.948, 0.904}}}, "btn4"},
    {"btn4", "ball_path2",  6, {{{-1.176, 0.9533}, {-0.649, 1.036}, {-0.166, 0.909}, {-0.552, 0.866}, {0.2298, 0.9566}}}, "btn5"},
    {"btn5", "ball_path3", 11, {{{0.93, 0.88}, {1.48, 0.886}, {2.08, 0.833}, {1.732, 0.968}, {1.174, 0.912}}}, "btn6"},
    {"btn6", "ball_path4", 16, {{{2.58, 0.848}, {3.127, 0.811}, {3.32, 0.831}, {3.7265, 0.888}, {4.094, 0.8139}}}, "wheel"},
}};

constexpr int balls = 10;
constexpr std::array<Target, balls> basket_slots{{
    {1.56F, -1.157F}, {2.08F, -1.57F}, {2.68F, -1.6F}, {3.2F, -1.62F}, {3.94F, -1.666F},
    {4.2F, -1.7F},    {1.7F, -1.2F},   {2.4F, -1.2F},  {3.16F, -1.3F}, {3.8F, -1.2F},
}};
// clang-format on

/// Twenty cover pieces are laid out. Then ten balls, one by one, get their cover in a press with two handles
/// and are carried to the basket.
class covering final : public Stage {
 public:
  covering() : Stage("covering", 11) {
    for (const Group& group : groups) {
      const std::string button(group.button);
      declare_control(button, button + "_action");
      declare(button + "_action", &covering::lay, group);
    }
    declare("wheel", &covering::wheel);
    declare_family("wheel_action", balls, &covering::wheel_action);
    declare_control("btn1", "btn1_action1");
    declare("btn1_action1", &covering::btn1_action1);
    declare("btn2", &covering::btn2);
    declare_family("btn2_action", balls, &covering::btn2_action);
    declare("final_ball", &covering::final_ball);
    declare("ball10_action", &covering::ball10_action);
  }

 private:
  void on_start() override { arm("btn3"); }

  // The group is taken by value, so the coroutine keeps its own copy across the waits. Each piece
  // takes 0.7 + 0.5 = 1.2 s, so the next control is armed after 0.1 + 5 * 1.2 = 6.1 s.
  Sequence lay(Group group) {
    co_await 0.1s;
    int number = group.first_piece;
    for (const Vec2 slot : group.slots) {
      Object& piece = find("b", number++);
      piece.scale_to({1, 1}, 0.4s);
      piece.move_along(group.path, 0.7s);
      co_await 0.7s;
      piece.move_to({slot.x, slot.y}, 0.3s);
      co_await 0.5s;
    }
    arm(group.then_arm);
  }

  void wheel() { count_tap(count, balls, "wheel", "wheel_action"); }

  Sequence wheel_action(int ball) {
    // One spin lasts for two balls: for the second, the new spin is dropped and the paused one goes on.
    find("wheel").rotate_to(full_spin, 4s);
    find("wheel").resume_tweens();
    // Half of the 4 s turn, which is what lets one spin last for two balls; changing either time
    // breaks the pairing.
    co_await 2s;
    find("wheel").pause_tweens();
    find(std::to_string(ball)).move_to({-1.87F, -1.3F}, 0.5s);
    co_await 0.5s;
    arm("btn1");
  }

  Sequence btn1_action1() {
    if (++count1 > balls) co_return;
    co_await 0.1s;
    find("handle1").move_to({-2.216F, -1.152F}, 0.7s);
    co_await 1s;
    arm("btn2");
  }

  void btn2() { count_tap(count2, balls, "btn2", "btn2_action"); }

  Sequence btn2_action(int ball) {
    co_await 0.1s;
    find("handle2").move_to({-1.516F, -1.007F}, 0.7s);
    co_await 1s;
    find("patch_s").play_sound();
    // By now the 0.7 s move of the second handle is over, so the sprite changes while both handles
    // are closed.
    find(std::to_string(ball)).sprite().switch_to("final_ball");
    co_await 1s;
    find("handle2").move_to({-0.47F, -1.007F}, 0.7s);
    find("handle1").move_to({-3.063F, -1.152F}, 0.7s);
    co_await 1s;
    find("basket").move_to({2.89F, -1.48F}, 0.7s);
    co_await 1s;
    drag_arm(std::to_string(ball));
  }

  // Called when a ball is dropped, without its number. Only one ball can be dragged at a time, in
  // rising order, so the count of drops tells which one it is.
  void final_ball() {
    if (++count3 > balls) return;
    Object& ball = find(std::to_string(count3));
    ball.sprite().order = 1;
    // The guard above keeps the index within 0 to 9; ball 1 takes the first slot.
    ball.move_to(basket_slots.at(count3 - 1), 0.7s);
    if (count3 < balls) {
      arm("wheel");
    } else {
      start("ball10_action");
    }
  }

  Sequence ball10_action() {
    co_await 1s;
    co_await finale();
  }

  // The four counters advance in step, one each per ball. If one ran ahead, the ball dropped and
  // the ball moved to the basket would no longer be the same.
  int count = 0;   // Taps on "wheel".
  int count1 = 0;  // Taps on "btn1".
  int count2 = 0;  // Taps on "btn2".
  int count3 = 0;  // Balls dropped.
};

}  // namespace

std::unique_ptr<Behaviour> make_covering() { return std::make_unique<covering>(); }

}  // namespace bf
