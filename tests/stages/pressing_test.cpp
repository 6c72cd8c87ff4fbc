/*
 * Plays the pressing stage, where a pull of the lever and a tap on "center" squeeze one box of
 * three balls, three times over. Most tests make those two moves with play(2) and count their
 * waits from the second. They check the lever, the shaking balls and the two balls that crack.
 */
#include "support/walkthrough.hpp"

namespace bf {
namespace {

// Both axes must overlap, and strictly: a box that only touches the edge of the view counts as out
// of it.
bool in_view(const Box& box) {
  return box.max.x > view.min.x && box.min.x < view.max.x && box.max.y > view.min.y && box.min.y < view.max.y;
}

TEST(pressing, PlaysThrough) {
  check({.scene = "pressing",
         .moves = {{"btn_up", 2.1},
                   {"center", 1.1},
                   {"btn_up", 7.1},
                   {"center", 1.1},
                   {"btn_up", 7.1},
                   {"center", 1.1},
                   {"next", 7.6}},
         .loads = 11,
         .rests = {{"boxes", Vec2{20, -0.5}},
                   {"press", Vec2{0, 1.12}},
                   {"b2", Vec2{0, -5}},
                   {"b6", Vec2{0, -5}},
                   {.name = "b5", .scale = 0.95},
                   {.name = "b8", .scale = 0.95},
                   {.name = "btn_down", .scale = 1}}});
}

TEST(pressing, TheLeverIsDownFromItsTapUntilThePressRises) {
  Playing playing("pressing");
  const auto expect_lever = [&](bool down) {
    EXPECT_EQ(playing["btn_up"].sprite().colour, down ? transparent : white);
    EXPECT_EQ(playing["btn_down"].placement().flat(), !down);
  };
  expect_lever(false);
  playing.play(1);
  expect_lever(true);
  playing.play(1);
  playing.wait(5s);
  // The lever is still down 5s after the squeeze begins and is up again at 6.1s.
  expect_lever(true);
  playing.wait(1.1s);
  expect_lever(false);
  EXPECT_THAT(playing["press"].local().position, Near(0, 1.99));
}

TEST(pressing, EachSqueezeShakesTheThreeBallsUnderThePressAndNoOthers) {
  Playing playing("pressing");
  for (int box = 0; box < 3; ++box) {
    playing.play(2);
    playing.wait(1s);
    for (int number = 1; number <= 9; ++number) {
      SCOPED_TRACE(testing::Message() << "squeeze " << box + 1 << ", ball " << number);
      Object& ball = playing[numbered("b", number)];
      // Whole-number division groups the balls in threes: ball 6 gives 5 / 3 = 1, the second box.
      const bool its_turn = (number - 1) / 3 == box;
      const Vec2 before = ball.local().scale;
      // Every ball gets a frame of its own, so the shaking has to last through all nine.
      playing.player.frame();
      EXPECT_EQ(ball.local().scale != before, its_turn);
      EXPECT_EQ(playing["press"].bounds().contains({ball.position().x, ball.bounds().max.y}), its_turn);
    }
  }
}

TEST(pressing, ABallCracksBeforeItDropsAndTakesItsCrackOutOfView) {
  Playing playing("pressing");
  // The order matters: "b2" is in the first box and "b6" in the second, and each pass plays one
  // squeeze.
  for (const auto& [ball, crack] : {std::pair{"b2", "break"}, {"b6", "break1"}}) {
    SCOPED_TRACE(ball);
    playing.play(2);
    // Read before the ball drops, since the crack must show where the ball sat.
    const Vec2 seat = playing[ball].position();
    playing.wait(3s);
    EXPECT_TRUE(playing[crack].placement().flat());
    playing.wait(1s);
    EXPECT_FALSE(playing[crack].placement().flat());
    EXPECT_THAT(playing[crack].position(), Near(seat.x, seat.y));
    playing.wait(1.1s);
    EXPECT_FALSE(in_view(playing[ball].bounds()));
    EXPECT_FALSE(in_view(playing[crack].bounds()));
  }
}

}  // namespace
}  // namespace bf
