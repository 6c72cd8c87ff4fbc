/*
 * Follows fifteen balls from the tap on the handle, through the barrel and into the basket, until
 * the basket has left the view. Positions and scales are sampled at set times after the tap, and
 * the balls are checked against the barrel and the basket in small steps. Since one tap starts the
 * whole sequence, the waits within a test add up, and changing one of them shifts the later
 * samples.
 */
#include <glm/geometric.hpp>

#include "support/walkthrough.hpp"

namespace bf {
namespace {

constexpr int balls = 15;

TEST(ball_making, PlaysThrough) {
  check({.scene = "ball_making",
         .moves = {{"handle", 0}, {"next", 24.1}},
         .loads = 8,
         .rests = {{"basket", Vec2{8, -0.95}}, {.name = "b1", .scale = 1}, {.name = "b15", .scale = 1}}});
}

TEST(ball_making, ABallASecondLandsBeforeTheNextSetsOut) {
  Playing playing("ball_making");
  playing.tap("handle");
  playing.wait(3.9s);
  EXPECT_THAT(playing["b1"].local().position, Near(1.208, -0.306));
  EXPECT_THAT(playing["b2"].local().scale, Near(0, 0));
  // Now 17.3 s after the tap: the fourteenth ball has landed and the fifteenth is half grown.
  playing.wait(13.4s);
  EXPECT_THAT(playing["b14"].local().position, Near(0.0483, -0.4504));
  EXPECT_THAT(playing["b15"].local().scale, Near(0.5, 0.5));
}

TEST(ball_making, BallsLeaveByTheMuzzleAndDropInOverTheBasketsRim) {
  constexpr float radius = 0.34F;
  // Half the width of the barrel's opening, as it is compared with a distance from the axis. A
  // full-sized ball has 0.39 - 0.34 = 0.05 to spare on each side.
  constexpr float bore = 0.39F;
  constexpr float barrel_length = 1.38F;
  Playing playing("ball_making");
  const Transform barrel = playing["barrel"].placement();
  const Box basket = playing["basket_back"].bounds();
  const Box front = playing["basket_front"].bounds();

  playing.tap("handle");
  playing.wait(3.1s);
  for (int number = 1; number <= balls; ++number) {
    Object& ball = playing[numbered("b", number)];
    SCOPED_TRACE(ball.name());
    // Lower orders are drawn first, so the ball is hidden by the barrel and by the front of the
    // basket.
    EXPECT_LT(ball.sprite().order, playing["barrel"].sprite().order);
    EXPECT_LT(ball.sprite().order, playing["basket_front"].sprite().order);
    // Twenty steps of 0.05 s make one second, the interval between balls. So b1 is watched from
    // 3.1 to 4.1 s after the tap and b15 from 17.1 to 18.1 s.
    for (int step = 0; step < 20; ++step) {
      playing.wait(0.05s);
      const Vec2 at = ball.position();
      // A ball grows on its way, so its radius is scaled by its current size.
      const float reach = radius * ball.local().scale.x;
      // The two dot products split the offset from the barrel into a distance along its axis and
      // one across it.
      const float along = glm::dot(at - barrel.position, direction(barrel.angle));
      const float across = std::abs(glm::dot(at - barrel.position, direction(barrel.angle + 90)));
      const bool in_the_bore = across + reach < bore;
      // Outside the bore, the whole ball must be past the muzzle or beside the barrel; a ball
      // cutting through the wall meets neither condition.
      const bool clear_of_the_barrel = along - reach > barrel_length || across - reach > bore;
      EXPECT_TRUE(in_the_bore || clear_of_the_barrel) << "step " << step;
      EXPECT_GT(at.y - reach, front.min.y);
      // Above the back's top edge the ball may be anywhere across; once its centre is below that,
      // it must fit between the sides.
      EXPECT_TRUE(at.y > basket.max.y || (at.x - reach > basket.min.x && at.x + reach < basket.max.x));
    }
  }
}

TEST(ball_making, TheBasketLeavesTheViewWithAllItsBalls) {
  Playing playing("ball_making");
  playing.play_until("next");
  for (const char* side : {"basket_back", "basket_front"}) EXPECT_FALSE(playing[side].bounds().overlaps(view));
  for (int ball = 1; ball <= balls; ++ball) {
    EXPECT_FALSE(playing[numbered("b", ball)].bounds().overlaps(view)) << ball;
  }
}

TEST(ball_making, TheCrankTurnsOnlyAtFirstAndTheWheelsOnlyForTheRide) {
  struct Moment {
    Seconds since_last;
    bool crank;
    bool wheels;
  };
  Playing playing("ball_making");
  playing.tap("handle");
  // Each check takes 0.1 s itself, so the moments begin 1.9, 2.1, 19.5, 19.6 and 21.6 s after the
  // tap. The crank stops between the first two, and the wheels turn only in the fourth.
  for (const auto& moment : {Moment{1.9s, true, false}, Moment{0.1s, false, false}, Moment{17.3s, false, false},
                             Moment{0s, false, true}, Moment{1.9s, false, false}}) {
    playing.wait(moment.since_last);
    const float crank = playing["handle"].local().angle;
    const float wheel = playing["w9"].local().angle;
    playing.wait(0.1s);
    EXPECT_EQ(playing["handle"].local().angle != crank, moment.crank);
    EXPECT_EQ(playing["w9"].local().angle != wheel, moment.wheels);
  }
}

}  // namespace
}  // namespace bf
