/*
 * Checks how long the loading scene, index 1, stays open and where it leads. The count of arrivals
 * in GameManager sends the first visit to scene 4 and the second and third to 12.
 * expect_leaves_after_five_seconds has to be called with no scene time used up yet, as is the case
 * right after arrive.
 */
#include "frame/game_manager.hpp"
#include "support/playing.hpp"

namespace bf {
namespace {

void expect_leaves_after_five_seconds(Playing& playing, int index) {
  playing.wait(4.98s);
  EXPECT_EQ(playing.world.scene_index(), 1);
  playing.player.frame();
  EXPECT_EQ(playing.world.scene_index(), index);
}

void arrive(Playing& playing) {
  playing.world.load_scene(1);
  playing.player.frame();
}

TEST(loading, GoesOnByTheNumberOfArrivalsEvenWithoutAController) {
  for (const auto& [earlier, index] : {std::pair{0, 4}, {1, 12}, {2, 12}}) {
    SCOPED_TRACE(earlier);
    GameManager::Instance().adCount = earlier;
    Playing playing("loading");
    expect_leaves_after_five_seconds(playing, index);
    EXPECT_EQ(GameManager::Instance().adCount, earlier + 1);
    EXPECT_THAT(playing.warnings(), IsEmpty());
  }
}

TEST(loading, ShowsTheInterstitialOnTheFirstVisitAndOnlyRequestsOneOnTheSecond) {
  Playing playing("main_menu");
  playing.wait(1s);
  arrive(playing);
  // The ad holds the scene's clock, so these 10 s do not shorten the five that are counted once it
  // is closed.
  playing.wait(10s);
  ASSERT_THAT(playing.live(), ElementsAre("AdMob"));
  playing.tap("AdMob");
  expect_leaves_after_five_seconds(playing, 4);

  // Empties the log, which leaves just the lines of the second visit for the check below.
  playing.log();
  arrive(playing);
  expect_leaves_after_five_seconds(playing, 12);
  EXPECT_THAT(playing.log(), ElementsAre("HandleAdLoaded event received"));
}

TEST(loading, IsNotHeldUpOffline) {
  Playing playing(GameOptions{.assets = built_assets, .offline = true});
  playing.wait(1s);
  arrive(playing);
  expect_leaves_after_five_seconds(playing, 4);
}

TEST(loading, TheCradlesStayUprightAsTheLiftTurns) {
  Playing playing("loading");
  playing.wait(4s);
  EXPECT_NEAR(playing["lift"].local().angle, 285, 0.01);
  // remainder turns an angle such as 359 into -1, so upright reads near 0 from either side.
  EXPECT_NEAR(std::remainder(playing["(cradle)"].placement().angle, 360), 0, 3);
}

}  // namespace
}  // namespace bf
