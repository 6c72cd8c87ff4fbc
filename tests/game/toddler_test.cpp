/*
 * Plays whole games with random touches and checks after each burst that the game can still be
 * finished. A romp sends presses, moves, releases, cancels and frames into the world; then the
 * draw list is built, the placements are tested for finite numbers, and the scripted player makes
 * one proper move. That alternation repeats until the scene named "end", with the seed choosing
 * both the touches and the kind of game.
 */
#include <cstdlib>

#include "engine/draw_list.hpp"
#include "support/playing.hpp"

namespace bf {
namespace {

/// Two fingers that go anywhere, a window that loses focus, and frames of any length.
class Toddler {
 public:
  Toddler(World& world, std::uint64_t seed) : world_(world), random_(seed) {}

  void romp() {
    for (auto left = random_.below(120); left > 0 && world_.scene().name != "end"; --left) act();
    // Half the romps end in a cancel and the rest in plain releases. Both fingers are up
    // afterwards either way, so the next proper move does not start with a stray finger down.
    if (random_.below(2) == 0) world_.pointer().cancel();
    world_.pointer().release(0);
    world_.pointer().release(1);
  }

 private:
  void act() {
    Pointer& pointer = world_.pointer();
    const auto finger = static_cast<Pointer::FingerId>(random_.below(2));
    // Out of 100 rolls, 25 press, 20 move, 20 release, 2 cancel and 33 let time pass. Of those 33,
    // rolls 67 to 94 give frames of up to 0.05 s and 95 to 99 give frames of up to a full second.
    const auto roll = random_.below(100);
    if (roll < 25) {
      pointer.press(somewhere(), finger);
    } else if (roll < 45) {
      pointer.move(somewhere(), finger);
    } else if (roll < 65) {
      pointer.release(finger);
    } else if (roll < 67) {
      pointer.cancel();
    } else {
      world_.update(to_time(Seconds(random_.between(0, roll < 95 ? 0.05F : 1.F))));
    }
  }

  // Often on what is live, and sometimes outside the window.
  Vec2 somewhere() {
    const auto live = world_.pointer().live_targets();
    // The emptiness test must come first, as there is no index to draw from an empty list. The
    // fallback box is 1.2 times the view, so it sticks out by a tenth of the view on each side.
    const Box area = !live.empty() && random_.below(3) == 0 ? live[random_.below(live.size())].box
                                                            : Box::around({0, 0}, view.size() * 1.2F);
    return {random_.between(area.min.x, area.max.x), random_.between(area.min.y, area.max.y)};
  }

  World& world_;
  Random random_;
};

void expect_sound_picture(const World& world) {
  std::vector<DrawItem> items;
  build_draw_list(world, items);
  for (const auto& object : world.objects()) {
    const Transform place = object->placement();
    // One NaN or infinity among the four spoils the sum, so a single check covers them all.
    ASSERT_TRUE(std::isfinite(place.position.x + place.position.y + place.scale.x + place.scale.y))
        << object->name();
  }
}

using ToddlerAtPlay = testing::TestWithParam<int>;

// After every romp a grown-up must find exactly one thing to do, and so get to the end.
TEST_P(ToddlerAtPlay, LeavesTheGameFinishable) {
  const int seed = GetParam();
  // Seeds 0 and 2 play "boxes", 1 plays "cartons", and 3 plays "cartons" offline; then the pattern
  // repeats.
  Playing playing({.assets = built_assets,
                   .road = seed % 2 == 0 ? "boxes" : "cartons",
                   .offline = seed % 4 == 3,
                   .seed = static_cast<std::uint64_t>(seed)});
  Toddler toddler(playing.world, seed);
  for (int move = 0; playing.world.scene().name != "end"; ++move) {
    // Turns a game that never reaches its end into a failure instead of a hang.
    ASSERT_LT(move, 500) << "going round in circles in " << playing.world.scene().name;
    toddler.romp();
    expect_sound_picture(playing.world);
    ASSERT_LE(playing.live().size(), playing.world.scene_index() == 0 ? 2 : 1);
    ASSERT_TRUE(playing.player.play_move()) << "stalled in " << playing.world.scene().name;
    ASSERT_THAT(playing.warnings(), testing::Each(testing::StartsWith("The ad")));
  }
}

int play_throughs() {
  // Read once when the suite is set up. A value that is not a number makes std::stoi throw; the
  // default of 8 runs seeds 0 to 7.
  const char* wanted = std::getenv("TODDLER_PLAY_THROUGHS");  // For a longer soak.
  return wanted != nullptr ? std::stoi(wanted) : 8;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ToddlerAtPlay, testing::Range(0, play_throughs()));

}  // namespace
}  // namespace bf
