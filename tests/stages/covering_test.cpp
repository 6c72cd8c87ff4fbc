/*
 * Takes ten balls one at a time through the wheel, the press and the basket, after four buttons
 * have set the scene up. The tests check how long the wheel runs, when the press changes a ball's
 * picture, and how a ball behaves when it is carried and dropped. They rely on the scene offering
 * one step at a time: play_until stops when the named object is due, and the list of live targets
 * shows what can be touched next.
 */
#include <glm/geometric.hpp>

#include "support/walkthrough.hpp"

namespace bf {
namespace {

constexpr int balls = 10;

TEST(covering, PlaysThrough) {
  std::vector<Walkthrough::Move> moves{{"btn3", 0}, {"btn4", 6.1}, {"btn5", 6.1}, {"btn6", 6.1}};
  // Four moves for each ball, between the four opening buttons and the closing "next", make 4 + 10
  // x 4 + 1 = 45.
  for (int ball = 1; ball <= balls; ++ball) {
    moves.insert(moves.end(),
                 {{"wheel", ball == 1 ? 6.1 : 0}, {"btn1", 2.5}, {"btn2", 1.1}, {std::to_string(ball), 4.1}});
  }
  moves.push_back({"next", 3.5});

  check({.scene = "covering",
         .moves = moves,
         .loads = 11,
         .rests = {{"b1", Vec2{-3.971, 0.867}, 1},
                   {"b9", Vec2{-0.552, 0.866}, 1},
                   {"b15", Vec2{1.174, 0.912}, 1},
                   {"b20", Vec2{4.094, 0.8139}, 1},
                   {"1", Vec2{1.56, -1.157}, 1, 1},
                   {"6", Vec2{4.2, -1.7}, 1, 1},
                   {"10", Vec2{3.8, -1.2}, 1, 1},
                   {"handle1", Vec2{-3.063, -1.152}},
                   {"handle2", Vec2{-0.47, -1.007}},
                   {"basket", Vec2{2.89, -1.48}}}});
}

TEST(covering, TheWheelTurnsForEveryBallAndThenStands) {
  Playing playing("covering");
  // Compares the angle across 0.1 s, so each call also moves time on by that much.
  const auto turns = [&] {
    const float before = playing["wheel"].local().angle;
    playing.wait(0.1s);
    return playing["wheel"].local().angle != before;
  };
  for (int ball = 1; ball <= balls; ++ball) {
    SCOPED_TRACE(ball);
    playing.play_until("wheel");
    playing.tap("wheel");
    EXPECT_TRUE(turns());
    // The three calls cover 0 to 0.1, 1.9 to 2.0 and 2.0 to 2.1 s after the tap, which pins the
    // stop at two seconds.
    playing.wait(1.8s);
    EXPECT_TRUE(turns());
    EXPECT_FALSE(turns());
  }
}

TEST(covering, OnlyTheBallInTheClosedPressGetsItsStar) {
  Playing playing("covering");
  // Kept from before the pressing, so that a change shows up as a different image pointer.
  const Image* seamed = playing["1"].sprite().image;
  playing.play_until("btn2");
  playing.tap("btn2");
  // The handles have closed on the ball by now, but its picture must not change until 0.1 s later,
  // together with the sound.
  playing.wait(1s);
  EXPECT_THAT(playing["1"].local().position, Near(-1.87, -1.3));
  EXPECT_THAT(playing["handle1"].local().position, Near(-2.216, -1.152));
  EXPECT_THAT(playing["handle2"].local().position, Near(-1.516, -1.007));
  EXPECT_EQ(playing["1"].sprite().image, seamed);
  EXPECT_FALSE(playing["patch_s"].playing());

  playing.wait(0.1s);
  EXPECT_NE(playing["1"].sprite().image, seamed);
  // Only the pressed ball gets a new image; the next one still shares the old one.
  EXPECT_EQ(playing["2"].sprite().image, seamed);
  EXPECT_TRUE(playing["patch_s"].playing());
}

TEST(covering, ABallLetGoShortOfTheBasketGoesBackAndKeepsTheWheelDead) {
  Playing playing("covering");
  playing.play_until("1");
  playing.world.pointer().press(playing["1"].position());
  // Far enough to carry the ball but short of the drop zone; order 20 holds only while it is in
  // hand.
  playing.world.pointer().move({0, 0});
  EXPECT_EQ(playing["1"].sprite().order, 20);
  playing.world.pointer().release();
  playing.wait(1s);
  EXPECT_EQ(playing["1"].sprite().order, 1);
  EXPECT_THAT(playing["1"].local().position, Near(-1.87, -1.3));
  // The wheel stays dead until the ball is delivered, so a second ball cannot arrive in an
  // occupied press.
  EXPECT_THAT(playing.live(), ElementsAre("1"));

  playing.play(1);
  EXPECT_THAT(playing.live(), ElementsAre("wheel"));
}

TEST(covering, TheDropZoneHoldsEveryPlaceInTheBasketAndNoBallBeforeItsDrop) {
  Playing playing("covering");
  const Box zone = playing["rct1"].bounds();
  for (int number = 1; number <= balls; ++number) {
    SCOPED_TRACE(number);
    const Object& ball = playing[std::to_string(number)];
    playing.play_until(ball.name());
    EXPECT_FALSE(zone.contains(ball.position()));
    playing.play(1);
    // Lets the ball slide from where it was dropped to its own place before the zone is tested
    // again.
    playing.wait(0.7s);
    EXPECT_TRUE(zone.contains(ball.position()));
  }
}

TEST(covering, EveryBallIsPressedOnOneSpotAndGetsAPlaceOfItsOwn) {
  Playing playing("covering");
  playing.play_until("1");
  // The first ball sets the mark; the other nine must stop within 0.01 of it.
  const Vec2 spot = playing["1"].position();
  for (int number = 2; number <= balls; ++number) {
    const Object& ball = playing[std::to_string(number)];
    playing.play_until(ball.name());
    EXPECT_LT(glm::distance(ball.position(), spot), 0.01F) << number;
  }
  playing.play_until("next");
  for (int number = 1; number <= balls; ++number) {
    const Vec2 place = playing[std::to_string(number)].position();
    // Comparing each ball only with lower numbers tests every pair once, 45 in all.
    for (int other = 1; other < number; ++other) {
      EXPECT_GT(glm::distance(place, playing[std::to_string(other)].position()), 0.68F)
          << number << ", " << other;
    }
  }
}

}  // namespace
}  // namespace bf
