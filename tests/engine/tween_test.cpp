/*
 * Checks tweens of position, scale and angle at chosen moments against values worked out by hand.
 * thing starts without a parent, and some tests hang it under tray to see which coordinates a
 * tween works in. Tweens of different kinds run side by side, while a new one replaces another of
 * its kind unless it has the same target.
 */
#include <glm/geometric.hpp>

#include "support/sandbox.hpp"

namespace bf {
namespace {

class Tweening : public testing::Test {
 protected:
  // Relative to the parent, unlike thing.position(), which is in world units.
  Vec2 position() const { return thing.local().position; }

  Sandbox box{R"(
objects:
  - {name: thing, at: [0, 1]}
  - {name: tray, at: [10, 0], scale: 2}
paths:
  bend: [[0.5, 1], [4, 1], [4, 5]]
)"};
  Object& thing = box["thing"];
};

TEST(Easing, FollowsTheStandardCurves) {
  // Bounce is made of four arcs, and its four rows lie in a different one each. At 1 the elastic
  // formula alone gives 1.00049, so the end needs a case of its own.
  const std::vector<std::tuple<Ease, double, double>> cases{
      {Ease::easeOutSine, 0.5, 0.70711},    {Ease::easeOutBounce, 0.2, 0.3025},
      {Ease::easeOutBounce, 0.5, 0.765625}, {Ease::easeOutBounce, 0.8, 0.94},
      {Ease::easeOutBounce, 0.95, 0.98453}, {Ease::easeInBack, 0.5, -0.0877},
      {Ease::easeOutBack, 0.5, 1.0877},     {Ease::easeOutElastic, 0.15, 1.35355},
      {Ease::easeOutElastic, 1, 1}};
  for (const auto& [ease, t, share] : cases) EXPECT_NEAR(eased(ease, t), share, 1e-4) << static_cast<int>(ease);
}

TEST_F(Tweening, ADelayedTweenReadsItsStartAndItsParentWhenTheDelayRunsOut) {
  thing.move_to({.x = 1}, 1s, {.delay = 1s});
  box.wait(0.5s);
  thing.set_parent(box["tray"]);
  box.wait(1s);
  // Under tray, (0, 1) becomes (-5, 0.5). The tween starts there at 1 s and is now halfway to x =
  // 1: -5 + 6 / 2 = -2.
  EXPECT_THAT(position(), Near(-2, 0.5));
  box.wait(0.5s);
  EXPECT_THAT(thing.position(), Near(12, 1));
}

TEST_F(Tweening, ADifferentTweenTakesOverAndTheSameOneIsDropped) {
  thing.move_to({.x = 4}, 2s);
  thing.scale_to({3, 3}, 2s);
  box.wait(1s);
  thing.move_to({.x = 4}, 2s);
  box.wait(0.5s);
  // The first move has gone on: 4 * 1.5 / 2 = 3. A restart from x = 2 would have reached 2.5.
  EXPECT_THAT(position(), Near(3, 1));

  thing.move_to({.y = 2}, 1s);
  box.wait(1s);
  EXPECT_THAT(position(), Near(3, 2));
  EXPECT_THAT(thing.local().scale, Near(3, 3)) << "another kind is no rival";
}

TEST_F(Tweening, PausingFreezesOnlyWhatIsHeld) {
  thing.scale_to({3, 3}, 2s);
  box.wait(1s);
  thing.pause_tweens();
  thing.set_scale({7, 7});
  // Dropped as a repeat of the paused tween. That one keeps its start and progress, so after the
  // resume it reaches 1 + 2 * 0.75 = 2.5, whatever the scale was set to.
  thing.scale_to({3, 3}, 2s);
  thing.move_to({.x = 1}, 1s);
  box.wait(1s);
  EXPECT_THAT(thing.local().scale, Near(7, 7));
  EXPECT_THAT(position(), Near(1, 1));

  thing.resume_tweens();
  box.wait(0.5s);
  EXPECT_THAT(thing.local().scale, Near(2.5, 2.5));
}

TEST_F(Tweening, RepeatModesAndLegsShorterThanAFrame) {
  thing.move_to({.x = 1}, 1s, {Ease::easeOutSine, Repeat::pingPong});
  thing.scale_to({2, 2}, 0.003s, {.repeat = Repeat::loop});
  box.wait(0.25s);
  const float outward = position().x;
  // 0.25 s holds 83 legs of 0.003 s and a third of the next, hence 1 + 1 / 3.
  EXPECT_THAT(thing.local().scale, Near(4.0 / 3, 4.0 / 3));
  box.wait(1.5s);
  EXPECT_FLOAT_EQ(position().x, outward);

  thing.move_to({5, 5}, 0s, {.repeat = Repeat::loop});
  EXPECT_THAT(position(), Near(5, 5));
}

TEST_F(Tweening, ATurnIsAdjustedOnceAndReadsBackWrapped) {
  struct Case {
    float from, target, after_a_hundredth, at_the_end;
  };
  // A target more than 180 degrees away is brought nearer by one full turn and no more: -1500
  // becomes -1140, so a hundredth of the way is -11.4, read back as 348.6.
  for (const Case turn : {Case{0, -1500, 348.6, 300}, Case{300, -1500, 285.6, 300}, Case{0, 1500, 11.4, 60},
                          Case{350, 10, 350.2, 10}, Case{5, -5, 4.9, 355}}) {
    thing.set_angle(turn.from);
    thing.rotate_to(turn.target, 1s);
    box.wait(0.01s);
    EXPECT_NEAR(thing.local().angle, turn.after_a_hundredth, 1e-3);
    box.wait(0.99s);
    EXPECT_NEAR(thing.local().angle, turn.at_the_end, 1e-3);
  }
}

TEST_F(Tweening, APathIsTravelledEvenlyFromWhereTheObjectStandsEvenIfItsParentMoves) {
  thing.set_parent(box["tray"]);
  thing.move_along("bend", 1s);
  box["tray"].move_to({0, 0}, 1s);
  std::vector<float> strides;
  for (int frame = 0; frame < 100; ++frame) {
    const Vec2 before = thing.position();
    box.player.frame();
    strides.push_back(glm::distance(before, thing.position()));
  }
  // The legs are 0.5, 3.5 and 4 units long, so equal time for each would give unequal strides. The
  // move of the tray must not show either.
  EXPECT_THAT(strides, testing::Each(testing::FloatNear(strides[50], 0.005F)));
  EXPECT_THAT(thing.position(), Near(4, 5));
}

TEST_F(Tweening, AShakeJittersAroundAFixedScale) {
  thing.shake_scale({0.1F, 0.1F}, 0.15s, {.repeat = Repeat::loop});
  std::vector<float> widths;
  for (int frame = 0; frame < 500; ++frame) {
    box.player.frame();
    widths.push_back(thing.local().scale.x);
  }
  const auto [least, most] = std::minmax_element(widths.begin(), widths.end());
  // The centre has to stay at 1. If a new loop took the jittered scale as its start, the range
  // would drift.
  EXPECT_NEAR(*least, 0.91, 0.01);
  EXPECT_NEAR(*most, 1.09, 0.01);
}

}  // namespace
}  // namespace bf
