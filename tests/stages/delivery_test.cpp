/*
 * Moves three crates into the drop zone and checks their slide and how they are stacked before and
 * after. The scene wants them in the order box3, box2, box1, so the crate on top goes first, and
 * the last to go ends on top.
 */
#include "support/walkthrough.hpp"

namespace bf {
namespace {

const Vec2 drop_place{1.85, 0.0911};

TEST(delivery, PlaysThrough) {
  check({.scene = "delivery",
         .moves = {{"box3", 0}, {"box2", 0}, {"box1", 0}, {"next", 3.6}},
         .loads = 13,
         .rests = {{"box3", drop_place, 1, 9}, {"box2", drop_place, 1, 9}, {"box1", drop_place, 1, 9}}});
}

TEST(delivery, OnlyTheLastCrateWaitsBeforeItSlidesToItsPlace) {
  Playing playing("delivery");
  for (const auto& [name, pause] : {std::pair{"box3", 0.0s}, {"box2", 0.0s}, {"box1", 0.1s}}) {
    SCOPED_TRACE(name);
    playing.play(1);
    EXPECT_EQ(playing[name].sprite().order, 9);
    // Taken right after the drop, before the slide begins. The crate passes this midpoint after
    // 0.4 s, and box1 0.1 s later because of its pause.
    const Vec2 halfway = (playing[name].local().position + drop_place) / 2.F;
    playing.wait(pause + 0.4s);
    EXPECT_THAT(playing[name].local().position, Near(halfway.x, halfway.y));
  }
}

TEST(delivery, CratesStartOutsideTheZoneAndEndStackedInsideIt) {
  Playing playing("delivery");
  const Box zone = playing["rct1"].bounds();

  const auto crates = {"box1", "box2", "box3"};
  const auto height = [&](const char* crate) { return playing[crate].position().y; };
  // At the start no part of a crate may touch the zone; at the end it is enough that its centre is
  // inside.
  for (const char* crate : crates) EXPECT_FALSE(zone.overlaps(playing[crate].bounds())) << crate;
  EXPECT_NEAR(height("box1"), height("box2"), 0.01);
  EXPECT_GT(height("box3"), height("box2")) << "the first to go is on top";

  playing.play_until("next");
  for (const char* crate : crates) EXPECT_TRUE(zone.contains(playing[crate].position())) << crate;
  // All three rest at the same local position, so the difference in height comes from their
  // parents.
  EXPECT_NEAR(height("box3"), height("box2"), 0.01);
  EXPECT_GT(height("box1"), height("box2")) << "the last to come is on top";
}

}  // namespace
}  // namespace bf
