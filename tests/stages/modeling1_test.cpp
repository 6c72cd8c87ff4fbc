/*
 * Plays the first modeling stage, where a tap on "machine" stamps a sheet and a tap on "btn" pops
 * its slugs up, three times over. The tests follow that pair of moves sheet by sheet and read the
 * scene just before and just after each change.
 */
#include "frame/game_manager.hpp"
#include "support/walkthrough.hpp"

namespace bf {
namespace {

TEST(modeling1, PlaysThrough) {
  const Vec2 gone{8.52, -1.67};
  check({.scene = "modeling1",
         .moves = {{"machine", 1.1},
                   {"btn", 4.1},
                   {"machine", 3.1},
                   {"btn", 4.1},
                   {"machine", 3.1},
                   {"btn", 4.1},
                   {"next", 4.6}},
         .loads = 1,
         .rests = {{"machine", Vec2{0.01, 1.1}}, {"sheet1", gone}, {"sheet2", gone}, {"sheet3", gone}}});
}

TEST(modeling1, StartsTheCountOfLoadingScenesAfresh) {
  // The manager is shared by the whole process, so a value other than zero is set first; otherwise
  // a count that was already zero would pass.
  GameManager::Instance().adCount = 2;
  const Playing playing("modeling1");
  EXPECT_EQ(GameManager::Instance().adCount, 0);
}

TEST(modeling1, TheStampMarksEachSheetAndTheButtonPopsItsSlugsUp) {
  Playing playing("modeling1");
  for (int sheet = 1; sheet <= 3; ++sheet) {
    SCOPED_TRACE(sheet);
    const Object& marks = playing[numbered("s", sheet)];
    // Gives "s11", "s22" and "s33" for the three sheets.
    const Object& holes = playing[numbered("s", 11 * sheet)];
    playing.play(1);
    playing.wait(2.05s);
    EXPECT_THAT(playing["machine"].local().position, Near(0.01, -0.5));
    EXPECT_THAT(marks.parent()->local().position, Near(0.067, -1.67));
    // Flat at 2.05s and full size at 2.15s, which pins the moment of the stamp to a tenth of a
    // second.
    EXPECT_TRUE(marks.placement().flat());
    playing.wait(0.1s);
    EXPECT_THAT(marks.local().scale, Near(1, 1));

    playing.play(1);
    const Object& slugs = playing[numbered("springs", sheet)];
    EXPECT_TRUE(slugs.placement().flat() && holes.placement().flat());
    playing.wait(0.4s);
    EXPECT_THAT(slugs.local().scale, Near(1, 1));
    EXPECT_THAT(holes.local().scale, Near(1, 1));
  }
}

TEST(modeling1, TheStampShuddersAndSoundsUntilItRisesButIsHeardLateOnTheSecondSheet) {
  Playing playing("modeling1");
  const auto shudders = [&] {
    const Vec2 before = playing["modler"].local().scale;
    playing.wait(0.1s);
    return playing["modler"].local().scale != before;
  };
  for (int sheet = 1; sheet <= 3; ++sheet) {
    SCOPED_TRACE(sheet);
    playing.play_until("machine");
    playing.tap("machine");
    playing.wait(2.05s);
    // Read at 2.05s, when the second sheet's sound has yet to begin. The call to shudders() then
    // takes 0.1s, so the next reading, at 2.15s, finds it playing for every sheet.
    EXPECT_EQ(playing["press_s"].playing(), sheet != 2);
    EXPECT_TRUE(shudders());
    EXPECT_TRUE(playing["press_s"].playing());
    playing.wait(1s);
    EXPECT_FALSE(playing["press_s"].playing());
    EXPECT_FALSE(shudders());
  }
}

}  // namespace
}  // namespace bf
