/*
 * Packs nine balls into three boxes and checks where each ball lands, when a full box closes and
 * that it leaves the view. The tests advance with play and play_until, which carry out the scene's
 * own moves, and then wait for the motion that follows. One test drags by hand to the corners of
 * the open box, because the scripted moves would not aim there.
 */
#include "support/walkthrough.hpp"

namespace bf {
namespace {

TEST(boxing, PlaysThrough) {
  // Where the three closed boxes end up; the balls and open boxes they replace finish at scale 0.
  const Vec2 gone{7, -1.06};
  check({.scene = "boxing",
         .moves = {{"b1", 3.1},
                   {"b2", 0},
                   {"b3", 0},
                   {"b4", 6},
                   {"b5", 0},
                   {"b6", 0},
                   {"b7", 6},
                   {"b8", 0},
                   {"b9", 0},
                   {"next", 5.5}},
         .loads = 1,
         .rests = {{"boxes", Vec2{7.5, 0}},
                   {"b1", Vec2{0.96, -0.85}, 0, 2},
                   {"b5", Vec2{-1.72, -0.57}, 0, 2},
                   {"b9", Vec2{-4.68, -0.49}, 0, 2},
                   {"box1", Vec2{2.46, -1.06}, 0},
                   {"box3", Vec2{2.46, -1.06}, 0},
                   {"close_box1", gone, 1},
                   {"close_box2", gone, 1},
                   {"close_box3", gone, 1}}});
}

TEST(boxing, TheBoxClosesASecondAfterItsThirdBallAndLeavesTheView) {
  Playing playing("boxing");
  playing.play(3);
  // Stops 0.05 s short of the full second, so that the next wait shows both sides of the change.
  playing.wait(0.95s);
  EXPECT_THAT(playing["b3"].local().scale, Near(1, 1));
  EXPECT_THAT(playing["close_box1"].local().scale, Near(0, 0));

  playing.wait(0.05s);
  // The balls and the open box vanish in the same step that the closed box appears, so neither a
  // gap nor a double is seen.
  for (const char* name : {"b1", "b2", "b3", "box1"})
    EXPECT_THAT(playing[name].local().scale, Near(0, 0)) << name;
  EXPECT_THAT(playing["close_box1"].local().scale, Near(1, 1));
  EXPECT_THAT(playing["close_box1"].position(), Near(2.46, -1.06));

  playing.wait(1.8s);
  EXPECT_FALSE(view.overlaps(playing["close_box1"].bounds()));
}

TEST(boxing, EveryBallStartsOutsideTheZoneAndEndsInsideIt) {
  Playing playing("boxing");
  const Box zone = playing["rct1"].bounds();

  for (int number = 1; number <= 9; ++number) {
    Object& ball = playing[numbered("b", number)];
    playing.play_until(ball.name());
    EXPECT_FALSE(zone.contains(ball.position())) << ball.name();
    playing.play(1);
    // Gives the ball time to finish its flight, so the position tested is its place in the box and
    // not where it was let go.
    playing.wait(1.4s);
    EXPECT_TRUE(zone.contains(ball.position())) << ball.name();
  }
}

TEST(boxing, ABallBroughtToAnyCornerOfTheOpenBoxLandsInIt) {
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
    SCOPED_TRACE(testing::PrintToString(corner));
    // Starts again for each corner, because a dropped ball cannot be dragged a second time.
    Playing playing("boxing");
    playing.play_until("b1");
    Object& ball = playing["b1"];
    const Box front = playing["box1"].bounds();
    // The open lid forms the upper part of the target, so the top corners come from it and the
    // bottom ones from the box.
    const Box part = corner.y > 0 ? playing["lid1"].bounds() : front;
    // Half the size times the corner's signs leads from the centre to the corner: {1, 1} is the
    // upper right of the lid and {-1, -1} the lower left of the box.
    playing.player.drag(ball.position(), part.centre() + corner * part.size() * 0.5F);
    // The next ball going live shows that this drop was accepted.
    ASSERT_THAT(playing.live(), ElementsAre("b2"));

    // It may come in over a wall, but is between the walls before it comes down.
    playing.wait(0.3s);
    for (int frame = 0; frame < 72; ++frame) {
      const Box drawn = ball.bounds();
      // There is no limit at the top, since the ball comes in from above.
      ASSERT_TRUE(drawn.min.x > front.min.x && drawn.max.x < front.max.x && drawn.min.y > front.min.y)
          << "at " << testing::PrintToString(ball.position());
      playing.player.frame();
    }
  }
}

}  // namespace
}  // namespace bf
