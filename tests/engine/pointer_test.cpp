/*
 * Plays presses, moves and releases against a small scene and reads from the trace which object
 * received them. The fixture first empties the trace of its creation lines. box.player acts out
 * whole gestures, while pointer feeds single events for a chosen finger.
 */
#include "support/sandbox.hpp"

namespace bf {
namespace {

class Touch : public testing::Test {
 protected:
  Touch() { box.take_trace(); }

  // The buttons dead and hidden have the highest order, and a press that reached either would call
  // lose, which logs a line. close has no Probe of its own; its tap is traced by the Probe on
  // button.
  Sandbox box{R"(
objects:
  - {name: button, image: common/gear, order: 1, button: tap, collider: 1, behaviours: [Probe]}
  - {name: below, image: common/gear, at: [0.75, 0], collider: 1, behaviours: [{Probe: {draggable: true}}]}
  - {name: dead, image: common/gear, order: 9, button: lose, enabled: false, collider: 4}
  - {name: hidden, image: common/gear, order: 9, button: lose, collider: 4, scale: 0}
  - {name: cover, children: [{name: close, at: [-3, 0], button: tap, collider: 1}]}
)"};
  Pointer& pointer = box.world.pointer();
};

TEST_F(Touch, APressGoesToTheTopmostLiveTarget) {
  box.player.tap({0.4, 0});
  EXPECT_THAT(box.take_trace(), ElementsAre("tap button"));
  box["button"].button().enabled = false;
  box.player.tap({0.4, 0});
  EXPECT_THAT(box.trace, ElementsAre("press below", "drag below", "release below"));
  EXPECT_THAT(box.world.output().log, IsEmpty());
}

TEST_F(Touch, AButtonFiresOnlyOnAReleaseNearItsPressWhileStillEnabled) {
  // The finger ends outside the collider but just 0.3 from its press, which still counts as near;
  // the 2 units of the next drag do not.
  box.player.drag({-0.4, 0}, {-0.7, 0});
  EXPECT_THAT(box.take_trace(), ElementsAre("tap button"));

  box.player.drag({0, 0}, {0, 2});
  box.player.drag({0, 0.6}, {0, 0.4});
  pointer.press({0, 0});
  pointer.cancel();
  pointer.release();
  pointer.press({0, 0});
  box["button"].button().enabled = false;
  pointer.release();
  EXPECT_THAT(box.trace, IsEmpty());
}

TEST_F(Touch, ADragBelongsToTheFingerThatBeganIt) {
  pointer.press({1, 0}, 1);
  pointer.press({1, 0}, 2);
  pointer.move({2, 2}, 2);
  pointer.release(2);
  EXPECT_THAT(box.take_trace(), ElementsAre("press below"));
  box.player.frame();
  pointer.cancel();
  pointer.move({3, 0}, 1);
  // Finger 2 pressed the same spot but never owned the drag. The cancel ends it, so the later move
  // of finger 1 adds nothing.
  EXPECT_THAT(box.trace, ElementsAre("drag below", "release below"));
}

TEST_F(Touch, ARestingFingerBlocksOthersOnlyWithMultiTouchOff) {
  pointer.press({0, 0}, 1);
  box.player.tap({0, 0});
  EXPECT_THAT(box.take_trace(), ElementsAre("tap button"));
  pointer.set_multi_touch(false);
  box.player.tap({0, 0});
  EXPECT_THAT(box.trace, IsEmpty());
  // Finger 1 was down before the switch and keeps its press, so lifting it still fires.
  pointer.release(1);
  EXPECT_THAT(box.trace, ElementsAre("tap button"));
}

TEST_F(Touch, ASceneThatIsBeingLeftGetsNoMoreInput) {
  pointer.press({1, 0}, 1);
  pointer.press({0, 0}, 2);
  box.take_trace();
  box.world.load_scene(1);
  pointer.release(1);
  pointer.release(2);
  box.player.tap({0, 0});
  EXPECT_THAT(box.trace, IsEmpty());
}

TEST_F(Touch, WhatHoldsTheWorldTakesAllInput) {
  box.world.hold_for(box["cover"]);
  box.player.tap({0, 0});
  box.player.tap({1, 0});
  EXPECT_THAT(box.trace, IsEmpty());
  box.player.tap({-3, 0});
  EXPECT_THAT(box.trace, ElementsAre("tap button"));
}

}  // namespace
}  // namespace bf
