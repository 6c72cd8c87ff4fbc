/*
 * Fills a mould with fifteen lower shells, sets fifteen upper ones on them, and follows the press
 * and the ride out of view. The object names carry the pairing: "ball" and "core" with a number
 * belong to the lower shell with that bare number. The tests other than the full walkthrough run
 * offline and step through the moves themselves, so their waits count from the last move made.
 */
#include <glm/geometric.hpp>

#include "support/mould.hpp"
#include "support/walkthrough.hpp"

namespace bf {
namespace {

// Local positions of the upper shells in the order they are placed, five to a row. The first two
// rows run left to right and the last one right to left, from x = 4.88 down to 0.024.
constexpr std::array<Vec2, 15> upper_slots{{{0.0278, -2.45},
                                            {1.2, -2.45},
                                            {2.39, -2.53},
                                            {3.6, -2.488},
                                            {4.86, -2.5},
                                            {0.054, -2.19},
                                            {1.27, -2.21},
                                            {2.42, -2.19},
                                            {3.62, -2.18},
                                            {4.94, -2.198},
                                            {4.88, -1.83},
                                            {3.62, -1.81},
                                            {2.41, -1.81},
                                            {1.26, -1.83},
                                            {0.024, -1.82}}};

const GameOptions no_ads{.assets = built_assets, .scene = "capping", .offline = true};

void expect_covers(Object& cover, Object& hidden) {
  SCOPED_TRACE(hidden.name());
  // Both corners being inside is enough for upright boxes: the hidden one is then wholly within
  // the cover.
  EXPECT_TRUE(cover.bounds().contains(hidden.bounds().min) && cover.bounds().contains(hidden.bounds().max));
  EXPECT_GT(cover.sprite().order, hidden.sprite().order);
}

TEST(capping, PlaysThrough) {
  Walkthrough walkthrough{.scene = "capping",
                          .moves = {},
                          .loads = 6,
                          .rests = {{"basket", Vec2{8, 0}},
                                    {"basket1", Vec2{-8.06, 0}},
                                    {"machine", Vec2{-0.07, 2.63}},
                                    {"bottom_layer", Vec2{8.06, -1.66}}}};
  add_fifteen(walkthrough, "", 0.1);
  add_fifteen(walkthrough, "ball", 3.1);
  walkthrough.moves.push_back({"next", 10.6});
  for (int i = 0; i < 15; ++i) {
    // Integer division gives the row, so shells 1 to 5 rest at order 21, 6 to 10 at 18 and 11 to
    // 15 at 15.
    walkthrough.rests.push_back({numbered("", i + 1), mould_slots[i], 0.9F, 21 - 3 * (i / 5)});
    walkthrough.rests.push_back({.name = numbered("frnt", i + 1), .scale = 1});
  }
  check(walkthrough);
}

TEST(capping, EachUpperShellHoversOverItsSideAndSettlesOnALowerOne) {
  // Three hover points serve five columns: 0.3 for the two on the left, 1.6 for the middle and 2.9
  // for the two on the right. The last five values are reversed because that row is filled from
  // the right.
  constexpr std::array<float, 15> hover_x{0.3, 0.3, 1.6, 2.9, 2.9, 0.3, 0.3, 1.6,
                                          2.9, 2.9, 2.9, 2.9, 1.6, 0.3, 0.3};
  constexpr float gap = 0.078F;
  Playing playing(no_ads);
  for (int i = 0; i < 15; ++i) {
    const std::string name = numbered("ball", i + 1);
    SCOPED_TRACE(name);
    playing.play_until(name);
    playing.wait(0.2s);
    playing.tap(name);
    // Halfway through the 0.7 s move the shell is at its hover point; the second wait brings it to
    // its slot.
    playing.wait(0.35s);
    EXPECT_THAT(playing[name].position(), Near(hover_x[i], 0));

    playing.wait(0.35s);
    EXPECT_THAT(playing[name].local().position, Near(upper_slots[i].x, upper_slots[i].y));
    EXPECT_THAT(playing[name].local().scale, Near(1, 1));
    // The slot table holds local positions, so the fit is measured again between world positions.
    // The upper shell must sit 0.078 above its partner, give or take 0.005.
    const Vec2 lower = playing[numbered("", i + 1)].position();
    EXPECT_LT(glm::distance(playing[name].position(), lower + Vec2{0, gap}), 0.005F);
  }
}

TEST(capping, TheCoresAreLeftBehindUnderTheHoodAndRideOffWithTheShells) {
  Playing playing(no_ads);
  // Fifteen lower and fifteen upper shells make thirty moves.
  playing.play(30);
  playing.wait(4s);
  EXPECT_TRUE(playing["press_s"].playing());
  for (int core = 1; core <= 15; ++core) expect_covers(playing["hood"], playing[numbered("core", core)]);

  playing.play_until("next");
  for (int shell = 1; shell <= 15; ++shell) {
    // By now the core is drawn over both shells of its pair and covers them completely.
    expect_covers(playing[numbered("core", shell)], playing[numbered("", shell)]);
    expect_covers(playing[numbered("core", shell)], playing[numbered("ball", shell)]);
  }
  for (const auto& object : playing.world.objects()) {
    const auto on = [&](std::string_view name) { return object->is_within(playing[name]); };
    // Objects without a sprite are passed over, as they draw nothing that could be left in view.
    if (object->components.sprite && (on("bottom_layer") || on("basket") || on("basket1"))) {
      EXPECT_FALSE(object->bounds().overlaps(view));
    }
  }
  // Were the caps attached elsewhere, the loop above would skip them without a word, so this
  // checks that one of them really rides along.
  EXPECT_TRUE(playing["cap1"].is_within(playing["bottom_layer"]));
}

TEST(capping, TheWheelsTurnOnlyWhileTheCarrierRides) {
  Playing playing(no_ads);
  playing.play_until("next");
  // Read once the ride is over: turning too long or too short would leave a wheel at some other
  // angle.
  for (int wheel = 1; wheel <= 9; ++wheel) EXPECT_NEAR(playing[numbered("w", wheel)].local().angle, 320, 0.01);
}

}  // namespace
}  // namespace bf
