/*
 * Plays the pasting stage: a first pour, fifteen balls tapped in two batches, and a second pour.
 * The tests tap as fast as the stage allows, since haste is what could make balls overlap or
 * change their scale too soon. Where a moment matters, they tap by name and read the scene shortly
 * before and after it.
 */
#include <glm/geometric.hpp>

#include "support/walkthrough.hpp"

namespace bf {
namespace {

constexpr int balls = 15;

TEST(pasting, PlaysThrough) {
  // The first batch has nine balls and ends with "ball15", the second has six and ends with
  // "ball12". The wait before "ball3" and "ball1" opens each batch; the others are live at once.
  Walkthrough walkthrough{.scene = "pasting",
                          .moves = {{"btn", 0},
                                    {"ball3", 6.2},
                                    {"ball4", 0},
                                    {"ball5", 0},
                                    {"ball6", 0},
                                    {"ball7", 0},
                                    {"ball8", 0},
                                    {"ball13", 0},
                                    {"ball14", 0},
                                    {"ball15", 0},
                                    {"ball1", 3.6},
                                    {"ball2", 0},
                                    {"ball9", 0},
                                    {"ball10", 0},
                                    {"ball11", 0},
                                    {"ball12", 0},
                                    {"btn1", 3.7},
                                    {"next", 7.7}},
                          .loads = 7,
                          .rests = {{"bar", Vec2{-8, -1.67}},
                                    {"machine", Vec2{2.22, 5.27}},
                                    {"ball15", Vec2{3.8, -1.088}},
                                    {.name = "layer", .scale = 1},
                                    {.name = "balls_layer", .scale = 1},
                                    {.name = "layer1", .scale = 1, .order = 9}}};
  // Adds a rest for every ball, so "ball15" is listed twice, once for its place and once for its
  // scale.
  for (int ball = 1; ball <= balls; ++ball)
    walkthrough.rests.push_back({.name = numbered("ball", ball), .scale = 0});
  check(walkthrough);
}

TEST(pasting, CoresTappedInHasteAllLieApartInTheTubWhenTheTrayHasLeft) {
  Playing playing("pasting");
  playing.play_until("btn1");
  EXPECT_FALSE(playing["tray"].bounds().overlaps(view));
  for (int number = 1; number <= balls; ++number) {
    Object& ball = playing[numbered("ball", number)];
    SCOPED_TRACE(ball.name());
    EXPECT_TRUE(playing["layer"].bounds().contains(ball.position()));
    EXPECT_THAT(ball.local().scale, Near(0.8, 0.8));
    // Looks only at lower numbers, so each of the 105 pairs is measured once.
    for (int other = 1; other < number; ++other) {
      EXPECT_GT(glm::distance(ball.position(), playing[numbered("ball", other)].position()), 0.4) << other;
    }
  }
}

TEST(pasting, TheLastOfEachBatchKeepsItsFrozenScaleForAWhile) {
  struct Case {
    std::string ball;
    bool flies_at_once;
  };
  Playing playing("pasting");
  for (const auto& [ball, flies_at_once] : {Case{"ball15", false}, Case{"ball12", true}}) {
    SCOPED_TRACE(ball);
    playing.play_until(ball);
    // Lets the pulse run on before the tap, so that the scale it freezes at is not simply the one
    // it started with.
    playing.wait(0.3s);
    playing.tap(ball);
    const Transform tapped = playing[ball].placement();
    playing.wait(1.45s);
    // At 1.45s the scale must still be exactly the tapped one, and by 1.65s it must be 0.8.
    // Position is what tells the cases apart: "ball12" has already moved, "ball15" has not.
    EXPECT_EQ(playing[ball].local().scale, tapped.scale);
    EXPECT_EQ(playing[ball].position() != tapped.position, flies_at_once);
    playing.wait(0.2s);
    EXPECT_THAT(playing[ball].local().scale, Near(0.8, 0.8));
  }
}

TEST(pasting, TheWheelsTurnOnlyAsTheTrayComesIn) {
  Playing playing("pasting");
  playing.play_until("ball3");
  const float stopped = playing["w4"].local().angle;
  // Not zero, so the wheels have turned by now. The same angle at "btn1", when the tray has left,
  // shows that they did not turn on its way out.
  EXPECT_NE(stopped, 0);
  playing.play_until("btn1");
  EXPECT_EQ(playing["w4"].local().angle, stopped);
}

TEST(pasting, EachPourRunsWithItsSoundAndSplashAndStopsWithThem) {
  struct Pour {
    std::string button;
    std::string stream;
    std::string splash;
    Seconds ends;
  };
  Playing playing("pasting");
  for (const auto& pour :
       {Pour{"btn", "paste", "splash", 4.2s}, Pour{"btn1", "machine_particles", "splash5", 3.2s}}) {
    SCOPED_TRACE(pour.stream);
    playing.play_until(pour.button);
    playing.tap(pour.button);
    // Brackets the end by 0.05s on either side: for "btn" at 4.15s all three must be running, and
    // at 4.25s none may be.
    playing.wait(pour.ends - 0.05s);
    EXPECT_TRUE(playing[pour.stream].playing() && playing[pour.splash].playing() &&
                playing["liquid_s"].playing());
    playing.wait(0.1s);
    EXPECT_FALSE(playing[pour.stream].playing() || playing[pour.splash].playing() ||
                 playing["liquid_s"].playing());
  }
}

}  // namespace
}  // namespace bf
