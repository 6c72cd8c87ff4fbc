/*
 * Plays the loading scene against a local ad network and checks how its native ad panel asks,
 * fills and hides. The tests steer the connection's delay and whether it is online, then let time
 * pass and look at the panel's parts and the network's record. What becomes of a request is
 * settled when it is made, so changing the connection or the stock later affects only the requests
 * that follow.
 */
#include "engine/draw_list.hpp"
#include "support/playing.hpp"

namespace bf {
namespace {

const std::string failure = "Native ad failed to load: No network connection";

class NativePanel : public testing::Test, public Playing {
 protected:
  NativePanel() : Playing("loading") {}

  // Active or not.
  Object& part(std::string_view name) const {
    // Searches the object list itself, because find does not see inactive objects. The name must
    // exist, as the result is dereferenced at once.
    return **std::find_if(world.objects().begin(), world.objects().end(),
                          [&](const auto& object) { return object->name() == name; });
  }
  bool shown() const { return part("native_panel").active(); }
  std::size_t loads() const { return admob.record().loads.size(); }

  std::vector<std::string> registered() const {
    std::vector<std::string> names;
    for (const ObjectRef& object : admob.record().native_objects) names.push_back(object->name());
    return names;
  }

  // The first request, made at 0.5 s, is answered at 3.5 s: after the second, which is made at 2.5 s.
  void make_a_slow_request() {
    connection.delay = 3s;
    wait(1s);
    // The request under way keeps its 3 s; the one made at 2.5 s is back at 2.75 s.
    connection.delay = 0.25s;
  }

  Connection& connection = game.ad_networks().connection;
  LocalAdMob& admob = game.ad_networks().admob;
};

TEST_F(NativePanel, IsFilledAndRegisteredAndThenAsksNoMore) {
  // Measured before the ad arrives, to show that a new picture does not change the size of its
  // place.
  const Vec2 place = part("native_image").bounds().size();
  EXPECT_EQ(admob.record().app_id, "test-app");
  EXPECT_FALSE(shown());

  wait(4.9s);
  EXPECT_TRUE(shown());
  ASSERT_EQ(loads(), 1);
  EXPECT_EQ(admob.record().loads[0].unit, "test-native");
  EXPECT_THAT(admob.record().loads[0].request.test_devices, IsEmpty());

  const auto& ad = admob.stock.native;
  EXPECT_EQ(part("native_image").sprite().image, ad.images[0]);
  EXPECT_THAT(part("native_image").bounds().size(), Near(place.x, place.y));
  EXPECT_EQ(part("native_icon").sprite().image, ad.icon);
  EXPECT_EQ(part("native_choices").sprite().image, ad.choices_logo);
  EXPECT_EQ(part("native_headline").text().text, ad.headline);
  EXPECT_EQ(part("native_advertiser").text().text, ad.advertiser);
  EXPECT_EQ(part("native_call_to_action").text().text, ad.call_to_action);
  EXPECT_THAT(registered(), ElementsAre("native_image", "native_icon", "native_choices", "native_headline",
                                        "native_call_to_action", "native_advertiser"));
  EXPECT_THAT(live(), IsEmpty());
}

TEST_F(NativePanel, AsksAfterHalfASecondAndThenEveryTwoWhileLoadsFail) {
  connection.online = false;
  std::vector<double> times;
  while (world.now() < 4.9s) {
    player.frame();
    // Notes the world's time in the frame in which the number of requests has grown.
    if (loads() > times.size()) times.push_back(Seconds(world.now()).count());
  }
  EXPECT_THAT(times, ElementsAre(0.5, 2.5, 4.5));
  EXPECT_THAT(log(), ElementsAre(failure, failure, failure));
  EXPECT_FALSE(shown());
}

TEST_F(NativePanel, NeverAsksIfItWasShownAtTheStart) {
  world.open(game.library().scene("making_sheets"));
  world.spawn(game.library().scene("loading"));
  part("native_panel").set_active(true);
  wait(0.1s);
  // Hidden again at 0.1 s, well before the first request would be due at 0.5 s; the 4 s that
  // follow would have room for two.
  part("native_panel").set_active(false);
  wait(4s);
  EXPECT_EQ(loads(), 0);
}

TEST_F(NativePanel, ALateFailureHidesTheAdUntilTheNextLoads) {
  connection.online = false;
  make_a_slow_request();
  // The first request was made offline and so is bound to fail, but only at 3.5 s; the second
  // succeeds at 2.75 s and fills the panel first.
  connection.online = true;
  wait(2s);
  EXPECT_TRUE(shown());

  wait(1s);
  EXPECT_FALSE(shown());
  EXPECT_EQ(part("native_headline").text().text, failure);

  // The failure at 3.5 s set the asking going again: a request at 4.5 s is answered at 4.75 s,
  // just before this wait ends at 4.9 s.
  wait(0.9s);
  EXPECT_TRUE(shown());
  EXPECT_EQ(part("native_headline").text().text, admob.stock.native.headline);
}

TEST_F(NativePanel, ALateAdWithoutPicturesKeepsTheOldImageAndShowsNoIcon) {
  const auto full = std::exchange(admob.stock.native, {.headline = "Words only"});
  make_a_slow_request();
  // The slow request has taken the ad with only a headline; the quick one gets the full ad, is
  // shown first and is then overwritten.
  admob.stock.native = full;
  wait(3s);
  EXPECT_EQ(part("native_headline").text().text, "Words only");
  EXPECT_THAT(registered(), ElementsAre("native_icon", "native_choices", "native_headline",
                                        "native_call_to_action", "native_advertiser"));

  std::vector<DrawItem> items;
  build_draw_list(world, items);
  // The old picture is still drawn although "native_image" is no longer registered, while
  // "native_icon" is registered but draws nothing.
  EXPECT_THAT(items, testing::Contains(testing::Field(&DrawItem::image, full.images[0])));
  EXPECT_THAT(items, testing::Each(testing::Field(&DrawItem::image, testing::Ne(full.icon))));
}

TEST_F(NativePanel, AnswersThatComeAfterTheSceneIsLeftReachNothing) {
  connection.delay = 3s;
  wait(1s);
  // One answer of each kind is now pending: a success due at 3.5 s and a failure due at 5.5 s. The
  // scene is left at 3 s, before either.
  connection.online = false;
  wait(2s);
  ASSERT_EQ(loads(), 2);
  world.load_scene(2);
  wait(5s);
  EXPECT_THAT(log(), IsEmpty());
  EXPECT_THAT(registered(), IsEmpty());
}

}  // namespace
}  // namespace bf
