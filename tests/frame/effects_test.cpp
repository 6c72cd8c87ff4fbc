/*
 * Attaches small effect behaviours to a child object and checks its scale, place, angle or colour
 * as time passes. The child sits at (1, 1) under a parent of scale 2, which tells local units from
 * world units. The last test plays a real scene instead and follows the halo from one target to
 * another.
 */
#include "frame/effects.hpp"

#include "support/playing.hpp"
#include "support/sandbox.hpp"

namespace bf {
namespace {

class Effects : public testing::Test {
 protected:
  Vec2 scale() const { return thing.local().scale; }

  Sandbox box{"objects: [{at: [1, 1], scale: 2, children: [{name: thing, image: common/gear}]}]"};
  Object& thing = box["thing"];
};

TEST_F(Effects, ThePulseSwellsAndReturnsAndASecondOneChangesNothing) {
  thing.attach<ScaleBtnEffect>();
  box.wait(0.5s);
  EXPECT_THAT(scale(), Near(1.3, 1.3));
  // This must not restart the pulse, whose running tween also overwrites the scale set next.
  thing.attach<ScaleBtnEffect>();
  thing.set_scale({5, 5});
  box.wait(0.5s);
  EXPECT_THAT(scale(), Near(1, 1));

  thing.pause_tweens();
  thing.attach<ScaleBtnEffect>();
  // The paused pulse is still in place, so the third one must not start; otherwise the scale would
  // reach 1.3 here.
  box.wait(0.5s);
  EXPECT_THAT(scale(), Near(1, 1));
}

TEST_F(Effects, ThePlayButtonSwellsAndTheArrowBreathes) {
  thing.attach<PlayButtonTween>();
  box.wait(0.5s);
  EXPECT_THAT(scale(), Near(1.06, 1.06));
  box.wait(0.5s);
  thing.attach<ArrowEffect>();
  box.wait(0.2s);
  EXPECT_THAT(scale(), Near(0.98, 1));
  box.wait(0.2s);
  EXPECT_THAT(scale(), Near(1, 1));
}

TEST_F(Effects, ArrowsBobInWorldUnits) {
  thing.attach<LeftArrowEffect>();
  box.wait(0.5s);
  // Were the 0.2 in local units, it would show as 0.4 under this parent.
  EXPECT_THAT(thing.position(), Near(1.2, 1));
  box.wait(0.5s);
  thing.attach<DownArrowEffect>();
  box.wait(1.5s);
  EXPECT_THAT(thing.position(), Near(1, 0.8));
}

TEST_F(Effects, TheWobbleSwingsFiveDegreesEachWay) {
  thing.attach<ButtonEffect>();
  box.wait(2s);  // Nine legs.
  // 355 is -5 after wrapping.
  EXPECT_NEAR(thing.local().angle, 355, 1e-2);
  box.wait(2s);
  EXPECT_NEAR(thing.local().angle, 5, 1e-2);
}

TEST_F(Effects, TheSlowTurnEndsAt120Degrees) {
  thing.attach<Rotation>();
  box.wait(732s);
  EXPECT_NEAR(thing.local().angle, 125, 1e-2);
  box.wait(10s);
  EXPECT_NEAR(thing.local().angle, 120, 1e-2);
}

TEST_F(Effects, TheBlinkChangesAboutTwiceASecond) {
  thing.attach<BlinkEffect>();
  int changes = 0;
  for (int frame = 0; frame < 10'000; ++frame) {
    const Colour before = thing.sprite().colour;
    box.player.frame();
    if (thing.sprite().colour != before) ++changes;
  }
  // 10,000 frames of 0.01 s are 100 s, so two changes a second make 200. The margin leaves room
  // for uneven gaps.
  EXPECT_NEAR(changes, 200, 30);
}

TEST(Halo, RingsThePulsingPieceAndNothingElse) {
  Playing playing("shapping");
  playing.play_until("2");
  // One frame lets the halo settle on the target before it is measured.
  playing.player.frame();
  EXPECT_EQ(playing["halo"].position(), playing["2"].bounds().centre());
  EXPECT_GT(playing["halo"].bounds().size().x, playing["2"].bounds().size().x);

  playing.play_until("btn");
  playing.player.frame();
  EXPECT_THAT(playing["halo"].local().scale, Near(0, 0));
}

}  // namespace
}  // namespace bf
