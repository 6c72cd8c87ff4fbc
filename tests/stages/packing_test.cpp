/*
 * Plays the packing stage: three balls are dragged into a tube, the wheel turns the tube into a
 * carton, and this happens three times. The tests follow each ball to its place, each carton out
 * of view, and a ball that is let go in the wrong spot. Drags go through the player, except in the
 * last test, which works the pointer itself to hold a ball midway.
 */
#include <array>

#include "support/walkthrough.hpp"

namespace bf {
namespace {

TEST(packing, PlaysThrough) {
  const double rides_into_view = 0.8202;  // "11" is armed from the start.
  const Vec2 gone{6, -1.06};
  check({.scene = "packing",
         .moves = {{"11", rides_into_view},
                   {"12", 0},
                   {"13", 0},
                   {"wheel", 0},
                   {"14", 5.1},
                   {"15", 0},
                   {"16", 0},
                   {"wheel", 0},
                   {"17", 5.1},
                   {"18", 0},
                   {"19", 0},
                   {"wheel", 0},
                   {"next", 7.6}},
         .loads = 12,
         .rests = {{"basket", Vec2{2.91, 0.51}},
                   {.name = "bottle1", .scale = 0},
                   {.name = "bottle2", .scale = 0},
                   {.name = "bottle3", .scale = 0},
                   {"b1", gone, 1},
                   {"b2", gone, 1},
                   {"b3", gone, 1}}});
}

TEST(packing, EveryBallGoesFromOutsideTheZoneToItsPlaceInTheTube) {
  Playing playing("packing");
  playing.wait(1s);
  const Box zone = playing["rct1"].bounds();
  EXPECT_TRUE(playing["bottle3"].bounds().contains(playing["ind_ball"].position()));

  const std::array heights{-2.275, -1.609, -0.955};
  // Balls "11" to "19" fill three tubes from the bottom up. Ball "15" has index 4, and 4 % 3 = 1
  // gives it the middle height, -1.609.
  for (int index = 0; index < 9; ++index) {
    Object& ball = playing[std::to_string(11 + index)];
    SCOPED_TRACE(ball.name());
    // Also makes the wheel moves that lie between one tube and the next.
    playing.play_until(ball.name());
    // Without this the later check that the zone holds the ball could pass for one that had never
    // moved.
    EXPECT_FALSE(zone.contains(ball.position()));
    playing.play(1);
    playing.wait(0.05s);
    EXPECT_EQ(ball.sprite().order, 20);
    playing.wait(0.05s);
    EXPECT_EQ(ball.sprite().order, 3);
    playing.wait(0.4s);
    EXPECT_THAT(ball.local().position, Near(-4.774, heights.at(index % 3)));
    EXPECT_TRUE(zone.contains(ball.position()));
    EXPECT_TRUE(playing["bottle3"].bounds().contains(ball.position()));
  }
}

TEST(packing, TheWheelTurnsEachFullTubeIntoACartonThatLeavesTheView) {
  Playing playing("packing");
  for (int tube = 1; tube <= 3; ++tube) {
    SCOPED_TRACE(tube);
    Object& carton = playing[numbered("b", tube)];
    // Three balls and the wheel.
    playing.play(4);
    playing.wait(0.6s);
    EXPECT_NEAR(playing["wheel"].local().angle, tube == 1 ? 170 : 60, 0.1);
    playing.wait(2.45s);
    EXPECT_TRUE(carton.placement().flat());
    playing.wait(0.05s);
    EXPECT_TRUE(carton.bounds().contains(playing[numbered("bottle", tube)].position()));
    for (int ball = 1; ball <= 9; ++ball) {
      // After the second tube balls "11" to "16" are flat and "17" to "19" are not, since 3 * 2 =
      // 6.
      EXPECT_EQ(playing[std::to_string(10 + ball)].placement().flat(), ball <= 3 * tube) << ball;
    }
    playing.wait(2s);
    EXPECT_FALSE(view.overlaps(carton.bounds()));
  }
}

TEST(packing, ABallGrabbedFromTheMovingTrayGoesBackToItAndCanStillBeDropped) {
  for (const Seconds held : {0.1s, 2.0s}) {  // Let go before the tray stops, and after.
    Playing playing("packing");
    playing.play_until("11");
    Object& ball = playing["11"];
    // Kept in local terms, because the tray moves on while the ball is held and a world position
    // would be out of date.
    const Vec2 hollow = ball.local().position;
    playing.world.pointer().press(ball.position());
    playing.world.pointer().move({3, -1});
    playing.wait(held);
    // Stops the test here if the ball did not follow the pointer, as the rest would then prove
    // nothing.
    ASSERT_THAT(ball.position(), Near(3, -1));
    EXPECT_EQ(ball.sprite().order, 20);
    playing.world.pointer().release();
    playing.wait(1s);
    EXPECT_EQ(ball.sprite().order, 5);
    EXPECT_THAT(ball.local().position, Near(hollow.x, hollow.y));
    EXPECT_TRUE(view.contains(ball.bounds().max));

    playing.play(1);
    playing.wait(0.5s);
    EXPECT_THAT(ball.local().position, Near(-4.774, -2.275));
    EXPECT_THAT(playing.live(), ElementsAre("12"));
  }
}

}  // namespace
}  // namespace bf
