/*
 * Runs the end scene against its timetable: the vehicles drive for about 7 s, then the replay
 * button, the home button and the sign arrive in turn. Positions are read just after a stage
 * should have ended, while the next arrival is still out of view or flat. Further tests compare
 * wheel turn with distance, check the gap between the vehicles and tap buttons that are still
 * sliding in.
 */
#include <glm/trigonometric.hpp>

#include "frame/game_manager.hpp"
#include "support/playing.hpp"

namespace bf {
namespace {

const GameOptions end_scene{.assets = built_assets, .scene = "end", .offline = true};

TEST(end, VehiclesDriveThenTheButtonsAndTheSignComeInTurn) {
  // The stages follow time and not the number of frames, so three frame rates must give the same
  // figures.
  for (const int fps : {30, 60, 120}) {
    SCOPED_TRACE(testing::Message() << fps << " frames a second");
    Playing playing(end_scene, fps);
    const auto in_view = [&](const char* name) { return view.overlaps(playing[name].bounds()); };
    EXPECT_FALSE(in_view("truck"));

    playing.wait(7s);
    EXPECT_TRUE(playing["truck_s"].playing());
    playing.wait(0.1s);
    EXPECT_FALSE(playing["truck_s"].playing());
    EXPECT_THAT(playing["truck"].local().position, Near(3.06, -0.19));
    EXPECT_THAT(playing["car"].local().position, Near(-6.8, -1.58));
    EXPECT_FALSE(in_view("car"));
    EXPECT_FALSE(in_view("replay"));

    playing.wait(0.8s);
    EXPECT_THAT(playing["replay"].local().position, Near(2.41, -2.1));
    EXPECT_FALSE(in_view("home"));

    playing.wait(0.8s);
    EXPECT_THAT(playing["home"].local().position, Near(-2.65, -2.1));
    EXPECT_THAT(playing["out"].local().scale, Near(1, 0));

    playing.wait(0.2s);
    EXPECT_THAT(playing["out"].local().scale, Near(1, 1));
    // The wheels stopped 2 s into their second sweep of 1140 degrees.
    for (const char* wheel : {"tyr1", "tyr2"}) EXPECT_NEAR(playing[wheel].local().angle, 264, 0.01);
    // 2 s of a 5 s sweep are 456 degrees, read back as 96 in one direction and as 264 in the
    // other.
    for (const char* wheel : {"tyr11", "tyr22"}) EXPECT_NEAR(playing[wheel].local().angle, 96, 0.01);
    EXPECT_THAT(playing.warnings(), IsEmpty());
  }
}

TEST(end, WheelsRollWithoutSkidding) {
  for (const char* name : {"tyr1", "tyr2", "tyr11", "tyr22"}) {
    Playing playing(end_scene);
    Object& wheel = playing[name];
    // Measured before the wheel turns, since the upright box around a turned image can be taller.
    const float radius = wheel.bounds().size().y / 2;
    const float start = wheel.position().x;
    playing.wait(0.6s);
    // remainder gives -180 to 180, which is enough to tell the direction because 0.6 s turn a
    // wheel by about 0.6 / 5 * 1140 = 137 degrees.
    const float clockwise = -std::remainder(wheel.local().angle, 360.F);
    EXPECT_NEAR((wheel.position().x - start) / (glm::radians(clockwise) * radius), 1, 0.05) << name;
  }
}

TEST(end, TheCarPassesClearOfTheTruck) {
  Playing playing(end_scene);
  // Comparing heights at the start is enough as long as both vehicles drive level. An overlap of
  // 0.02 is allowed.
  EXPECT_LT(playing["car"].bounds().max.y, playing["tyr1"].bounds().min.y + 0.02);
}

TEST(end, ReplayKeepsTheAdCountAndHomeResetsItEvenWhileTheySlideIn) {
  struct Case {
    const char* button;
    Seconds at;
    int loads;
    int adCount;
  };
  // Replay has arrived by 7.9 s and home by 8.7 s, so both taps come earlier than that. Home
  // leaves 0 because opening the main menu clears the count.
  for (const Case& each : {Case{"replay", 7.5s, 2, 2}, Case{"home", 8.3s, 0, 0}}) {
    SCOPED_TRACE(each.button);
    Playing playing(end_scene);
    GameManager::Instance().adCount = 2;
    playing.wait(each.at);
    playing.tap(each.button);
    playing.wait(0.1s);
    EXPECT_EQ(playing.world.scene_index(), each.loads);
    EXPECT_EQ(GameManager::Instance().adCount, each.adCount);
  }
}

}  // namespace
}  // namespace bf
