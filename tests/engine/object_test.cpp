/*
 * Checks how a world creates, starts, moves, replaces and draws its objects. A Sandbox builds the
 * world from scene text and gathers what its behaviours report in a trace; the tests let time
 * pass, look objects up by name and compare. Taking the trace or the output empties it, so a later
 * check sees just what came after. Two tests pass the world to build_draw_list and judge the items
 * it yields.
 */
#include "engine/draw_list.hpp"
#include "support/sandbox.hpp"

namespace bf {
namespace {

TEST(Objects, AllAreCreatedBeforeAnyStartsAndTheInactiveWait) {
  Sandbox box(R"(
objects:
  - {name: a, behaviours: [Probe]}
  - {name: b, behaviours: [{Probe: {victim: a}}]}
  - {name: group, active: false, children: [{name: c, behaviours: [Probe]}]}
)");
  // Creating b destroys its victim a before anything starts, so a has no start line. The inactive
  // group still has c created, but c neither starts nor is found by name.
  EXPECT_THAT(box.take_trace(), ElementsAre("create a", "create b", "destroy a", "create c", "start b"));
  EXPECT_THROW(box["c"], SceneError);

  // Index 2 is the group, because the destroyed a keeps its place in the list.
  box.world.objects()[2]->set_active(true);
  box.wait(1s);
  EXPECT_THAT(box.trace, ElementsAre("start c"));
}

TEST(Objects, ReparentingKeepsPlaceTurnAndSizeAndNeverGivesANaN) {
  Sandbox box(R"(
objects:
  - {name: piece, at: [1, 2], scale: 0.5, angle: 30}
  - {name: mirror, at: [3, -1], scale: [-2, 2], angle: 70}
  - {name: hidden, at: [1, 1], scale: 0}
)");
  Object& piece = box["piece"];
  piece.set_parent(box["mirror"]);
  EXPECT_THAT(piece.position(), Near(1, 2));
  EXPECT_THAT(piece.placement().scale, Near(0.5, 0.5));
  EXPECT_NEAR(wrap_angle(piece.placement().angle), 30, 1e-3);
  EXPECT_THROW(box["mirror"].set_parent(piece), SceneError);

  piece.set_parent(box["hidden"]);
  // A parent of scale 0 squeezes its children onto its own position, and no local position can
  // undo that, so the piece stays at (1, 1).
  piece.set_position({4, 4});
  EXPECT_THAT(piece.position(), Near(1, 1));
  box["hidden"].show();
  EXPECT_TRUE(std::isfinite(piece.position().x + piece.position().y + piece.placement().scale.x));
}

TEST(Objects, ALoadComesAtTheEndOfTheFrameAndSparesOnlyThePersistent) {
  Sandbox box(R"(
objects:
  - {name: engine, sound: machine, loop: true, autoplay: true}
  - {name: radio, children: [{name: speaker, sound: music, loop: true, autoplay: true}]}
)");
  box["radio"].make_persistent();
  const auto started = box.world.take_output().sounds;
  box.world.load_scene(7);
  EXPECT_FALSE(box.world.leaving());
  box.world.load_scene(1);
  EXPECT_EQ(box.world.scene_index(), 0);

  box.player.frame();
  EXPECT_EQ(box.world.scene_index(), 1);
  EXPECT_EQ(box.world.scene_time(), Time::zero());
  EXPECT_THROW(box["engine"], SceneError);
  EXPECT_TRUE(box["speaker"].playing());
  const auto stopped = box.world.take_output().sounds;
  ASSERT_EQ(stopped.size(), 1);
  EXPECT_EQ(stopped[0].voice, started.at(0).voice);
  // An entry without a clip is the order to silence its voice.
  EXPECT_EQ(stopped[0].clip, nullptr);
}

TEST(Objects, ASoundPlaysForTheLengthOfItsClip) {
  Sandbox box("objects: [{name: source, sound: jingle, autoplay: true}]");
  box.wait(2.2s);
  EXPECT_TRUE(box["source"].playing());
  box.wait(0.2s);
  EXPECT_FALSE(box["source"].playing());
}

TEST(DrawList, IsInDrawOrderThenFileOrderAndLeavesOutTheUnseen) {
  const Sandbox box(R"(
objects:
  - {image: common/next, order: 2}
  - {image: common/gear, order: 1, at: [1, 1], pivot: [0, 1], scale: [2, 1], angle: 90}
  - {image: common/glow, order: 1}
  - {image: common/puff, scale: 0}
  - {image: common/puff, colour: [1, 1, 1, 0]}
  - {image: common/puff, at: [9, 0]}
  - {active: false, children: [{image: common/puff}]}
)");
  std::vector<DrawItem> items;
  build_draw_list(box.world, items);
  std::vector<std::string> names(items.size());
  std::transform(items.begin(), items.end(), names.begin(),
                 [](const DrawItem& item) { return item.image->name; });
  ASSERT_THAT(names, ElementsAre("gear", "glow", "next"));
  EXPECT_THAT(items[0].bounds().min, Near(1, 1));
  // Unscaled, the gear is 0.8 square. Scaled to 1.6 by 0.8 and hung from its top left corner, it
  // turns by 90 degrees to fill 0.8 by 1.6 up and right of (1, 1).
  EXPECT_THAT(items[0].bounds().max, Near(1.8, 2.6));
}

TEST(DrawList, ParticlesFinishTheirFlightAfterAStop) {
  Sandbox box("objects: [{name: tap, particles: {images: [common/puff], rate: 10, life: 1}}]");
  const auto drawn_after = [&](Seconds wait) {
    box.wait(wait);
    std::vector<DrawItem> items;
    build_draw_list(box.world, items);
    return items.size();
  };
  EXPECT_EQ(drawn_after(1s), 0);
  box["tap"].play_particles();
  // A particle leaves every 0.1 s and lives for 1 s, so 10 are in flight; the odd 0.05 s keeps the
  // count clear of a birth. Half a second after the stop, the 5 youngest remain.
  EXPECT_EQ(drawn_after(3.05s), 10);
  box["tap"].stop_particles();
  EXPECT_FALSE(box["tap"].playing());
  EXPECT_EQ(drawn_after(0.5s), 5);
  EXPECT_EQ(drawn_after(0.5s), 0);
}

}  // namespace
}  // namespace bf
