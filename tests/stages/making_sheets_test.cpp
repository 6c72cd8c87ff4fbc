/*
 * Checks the making of three rubber sheets, each rolled out after a tap on the button and then cut
 * by a tap on the cutter. The tests look at when the roller, its sound and the cutter's pulse
 * start and stop, and at where the cutter is during its run. Times count from the tap just made,
 * so the helper that measures pulsing also uses up some of them.
 */
#include "support/walkthrough.hpp"

namespace bf {
namespace {

TEST(making_sheets, PlaysThrough) {
  const Vec2 rack{1.234, -3.48};
  check({.scene = "making_sheets",
         .moves = {{"wheel", 0},
                   {"btn", 3.1},
                   {"cutter", 5.1},
                   {"btn", 5.1},
                   {"cutter", 5.1},
                   {"btn", 5.1},
                   {"cutter", 5.1},
                   {"next", 7.6}},
         .loads = 3,
         .rests = {{"1", Vec2{0, 0.18}},
                   {"sheet1", rack, 1},
                   {"sheet2", rack, 1},
                   {"sheet3", rack, 1},
                   {.name = "cutter", .local = Vec2{3.7, -0.073}, .order = 11}}});
}

TEST(making_sheets, ATapBeforeTheGloveAppearsLeavesNoGloveOnTheDeadButton) {
  Playing playing("making_sheets");
  playing.play_until("btn");
  // Taps as soon as the button is live, before its hint shows; a second later the hint must still
  // be at scale 0.
  playing.tap("btn");
  playing.wait(1s);
  EXPECT_THAT(playing["ind_btn"].local().scale, Near(0, 0));
}

TEST(making_sheets, RollerAndSoundRunOnlyWhileASheetRollsOut) {
  Playing playing("making_sheets");
  playing.play(2);
  // The sheet is at 1.45 / 3 of its height, which fits a 3 s roll from 1.1 to 4.1 s. The next
  // look, at 4.15 s, comes just after the end. The negative scale means the roller is mirrored at
  // this moment.
  playing.wait(2.55s);
  EXPECT_TRUE(playing["machine_s"].playing());
  EXPECT_THAT(playing["roller"].local().scale, Near(-1, 1));
  EXPECT_THAT(playing["sheet1"].local().scale, Near(1, 1.45 / 3));

  playing.wait(1.6s);
  EXPECT_FALSE(playing["machine_s"].playing());
  const Vec2 stopped = playing["roller"].local().scale;
  playing.wait(0.1s);
  EXPECT_EQ(playing["roller"].local().scale, stopped);
}

TEST(making_sheets, TheCutterPulsesOnlyWhileItIsLiveAndCutsAcrossEachSheet) {
  Playing playing("making_sheets");
  // Each call takes 0.05 s, which counts towards the cutter's run below.
  const auto pulses = [&] {
    const Vec2 before = playing["cutter"].local().scale;
    playing.wait(0.05s);
    return playing["cutter"].local().scale != before;
  };
  for (int sheet = 1; sheet <= 3; ++sheet) {
    playing.play_until("cutter");
    EXPECT_TRUE(pulses());
    playing.tap("cutter");
    EXPECT_FALSE(pulses());

    // With the 0.05 s used by pulses, the cutter is looked at 1.1, 2.6 and 4.1 s after the tap:
    // left of the sheet, over it and past its right edge.
    const Box rubber = playing[numbered("sheet", sheet)].bounds();
    playing.wait(1.05s);
    EXPECT_LT(playing["cutter"].position().x, rubber.min.x);
    playing.wait(1.5s);
    EXPECT_TRUE(rubber.contains(playing["cutter"].position()));
    playing.wait(1.5s);
    EXPECT_GT(playing["cutter"].position().x, rubber.max.x);
  }
}

}  // namespace
}  // namespace bf
