/*
 * Plays the game from the menu to the end scene on two roads, with and without ads, and compares
 * the scenes opened and the ads shown. play_to_the_end stops before it taps replay, and tour
 * relies on that: it makes the one move that starts the replay, plays to the end again, then goes
 * home and checks the menu and the log.
 */
#include "support/playing.hpp"

namespace bf {
namespace {

using Names = std::vector<std::string>;

struct Journey {
  Names scenes;
  Names ads;  ///< Each as "network in scene".
};

// Plays move by move until the end scene offers its buttons.
Journey play_to_the_end(Playing& playing) {
  Journey journey;
  std::uint64_t scenes_seen = 0;
  // The limit ends a run that gets stuck; its lists then come out short and the comparison in tour
  // fails.
  for (int frame = 0; frame < 100'000; ++frame) {
    const std::string scene = playing.world.scene().name;
    // The counter, unlike the name, also changes when the same scene opens again. scenes_seen
    // begins at 0, so the scene already open is recorded first.
    if (scenes_seen != playing.world.scenes_opened()) journey.scenes.push_back(scene);
    scenes_seen = playing.world.scenes_opened();

    const auto target = playing.player.choose();
    if (!target) {
      playing.player.frame();
      continue;
    }
    if (target->object->name() == "replay") break;
    // While the world is held, the target belongs to an ad and bears the network's name. It is
    // noted before work, which may close the ad.
    if (playing.world.held()) journey.ads.push_back(target->object->name() + " in " + scene);
    playing.player.work(*target);
  }
  return journey;
}

void tour(const std::string& road, const Names& scenes, bool offline, const Names& first_ads,
          const Names& replay_ads) {
  SCOPED_TRACE(offline ? "offline" : "with ads");
  Playing playing({.assets = built_assets, .road = road, .offline = offline});
  const Journey first = play_to_the_end(playing);
  EXPECT_EQ(first.scenes, scenes);
  EXPECT_EQ(first.ads, first_ads);

  playing.play(1);
  const Journey replay = play_to_the_end(playing);
  EXPECT_EQ(replay.scenes, Names(scenes.begin() + 1, scenes.end()));
  EXPECT_EQ(replay.ads, replay_ads);

  // Home slides in after replay, so it needs time before it can be tapped.
  playing.wait(2s);
  playing.tap("home");
  playing.player.frame();
  EXPECT_EQ(playing.world.scene().name, "main_menu");
  EXPECT_EQ(playing.live(), Names{offline ? "rate" : "Nimbo"});
  playing.play_until("play");
  EXPECT_THAT(playing.log(),
              testing::Each(testing::AnyOf(testing::StartsWith("Handle"), testing::StartsWith("Native ad"),
                                           testing::StartsWith("The ad"))));
}

// Showing an interstitial does not request the next, so AdMob has one ready only at every other visit.
TEST(Road, Boxes) {
  const Names scenes{"main_menu", "making_sheets", "modeling1",   "loading",  "shapping",
                     "capping",   "pasting",       "ball_making", "mixing",   "sewing",
                     "covering",  "boxing",        "loading",     "delivery", "end"};
  const Names ads{"AdMob in loading", "Nimbo in capping", "Nimbo in mixing", "Nimbo in end"};
  tour("boxes", scenes, false, ads, ads);
  tour("boxes", scenes, true, {}, {});
}

TEST(Road, Cartons) {
  const Names scenes{"main_menu", "making_sheets", "modeling1",   "loading", "modeling2",
                     "capping",   "pasting",       "ball_making", "mixing",  "sewing",
                     "pressing",  "packing",       "delivery",    "end"};
  const Names ads{"AdMob in loading", "Nimbo in capping", "Nimbo in mixing", "Nimbo in end"};
  // With one loading scene in a play, the first run shows the interstitial and the replay just
  // requests the next. The other road has two, so both of its runs show one.
  tour("cartons", scenes, false, ads, Names(ads.begin() + 1, ads.end()));
  tour("cartons", scenes, true, {}, {});
}

}  // namespace
}  // namespace bf
