/*
 * Plays the shapping stage: fifteen slugs go from a tray into a mould, the press comes down and
 * turns them into shells, and "btn" leads on to fifteen loose shells that end in a second tray.
 * Slugs and loose shells go by the same names, "1" to "15", so what a lookup means depends on how
 * far the stage has been played. The tests stop at the landing, the press and the steam to check
 * each change.
 */
#include "support/mould.hpp"
#include "support/walkthrough.hpp"

namespace bf {
namespace {

// Where the loose shells come to rest, with index i for the piece named i + 1. The places in the
// mould are in mould_slots.
constexpr std::array<Vec2, 15> tray_slots{{{-0.66, 2.904},
                                           {0.05, 2.7},
                                           {0.7, 2.7},
                                           {-0.6, 2.3},
                                           {0.2, 2.3},
                                           {0.95, 2.5},
                                           {-0.6, 2.1},
                                           {0.083, 2.1},
                                           {0.9, 2.3},
                                           {0.1, 3},
                                           {1, 2.9},
                                           {-0.5, 3},
                                           {1, 2},
                                           {-0.7, 2},
                                           {0.16, 2.5}}};

TEST(shapping, PlaysThrough) {
  Walkthrough walkthrough{.scene = "shapping",
                          .moves = {},
                          .loads = 5,
                          .rests = {{"basket", Vec2{8, 0}},
                                    {"basket1", Vec2{0.21, 0.95}},
                                    {"machine", Vec2{0.01, 4.91}},
                                    {"modler", Vec2{0.029, -0.4}},
                                    {.name = "springs1", .scale = 1},
                                    {.name = "frnt11", .scale = 0}}};
  // The chain is added twice, before and after "btn", which with "next" makes 32 moves.
  add_fifteen(walkthrough, "", 0.1);
  walkthrough.moves.push_back({"btn", 9.1});
  add_fifteen(walkthrough, "", 2.1);
  walkthrough.moves.push_back({"next", 3.6});
  for (int i = 0; i < 15; ++i) walkthrough.rests.push_back({std::to_string(i + 1), tray_slots[i], 0.7F, 8});
  check(walkthrough);
}

TEST(shapping, SlugsStayInTheMouldAtTheirFrozenSizeWhenTheTrayLeaves) {
  Playing playing("shapping");
  playing.play_until("1");
  playing.wait(0.2s);
  // Read before the tap, yet it is the frozen size: "1" is already live, so play() taps it at
  // once, before the pulse can change it.
  const Vec2 frozen = playing["1"].local().scale;
  playing.play(15);
  playing.wait(1.1s);
  // A world position, to be compared once the basket has gone; the loop below checks local ones
  // against the mould.
  const Vec2 in_mould = playing["1"].position();
  playing.wait(1.1s);

  EXPECT_FALSE(playing["basket"].bounds().overlaps(view));
  EXPECT_THAT(playing["1"].position(), Near(in_mould.x, in_mould.y));
  EXPECT_EQ(playing["1"].local().scale, frozen);
  for (int i = 0; i < 15; ++i) {
    Object& slug = playing[std::to_string(i + 1)];
    EXPECT_THAT(slug.local().position, Near(mould_slots[i].x, mould_slots[i].y)) << slug.name();
    EXPECT_EQ(slug.sprite().order, 8);
    EXPECT_TRUE(slug.bounds().overlaps(view));
  }
}

TEST(shapping, TheLastSlugPulsesUntilItHasLanded) {
  Playing playing("shapping");
  const auto pulses = [&] {
    const Vec2 before = playing["15"].local().scale;
    playing.wait(0.05s);
    return playing["15"].local().scale != before;
  };
  playing.play(15);
  playing.wait(1s);
  // The last slug still pulses from 1.0s to 1.05s after its move and no longer does from 1.1s to
  // 1.15s.
  EXPECT_TRUE(pulses());
  playing.wait(0.05s);
  EXPECT_FALSE(pulses());
}

TEST(shapping, SlugsBecomeShellsOnlyOnceThePressIsRightDown) {
  Playing playing("shapping");
  playing.play(15);
  // Held from before the press comes down, so that the checks on both sides of the change read the
  // same object.
  const Object& slug = playing["1"];
  playing.wait(6.05s);
  // At 6.05s the slug is still there and the shell has no size; at 6.1s, with the press at its
  // lowest, they have changed places.
  EXPECT_TRUE(slug.active());
  EXPECT_THAT(playing["frnt11"].local().scale, Near(0, 0));

  playing.wait(0.05s);
  EXPECT_THAT(playing["machine"].local().position, Near(0.01, -1.65));
  EXPECT_FALSE(slug.active());
  EXPECT_THAT(playing["frnt11"].local().scale, Near(1, 1));
}

TEST(shapping, LooseShellsStayUnseenUntilTheSteamIsUp) {
  Playing playing("shapping");
  // Fifteen slugs and then "btn".
  playing.play(16);
  EXPECT_TRUE(playing["1"].placement().flat());
  playing.wait(0.1s);
  EXPECT_TRUE(playing["steam"].playing());
  EXPECT_THAT(playing["frnt11"].local().scale, Near(0, 0));
}

}  // namespace
}  // namespace bf
