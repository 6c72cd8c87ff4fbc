/*
 * Plays the second modeling stage, in which ten slugs from each of three sheets are tapped into a
 * tray. The names "1" to "10" come round again with every sheet, so the tests look the slugs up
 * anew and check which group they belong to. The last slug of a sheet is a case of its own, as it
 * goes on pulsing after its tap.
 */
#include "support/walkthrough.hpp"

namespace bf {
namespace {

// Returns whichever objects bear the ten names at the time of the call, so call it again for each
// sheet.
std::vector<Object*> slugs(const Playing& playing) {
  std::vector<Object*> found;
  for (int slug = 1; slug <= 10; ++slug) found.push_back(&playing[std::to_string(slug)]);
  return found;
}

TEST(modeling2, PlaysThrough) {
  std::vector<Walkthrough::Move> moves;
  // Only the first slug of a sheet has a wait before it. Three sheets of ten and "next" make 31
  // moves.
  for (const double wait : {2.0, 6.3, 6.3}) {
    for (int slug = 1; slug <= 10; ++slug) moves.push_back({std::to_string(slug), slug == 1 ? wait : 0});
  }
  moves.push_back({"next", 5.8});

  const Vec2 gone{8, -1.67};
  check({.scene = "modeling2",
         .moves = moves,
         .loads = 5,
         .rests = {{"basket", Vec2{7, 0}},
                   {"sheet1", gone},
                   {"sheet2", gone},
                   {"sheet3", gone},
                   {"1", Vec2{-0.608, 1.73}},
                   {"2", Vec2{-0.643, 1.48}},
                   {"3", Vec2{-0.643, 0.99}},
                   {"4", Vec2{0.0384, 1.74}},
                   {"5", Vec2{-0.64, 1.25}},
                   {.name = "6", .local = Vec2{-0.004, 1.091}, .order = 7},
                   {.name = "7", .local = Vec2{0.034, 1.46}, .order = 8},
                   {.name = "8", .local = Vec2{0.67, 1.75}, .order = 9},
                   {.name = "9", .local = Vec2{0.665, 1.44}, .order = 10},
                   {.name = "10", .local = Vec2{0.666, 1.094}, .order = 11}}});
}

TEST(modeling2, EachSheetsOwnSlugsLandInTheTrayAndLeaveTheViewWithIt) {
  Playing playing("modeling2");
  for (int sheet = 1; sheet <= 3; ++sheet) {
    SCOPED_TRACE(sheet);
    playing.play_until("1");
    const Object& group = playing[numbered("springs", sheet)];
    playing.play(10);
    playing.wait(1.15s);
    const Box tray = playing["basket"].bounds();
    for (Object* slug : slugs(playing)) {
      EXPECT_TRUE(slug->is_within(group)) << slug->name();
      EXPECT_TRUE(tray.contains(slug->position())) << slug->name();
    }

    // This is 2.25s after the tenth tap, when the tray is out of view; the slugs are checked at
    // 3.75s.
    playing.wait(1.1s);
    EXPECT_FALSE(playing["basket"].bounds().overlaps(view));
    playing.wait(1.5s);
    for (Object* slug : slugs(playing)) EXPECT_FALSE(slug->bounds().overlaps(view)) << slug->name();
  }
}

TEST(modeling2, ASlugFreezesWhenTappedButTheLastOnlyWhenItHasLanded) {
  Playing playing("modeling2");
  const auto pulses = [&](std::string_view slug) {
    const Vec2 before = playing[slug].local().scale;
    playing.wait(0.05s);
    return playing[slug].local().scale != before;
  };
  playing.play_until("9");
  EXPECT_TRUE(pulses("9"));
  playing.tap("9");
  EXPECT_FALSE(pulses("9"));
  // Frozen above its plain size, so the tap stops the pulse where it is and does not reset it.
  EXPECT_GT(playing["9"].local().scale.x, 1);

  playing.tap("10");
  playing.wait(1s);
  // Sampled from 1.0s to 1.05s after the tap, and again from 1.1s to 1.15s, so the landing falls
  // in between.
  EXPECT_TRUE(pulses("10"));
  playing.wait(0.05s);
  EXPECT_FALSE(pulses("10"));
}

}  // namespace
}  // namespace bf
