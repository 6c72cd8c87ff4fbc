/*
 * Plays the sewing stage: one switch starts the machine, then "btn" is pressed fifteen times, each
 * press sending a ball through a cycle. The tests check that the machine runs without a break and
 * that the ball passes through its states in order. Both helpers let time pass while they sample,
 * so the waits around them depend on it.
 */
#include "support/walkthrough.hpp"

namespace bf {
namespace {

TEST(sewing, PlaysThrough) {
  std::vector<Walkthrough::Move> moves{{"btn1_up", 0}, {"btn", 2.1}};
  // One press after the short wait and these fourteen make fifteen, one for each ball.
  moves.insert(moves.end(), 14, {"btn", 4.4});
  moves.push_back({"next", 6.9});
  check({.scene = "sewing",
         .moves = moves,
         .loads = 10,
         .rests = {{"ball1", Vec2{0.0648, -1.94}, 1},
                   {"ball2", Vec2{0.067, -1.89}, 1},
                   {"ball3", Vec2{1.24, -1.75}, 1},
                   {"ball4", Vec2{1.83, -1.93}, 1},
                   {"ball5", Vec2{2.4, -1.95}, 1},
                   {"ball6", Vec2{2.7, -1.84}, 1},
                   {"ball7", Vec2{2.12, -1.49}, 1},
                   {"ball8", Vec2{2.5, -1.44}, 1},
                   {"ball9", Vec2{1.57, -1.35}, 1},
                   {"ball10", Vec2{0.81, -1.31}, 1},
                   {"ball11", Vec2{0.18, -1.4}, 1},
                   {"ball12", Vec2{0.38, -1.51}, 1},
                   {"ball13", Vec2{1.71, -1.76}, 1},
                   {"ball14", Vec2{2.21, -1.66}, 1},
                   {"ball15", Vec2{1.35, -1.92}, 1},
                   {.name = "b15", .scale = 1},
                   {.name = "btn_ball", .scale = 0}}});
}

TEST(sewing, TheMachineRunsFromTheSwitchToTheEnd) {
  Playing playing("sewing");
  // Compares scales 0.05s apart, then reads the sound and the switch at the later moment. The
  // switch is shown by swapping two objects: one turns transparent as the other stops being flat.
  const auto expect_running = [&](bool running) {
    const Vec2 sew = playing["sew"].local().scale;
    const Vec2 motor = playing["motor"].local().scale;
    playing.wait(0.05s);
    EXPECT_EQ(playing["sew"].local().scale != sew, running);
    EXPECT_EQ(playing["motor"].local().scale != motor, running);
    EXPECT_EQ(playing["machine_s"].playing(), running);
    EXPECT_EQ(playing["btn1_up"].sprite().colour.a, running ? 0 : 1);
    EXPECT_EQ(playing["btn1_down"].placement().flat(), !running);
  };
  playing.wait(1s);
  expect_running(false);
  playing.play_until("btn");
  expect_running(true);
  // Gets through all fifteen presses, so the check below covers the end of the stage.
  playing.play_until("next");
  expect_running(true);
}

TEST(sewing, InEveryCycleTheBallArrivesThenTurnsThenLeaves) {
  Playing playing("sewing");
  const Object& ball = playing["btn_ball"];
  // Takes 0.1s a call. Turning is tested first, so "still" means in sight with an unchanged angle.
  const auto looks = [&]() -> std::string {
    const float before = ball.local().angle;
    playing.wait(0.1s);
    if (ball.local().angle != before) return "turning";
    return ball.placement().flat() ? "hidden" : "still";
  };
  playing.play(1);
  for (int cycle = 1; cycle <= 3; ++cycle) {
    SCOPED_TRACE(cycle);
    playing.play(1);
    // Counted from the press, the four samples start at 0.5s, 1.2s, 3.2s and 3.6s, each wait being
    // shortened by the 0.1s that looks() has used. The next play(1) waits out the rest of the
    // cycle.
    playing.wait(0.5s);
    EXPECT_EQ(looks(), "hidden");
    playing.wait(0.6s);
    EXPECT_EQ(looks(), "still");
    EXPECT_THAT(playing[numbered("b", cycle)].position(), Near(ball.position().x, ball.position().y));
    playing.wait(1.9s);
    EXPECT_EQ(looks(), "turning");
    playing.wait(0.3s);
    EXPECT_EQ(looks(), "hidden");
  }
}

}  // namespace
}  // namespace bf
