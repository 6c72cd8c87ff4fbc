/*
 * Plays a stage from a table of moves and checks the world around each one. For each frame rate,
 * walk builds a fresh game, waits for the next target, compares its name and delay with the table,
 * and then works it. The leisurely walk also pauses before each move to check the view, the
 * markers and the drop zone, and to tap what should be dead.
 */
#include "support/walkthrough.hpp"

#include <algorithm>

namespace bf {
namespace {

constexpr float banner_bottom = 2.5F;
// The slack lets a box meant to be 0.7 wide pass when float arithmetic leaves it at 0.69999.
constexpr float fingertip = 0.7F - 1e-4F;

void expect_in_view(const Box& box) {
  EXPECT_TRUE(view.contains(box.min) && view.contains(box.max)) << "partly out of view";
  EXPECT_LE(box.max.y, banner_bottom);
}

// Either the glove is on it, or it pulses; and no other glove shows.
void expect_marked(const World& world, const LiveTarget& target) {
  int gloves = 0;
  for (const auto& object : world.objects()) {
    if (!object->name().starts_with("ind_") || !object->active() || object->placement().flat()) continue;
    EXPECT_TRUE(target.box.contains(object->position())) << object->name() << " points elsewhere";
    ++gloves;
  }
  EXPECT_EQ(gloves, target.object->has_behaviour("ScaleBtnEffect") ? 0 : 1);
}

void expect_room_to_drop(Playing& playing, const Object& piece) {
  const Box zone = playing["rct1"].bounds();
  EXPECT_GE(std::min(zone.size().x, zone.size().y), 1.5);
  EXPECT_FALSE(zone.contains(piece.position())) << "it would drop at a touch";
  EXPECT_TRUE(zone.contains(playing[piece.name().starts_with("box") ? "ind_box" : "ind_ball"].position()));
}

// If one of these taps did anything, the moves that follow would not match the table.
void tap_all_that_is_dead(Playing& playing) {
  const auto live = playing.player.choose();
  for (const auto& object : playing.world.objects()) {
    const Vec2 position = object->position();
    if (object->components.collider && !(live && live->box.contains(position))) playing.player.tap(position);
  }
}

void expect_finale(Playing& playing) {
  EXPECT_TRUE(playing["taskparticles"].playing());
  const Clip* jingle = &playing.game.library().clip("jingle");
  EXPECT_THAT(playing.world.output().sounds, testing::Contains(testing::Field(&SoundCommand::clip, jingle)));
  EXPECT_EQ(playing["next"].sprite().colour, white);
}

void expect_rest(Playing& playing, const Walkthrough::Rest& rest) {
  SCOPED_TRACE("at rest: " + rest.name);
  Object& object = playing[rest.name];
  // A field the table leaves out falls back to the object's own value, so its check compares the
  // object with itself and passes.
  const Vec2 local = rest.local.value_or(object.local().position);
  const Vec2 scale = rest.scale ? Vec2(*rest.scale) : object.local().scale;
  EXPECT_THAT(object.local().position, Near(local.x, local.y));
  EXPECT_THAT(object.local().scale, Near(scale.x, scale.y));
  if (rest.order) {
    EXPECT_EQ(object.sprite().order, *rest.order);
  }
}

void expect_goes_live(Playing& playing, const Walkthrough::Move& move, int fps) {
  // Counted from the end of the move before, so the pause of a leisurely walk, which comes before
  // its move is worked, adds nothing to the delay.
  const Time since = playing.world.now();
  if (!playing.player.choose()) tap_all_that_is_dead(playing);
  playing.player.await_target();
  ASSERT_THAT(playing.live(), ElementsAre(move.target));
  const Vec2 size = playing.player.choose()->box.size();
  EXPECT_GE(std::min(size.x, size.y), fingertip);

  // The target must appear on the first frame at or after its time. With a delay of 2.01 at 30
  // frames a second that is frame 61, at 2.0333: late is 0.0233, under the limit of 0.0333. One
  // frame sooner or later falls outside the bounds.
  const double late = Seconds(playing.world.now() - since).count() - move.after;
  EXPECT_GT(late, -1e-6);
  EXPECT_LT(late, 1.0 / fps - 1e-6);
}

void walk(const Walkthrough& walkthrough, int fps, bool leisurely) {
  SCOPED_TRACE(testing::Message() << fps << " frames a second");
  Playing playing({.assets = built_assets, .scene = walkthrough.scene, .offline = true}, fps);

  for (const auto& move : walkthrough.moves) {
    SCOPED_TRACE(testing::Message() << "move " << &move - walkthrough.moves.data() + 1 << ": " << move.target);
    // A fatal failure in a helper returns only from that helper. This passes it on and ends the
    // walk, as later moves would start from the wrong state.
    ASSERT_NO_FATAL_FAILURE(expect_goes_live(playing, move, fps));
    if (move.target == "next") {
      expect_finale(playing);
      for (const auto& rest : walkthrough.rests) expect_rest(playing, rest);
    }
    if (leisurely) {
      playing.wait(1.1s);  // Whatever brings it has come to a stop, and a pulse is at its largest.
      tap_all_that_is_dead(playing);
      ASSERT_THAT(playing.live(), ElementsAre(move.target));
      const LiveTarget target = *playing.player.choose();
      expect_in_view(target.box);
      expect_marked(playing.world, target);
      if (target.hooks != nullptr) expect_room_to_drop(playing, *target.object);
    }
    EXPECT_THAT(playing.warnings(), IsEmpty());
    playing.player.work(*playing.player.choose());
  }
  // If the last move left the scene, work has already run the frame that loads the next one, so
  // the index can be read at once.
  EXPECT_EQ(playing.world.scene_index(), walkthrough.loads);
}

}  // namespace

void check(const Walkthrough& walkthrough) {
  walk(walkthrough, 30, false);
  walk(walkthrough, 60, true);
  walk(walkthrough, 144, false);
}

}  // namespace bf
