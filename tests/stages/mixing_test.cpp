/*
 * Plays the mixing stage through once, then replays parts of it to look at moments in between.
 * Every test builds a Playing of its own, so none depends on what another has done. Times count
 * from the last move or, after play_until, from when the named object came live, and most checks
 * hold only at that moment.
 */
#include "support/walkthrough.hpp"

namespace bf {
namespace {

const GameOptions without_ads{.assets = built_assets, .scene = "mixing", .offline = true};

TEST(mixing, PlaysThrough) {
  const Vec2 throat{-2.49, -1.17};
  check({.scene = "mixing",
         .moves = {{"btn", 14.5}, {"wheel", 7.1}, {"next", 5.6}},
         .loads = 9,
         .rests = {{"basket", Vec2{7.5, 1.27}},
                   {.name = "11", .scale = 1},
                   {"12", throat, 0},
                   {"13", throat, 0},
                   {"14", throat, 0},
                   {"15", throat, 0}}});
}

TEST(mixing, TheBallsStayInTheMixerWhenTheBasketLeaves) {
  Playing playing(without_ads);
  playing.wait(13.2s);
  EXPECT_THAT(playing["12"].local().position, Near(-2.197, -0.662));
  EXPECT_THAT(playing["13"].local().position, Near(-2.49, -1.17));
  EXPECT_THAT(playing["14"].local().position, Near(-2.606, -0.592));
  EXPECT_THAT(playing["15"].local().position, Near(-1.96, -1.2));
  // Taken before the first move, so that the same reading at "btn" shows the ball has not been
  // carried along.
  const Vec2 on_top = playing["12"].position();

  playing.play_until("btn");
  for (int item = 1; item <= 11; ++item) {
    const Box ball = playing[std::to_string(item)].bounds();
    const Box funnel = playing["funnel"].bounds();
    EXPECT_TRUE(funnel.contains(ball.min) && funnel.contains(ball.max)) << item;
  }
  EXPECT_THAT(playing["12"].position(), Near(on_top.x, on_top.y));
}

TEST(mixing, TheDrumShakesAndSoundsOnlyWhileItMixes) {
  Playing playing(without_ads);
  // Calling this moves the game on by 0.1s. Two equal samples count as still, so later checks run
  // that much later: the sound below is read 3.7s after the move.
  const auto shakes = [&] {
    const Vec2 before = playing["drum"].local().scale;
    playing.wait(0.1s);
    return playing["drum"].local().scale != before;
  };
  playing.play(1);
  playing.wait(3.6s);
  EXPECT_THAT(playing["14"].local().scale, Near(0.5, 0.5));
  EXPECT_TRUE(shakes());
  EXPECT_TRUE(playing["machine_s"].playing());

  playing.play_until("wheel");
  EXPECT_FALSE(shakes());
  EXPECT_FALSE(playing["machine_s"].playing());
}

TEST(mixing, TheWheelStopsWithAFluffyBallWhereABrushWas) {
  Playing playing(without_ads);
  playing.play_until("wheel");
  const Vec2 porthole = playing["brush1"].position();
  playing.play_until("next");
  // Two whole turns less 684 degrees leave 36, the angle expected.
  EXPECT_NEAR(playing["wheel"].local().angle, 720 - 684, 0.01);
  // The drum stopped shaking a little out of round.
  EXPECT_TRUE(Box::around(porthole, Vec2(0.05F)).contains(playing["fluffy1"].position()));
}

}  // namespace
}  // namespace bf
