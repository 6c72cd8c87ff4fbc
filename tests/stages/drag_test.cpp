/*
 * Exercises dragging on the first crate of the delivery scene by sending presses, moves, releases
 * and cancels straight to the pointer. A drag has two outcomes: entering the zone drops the piece
 * at once, before the finger lifts, and anything else sends it home to be tried again. The
 * fixture's helpers recognise both by what is live afterwards, since a drop arms box2 while a
 * return leaves box3 live. The remaining tests cover several fingers, event subscribers and a
 * piece the drop does not know.
 */
#include "stages/drag/drag.hpp"

#include "support/playing.hpp"

namespace bf {
namespace {

class Dragging : public testing::Test {
 protected:
  // The cast holds only because the behaviour looked up by this name is a Drag.
  Drag& drag() { return static_cast<Drag&>(crate.behaviour("Drag")); }
  bool dropped() const { return playing.live() == std::vector<std::string>{"box2"}; }

  void expect_back_home() {
    EXPECT_THAT(crate.position(), Near(home.x, home.y));
    EXPECT_EQ(crate.sprite().order, 2);
    EXPECT_THAT(playing["ind_box"].local().scale, Near(0, 0));
    EXPECT_THAT(playing.live(), ElementsAre("box3"));
  }

  // The members below are initialised from this one, so it has to stay first; home is recorded
  // before a test moves the crate.
  Playing playing{"delivery"};
  Pointer& pointer = playing.world.pointer();
  Object& crate = playing["box3"];
  const Vec2 home = crate.position();
  const Box zone = playing["rct1"].bounds();
  const Vec2 aside = home + Vec2(0, 0.25F);
};

TEST_F(Dragging, APieceIsCarriedWhereItWasGrabbedWithItsPulseFrozen) {
  playing.wait(0.3s);
  // Grabs the crate off centre and moves by the same offset, so its centre must arrive at aside
  // and not jump to the finger.
  pointer.press(home + Vec2(0.2F, 0.1F));
  pointer.move(aside + Vec2(0.2F, 0.1F));
  playing.wait(0.1s);
  EXPECT_THAT(crate.position(), Near(aside.x, aside.y));
  EXPECT_THAT(crate.local().scale, Near(1, 1));
  EXPECT_EQ(crate.sprite().order, 30);
  EXPECT_THAT(playing["ind_box"].local().scale, Near(1, 1));
  EXPECT_TRUE(playing["pick_sound"].playing());

  pointer.release();
  expect_back_home();
  // The pulse starts again after the return: the scale was held at 1 during the drag and now
  // reaches 1.3.
  playing.wait(0.2s);
  EXPECT_THAT(crate.local().scale, Near(1.3, 1.3));
}

TEST_F(Dragging, TheZonesEdgesAreOutside) {
  const Vec2 middle = zone.centre();
  pointer.press(home);
  for (const Vec2 edge : {Vec2(zone.min.x, middle.y), Vec2(zone.max.x, middle.y), Vec2(middle.x, zone.min.y),
                          Vec2(middle.x, zone.max.y)}) {
    pointer.move(edge);
    playing.player.frame();
    EXPECT_FALSE(dropped());
  }
  // Just inside the lower left corner on both axes, which is enough for a drop.
  pointer.move(zone.min + 0.001F);
  EXPECT_TRUE(dropped());
}

TEST_F(Dragging, ADropHappensOnceAndWhatFollowsChangesNothing) {
  pointer.press(home);
  pointer.move(zone.centre());
  // The piece was dropped by the move before this one, so these later moves and the release must
  // not shift it or arm box2 again.
  pointer.move(zone.centre() + 0.1F);
  pointer.move(home);
  pointer.release();
  EXPECT_THAT(crate.position(), Near(zone.centre().x, zone.centre().y));
  EXPECT_EQ(crate.sprite().order, 9);
  EXPECT_THAT(playing["ind_box"].local().scale, Near(0, 0));
  EXPECT_EQ(playing["box2"].behaviours().size(), 2) << "armed once: one Drag and one pulse";
}

TEST_F(Dragging, LosingFocusOrLettingGoOutsideTheWindowPutsThePieceBackForAnotherGo) {
  pointer.press(home);
  pointer.move(aside);
  pointer.cancel();
  expect_back_home();
  playing.player.drag(home, {-40, 25});
  expect_back_home();
  playing.player.drag(home, zone.centre());
  EXPECT_TRUE(dropped());
}

TEST_F(Dragging, ASecondFingerNeitherMovesThePieceNorChangesWhereItReturns) {
  pointer.press(home, 1);
  pointer.press(home + 0.1F, 2);
  pointer.move(aside, 1);
  // Finger 2 enters the zone, but finger 1 owns the piece, so nothing is dropped.
  pointer.move(zone.centre(), 2);
  pointer.press(aside, 3);
  pointer.release(2);
  EXPECT_THAT(crate.position(), Near(aside.x, aside.y));
  pointer.release(1);
  expect_back_home();
}

TEST_F(Dragging, AFingerThatWasAlreadyDownDoesNotMoveThePieceArmedUnderIt) {
  Object& second = playing["box2"];
  const Vec2 waiting = second.position();
  // box2 is not live yet when finger 1 lands on it; dropping box3 arms it under that finger. Only
  // a new press may pick it up.
  pointer.press(waiting, 1);
  playing.player.drag(home, zone.centre());
  pointer.move(zone.centre(), 1);
  playing.player.frame();
  pointer.release(1);
  EXPECT_TRUE(dropped());
  // Compared exactly, since the crate must not have moved at all.
  EXPECT_EQ(second.position(), waiting);
}

TEST_F(Dragging, TheFirstDragSwitchesMultiTouchOff) {
  playing.player.drag(home, aside);
  // Finger 1 is now down first, so the drag that follows comes from an extra finger and is
  // ignored.
  pointer.press({0, 2.9F}, 1);
  playing.player.drag(home, zone.centre());
  expect_back_home();
}

TEST_F(Dragging, EventsReachTheirSubscribersUntilTheyUnsubscribe) {
  std::string heard;
  drag().ActionDownEvent.subscribe([&] { heard += 'd'; });
  const auto moves = drag().ActionMoveEvent.subscribe([&] { heard += 'm'; });
  drag().ActionUpEvent.subscribe([&] { heard += 'u'; });
  playing.player.tap(home);
  drag().ActionMoveEvent.unsubscribe(moves);
  playing.player.tap(home);
  // The first tap gives "dmu", so a tap includes a move; with that subscriber gone, the second
  // gives "du".
  EXPECT_EQ(heard, "dmudu");
}

TEST_F(Dragging, APieceWithAnUnknownNameIsNeverDropped) {
  Object& stranger = playing["next"];
  const Vec2 place = stranger.position();
  // Held over the zone's centre, this object still follows the finger, but it returns on release
  // where a crate would have been dropped.
  stranger.attach<Drag>();
  pointer.press(place);
  pointer.move(zone.centre());
  EXPECT_THAT(stranger.position(), Near(zone.centre().x, zone.centre().y));
  pointer.release();
  EXPECT_THAT(stranger.position(), Near(place.x, place.y));
}

}  // namespace
}  // namespace bf
