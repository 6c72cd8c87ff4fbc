/*
 * Checks the order and the moment at which steps, tweens and repeated calls run. note_after
 * schedules a step on the Probe of a, which adds a text to the trace. box.wait goes in frames of
 * 0.01 s, so a time such as 0.105 s falls inside a frame; the tests show that it is met exactly
 * and not put off to the frame's end.
 */
#include "support/sandbox.hpp"

namespace bf {
namespace {

class Clock : public testing::Test {
 protected:
  Clock() { box.take_trace(); }

  void note_after(Seconds wait, const std::string& text) {
    // text is captured by copy because the step runs after note_after has returned.
    probe.start(probe.after(wait, [this, text] { box.trace.push_back(text); }));
  }

  Sandbox box{"objects: [{name: a, behaviours: [Probe]}, {name: b, behaviours: [Probe]}]"};
  Probe& probe = box.probe("a");
};

TEST_F(Clock, WithinOneFrameStepsRunByTimeThenInTheOrderScheduled) {
  note_after(0.2s, "second");
  note_after(0.1s, "first");
  note_after(0.2s, "third");
  box.world.update(to_time(0.25s));
  EXPECT_THAT(box.trace, ElementsAre("first", "second", "third"));
}

TEST_F(Clock, AtOneInstantTweensLandThenDelayedOnesBeginThenStepsRun) {
  Object& thing = box["b"];
  Vec2 seen{};
  probe.start(probe.after(0.105s, [&] { seen = thing.position(); }));
  // If this move began before the other one landed, it would take over and x would stop short of
  // 1.
  thing.move_to({.y = 2}, 0s, {.delay = 0.105s});
  thing.move_to({.x = 1}, 0.105s);
  box.wait(1s);
  EXPECT_EQ(seen, Vec2(1, 2));
}

TEST_F(Clock, AWaitOfZeroIsOneFrameAndAStallIsAQuarterOfASecond) {
  // The outer step runs in the first update. The one it schedules must wait for the next update,
  // which counts as a frame although it lasts no time.
  probe.start(probe.after(0s, [&] { note_after(0s, "second frame"); }));
  box.world.update(10s);
  EXPECT_THAT(box.trace, IsEmpty());
  EXPECT_EQ(box.world.scene_time(), to_time(0.25s));
  box.world.update(Time::zero());
  EXPECT_THAT(box.trace, ElementsAre("second frame"));
}

TEST_F(Clock, StoppingALoopByNameEndsAllItsRunsOnThatBehaviourOnly) {
  probe.start("loop");
  probe.start("loop");
  box.probe("b").start("loop");
  EXPECT_THAT(box.take_trace(), ElementsAre("loop a", "loop a", "loop b"));
  box.wait(2.5s);
  probe.stop_sequence("loop");
  box.take_trace();
  box.wait(2s);
  // The loop of b repeats once a second, here at 3 s and 4 s, untouched by the stop on a.
  EXPECT_THAT(box.trace, ElementsAre("loop b", "loop b"));
}

TEST_F(Clock, AFailedLookupEndsOnlyThatStepWithOneLogLine) {
  probe.start(probe.after(0.1s, [&] { probe.call("lose"); }));
  // Fails at 0.5 s and again at 2.5 s, which with the step above makes three log lines.
  probe.call_repeatedly(0.5s, 2s, "lose");
  probe.call_after(3s, "tap");
  box.wait(3s);
  EXPECT_THAT(box.trace, ElementsAre("tap a"));
  ASSERT_EQ(box.world.output().log.size(), 3);
  EXPECT_THAT(box.world.output().log[0].text, HasSubstr("nobody"));
}

TEST_F(Clock, AllThatAnObjectHasUnderWayEndsWithItEvenInMidFrame) {
  Object& owner = box["a"];
  owner.move_to({.x = 1}, 1s);
  probe.start(probe.after(0.105s, [&] { owner.destroy(); }));
  note_after(0.105s, "too late");
  probe.call_repeatedly(0.106s, 1s, "tap");
  const auto callback = probe.callback([&] { box.trace.emplace_back("called back"); });
  box.wait(1s);
  EXPECT_THAT(owner.position(), Near(0.105, 0));

  box.world.load_scene(1);
  box.player.frame();
  // The object behind this callback has gone with its scene, so the call must do nothing.
  callback();
  EXPECT_THAT(box.trace, ElementsAre("destroy a", "destroy b"));
}

TEST_F(Clock, TimeStandsStillFromTheMomentItIsHeld) {
  probe.start(probe.after(0.105s, [&] { box.world.hold_for(box["b"]); }));
  box.wait(5s);
  EXPECT_EQ(box.world.scene_time(), to_time(0.105s));
  // The world is held for b, so destroying it lets time go on from 0.105 s.
  box["b"].destroy();
  box.wait(1s);
  EXPECT_EQ(box.world.scene_time(), to_time(1.105s));
}

}  // namespace
}  // namespace bf
