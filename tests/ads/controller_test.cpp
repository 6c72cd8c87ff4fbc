#include "ads/google_admob_controller.hpp"
#include "engine/scene_files/scene_reader.hpp"
#include "support/playing.hpp"

namespace bf {
namespace {

using Ending = AdScreen::Ending;

// The banner and the interstitial share this line, so the log alone does not tell which of them
// has loaded.
const std::string loaded = "HandleAdLoaded event received";
const std::string opened = "HandleAdOpened event received";
const std::string closed = "HandleAdClosed event received";
const std::string rewarded_loaded = "HandleRewardedAdLoaded event received";
const std::string rewarded_opening = "HandleRewardedAdOpening event received";
const std::string rewarded_closed = "HandleRewardedAdClosed event received";
const std::string presented = "Rewarded interstitial ad has presented.";
const std::string dismissed = "Rewarded interstitial ad has dismissed presentation.";
const std::string paid = "Rewarded interstitial ad has received a paid event.";
const std::string nimbo_failed = "The ad did not finish due to an error.";
const std::string granted = " give 100 coins to player";

// May be called only while a controller exists, since the pointer is dereferenced unchecked.
GoogleAdMobController& controller() { return *GoogleAdMobController::Instance(); }

/// The title scene, once every ad has loaded.
class Ads : public testing::Test, public Playing {
 protected:
  Ads() : Playing("main_menu") { settle(); }

  void settle() {
    wait(1s);
    // Throws away the lines from loading, so that a test sees only its own.
    log();
  }
  std::size_t loads() const { return networks.admob.record().loads.size(); }
  void end_ad(Ending ending) { networks.screen.end_full_screen(ending); }

  LocalNetworks& networks = game.ad_networks();
  // Refers to the controller of the first scene, which stays in place when another scene is
  // loaded.
  GoogleAdMobController& ads = controller();
};

TEST(AdsAtStart, BothNetworksAreSetUpFromTheSceneAndFourAdsLoad) {
  Playing playing("main_menu");
  LocalNetworks& networks = playing.game.ad_networks();
  const auto devices = ElementsAre("SIMULATOR", "6c0f2e9d-7a13-4f58-b2e4-9d1c5a7e0b62");

  std::vector<std::string> units;
  for (const auto& load : networks.admob.record().loads) {
    units.push_back(load.unit);
    EXPECT_THAT(load.request.test_devices, devices);
  }
  EXPECT_THAT(units,
              ElementsAre("test-banner", "test-interstitial", "test-rewarded", "test-rewarded-interstitial"));
  EXPECT_THAT(networks.admob.record().configuration.test_devices, devices);
  EXPECT_TRUE(networks.admob.record().ios_pause_during_ads);
  EXPECT_EQ(networks.admob.record().app_id, "");
  EXPECT_EQ(networks.nimbo.record().game_id, "1234567");
  EXPECT_TRUE(networks.nimbo.record().test_mode);
  EXPECT_FALSE(networks.screen.shows_banner());

  playing.wait(1s);
  // Four ads were requested but three lines appear: the rewarded interstitial loads without a
  // word.
  EXPECT_THAT(playing.log(), ElementsAre(loaded, loaded, rewarded_loaded));
  EXPECT_TRUE(networks.screen.shows_banner());
}

TEST(AdsAtStart, APublishersOwnSettingsReachNimbo) {
  Playing playing("making_sheets");
  const std::string scene =
      "objects: [behaviours: [GoogleAdMobController: {NimboGameId: '42', IsNimboTestAds: false}]]";
  // The settings come from a small scene written in the test, spawned into a stage that has no
  // controller of its own.
  playing.world.spawn(read_scene("published", Value::parse(scene, "published.yaml"), playing.game.library()));
  // The network is set up in the controller's first frame, so one frame has to pass before the
  // record is read.
  playing.player.frame();
  EXPECT_EQ(playing.game.ad_networks().nimbo.record().game_id, "42");
  EXPECT_FALSE(playing.game.ad_networks().nimbo.record().test_mode);
}

TEST(AdsAtStart, OfflineEveryLoadFailsAndNothingShows) {
  Playing playing(GameOptions{.assets = built_assets, .offline = true});
  playing.wait(10s);
  const std::string failed = "HandleFailedToReceiveAd event received with message: No network connection";
  EXPECT_THAT(playing.log(),
              ElementsAre(failed, failed,
                          "HandleRewardedAdFailedToLoad event received with message: No network connection"));

  controller().ShowInterstitialAd();
  controller().ShowNimboORAdmobInterstitial();
  controller().ShowRewardedInterstitialAd("100 coins");
  controller().ShowNimboRewarded("100 coins");
  // Covers the two calls above that were given a reward: an ad that cannot show must not leave it
  // pending.
  EXPECT_EQ(controller().reward, "");
  controller().ShowAdmobORNimboInterstitial();
  controller().ShowRewardedAd("100 coins");
  controller().ShowNimboInterstitial();
  EXPECT_THAT(playing.log(),
              ElementsAre("Nimbo Rerwarded Ad is not Ready", "interstitial not loaded",
                          "HandleRewardedAdFailedToShow event received with message: The ad is not loaded",
                          nimbo_failed));
  EXPECT_FALSE(playing.world.held());
  EXPECT_FALSE(playing.game.ad_networks().screen.shows_banner());
}

TEST(AdsAtStart, EveryOperationIsHarmlessBeforeTheStartHook) {
  using Operation = void (*)();
  // Each row pairs an operation with the number of requests it should cause. Showing an AdMob ad
  // that is not there asks for one, whereas the pure Nimbo calls and the destroying calls ask for
  // nothing.
  const std::vector<std::pair<Operation, std::size_t>> operations_and_loads{
      {[] { controller().ShowInterstitialAd(); }, 1},
      {[] { controller().ShowNimboInterstitial(); }, 0},
      {[] { controller().ShowNimboORAdmobInterstitial(); }, 1},
      {[] { controller().ShowAdmobORNimboInterstitial(); }, 1},
      {[] { controller().ShowRewardedAd("100 coins"); }, 1},
      {[] { controller().ShowRewardedInterstitialAd("100 coins"); }, 1},
      {[] { controller().ShowNimboRewarded("100 coins"); }, 0},
      {[] { controller().DestroyBannerAd(); }, 0},
      {[] { controller().DestroyInterstitialAd(); }, 0}};
  for (const auto& row : operations_and_loads) {
    // Names the row by its index if a check fails; this works because the loop takes the rows by
    // reference.
    SCOPED_TRACE(&row - operations_and_loads.data());
    Playing playing("making_sheets");
    LocalNetworks& networks = playing.game.ad_networks();
    // Attached without a frame after it, so the controller can already be reached through
    // Instance() but has not started.
    playing["room"].attach(std::make_unique<GoogleAdMobController>(networks.admob, networks.nimbo));
    row.first();
    EXPECT_EQ(networks.admob.record().loads.size(), row.second);
    EXPECT_EQ(controller().reward, "");
    EXPECT_FALSE(playing.world.held());
  }
}

TEST_F(Ads, ASecondCopyRemovesItselfAndLeavesTheFirstAtWork) {
  // Loads the title scene again, which brings a second controller with it.
  world.load_scene(0);
  wait(1s);
  EXPECT_EQ(GoogleAdMobController::Instance(), &ads);
  // Still the four requests of the first controller: the copy is gone before it asks for any.
  EXPECT_EQ(loads(), 4);
  EXPECT_TRUE(networks.screen.shows_banner());
  EXPECT_EQ(
      std::count_if(world.objects().begin(), world.objects().end(),
                    [](const auto& object) { return object->name() == "ad_controller" && object->active(); }),
      1);

  ads.ShowNimboRewarded("100 coins");
  tap("Nimbo");
  EXPECT_THAT(log(), ElementsAre(granted));
}

TEST_F(Ads, NoEventReachesAControllerThatIsGone) {
  // Leaves requests under way and an ad open, so that both kinds of event are still to come when
  // the controller is destroyed.
  ads.LoadAllAds();
  ads.ShowNimboRewarded("100 coins");
  ads.object().destroy();
  world.load_scene(2);
  wait(0.1s);
  EXPECT_EQ(GoogleAdMobController::Instance(), nullptr);
  // Finishing the ad would otherwise grant the coins, and the second that follows lets the loads
  // be answered.
  tap("Nimbo");
  wait(1s);
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(Ads, AFullScreenAdHoldsTheGameThroughASceneLoadUntilItIsClosed) {
  world.load_scene(2);
  ads.ShowNimboInterstitial();
  wait(3s);
  EXPECT_EQ(world.scene_index(), 2);
  // The new scene is in place, but its clock stands still for all 3 s while the ad is open.
  EXPECT_EQ(world.scene_time(), Time::zero());
  EXPECT_THAT(live(), ElementsAre("Nimbo"));
  // Does not reach the wheel behind the ad: it is still waiting for its tap once the ad is closed.
  tap("wheel");

  tap("Nimbo");
  EXPECT_THAT(live(), ElementsAre("wheel"));
  wait(1s);
  EXPECT_EQ(world.scene_time(), Time(1s));
}

TEST_F(Ads, NoAdOpensOverAnother) {
  ads.ShowNimboInterstitial();
  ads.ShowNimboInterstitial();
  ads.ShowInterstitialAd();
  ads.ShowRewardedAd("");
  ads.ShowRewardedInterstitialAd("");
  // Four attempts are refused but only three lines appear, as the plain interstitial is turned
  // down silently.
  EXPECT_THAT(log(),
              ElementsAre(nimbo_failed,
                          "HandleRewardedAdFailedToShow event received with message: Another ad is showing",
                          "Rewarded interstitial ad has failed to present."));
  tap("Nimbo");
  EXPECT_FALSE(world.held());

  ads.ShowInterstitialAd();  // It was not used up.
  EXPECT_THAT(live(), ElementsAre("AdMob"));
}

TEST_F(Ads, AnInterstitialShowsOnceAndTheNextCallOnlyRequestsAnother) {
  ads.ShowInterstitialAd();
  tap("AdMob");
  wait(1s);
  EXPECT_THAT(log(), ElementsAre(opened, closed));

  // The first ad is spent, so this call opens nothing and only sends a request; the next call then
  // has an ad to show.
  ads.ShowInterstitialAd();
  wait(1s);
  EXPECT_THAT(log(), ElementsAre(loaded));

  ads.ShowInterstitialAd();
  end_ad(Ending::followed);
  EXPECT_THAT(log(), ElementsAre(opened, "HandleAdLeavingApplication event received", closed));
}

TEST_F(Ads, AnInterstitialThatIsReplacedWhileItShowsCanStillBeClosed) {
  ads.ShowInterstitialAd();
  // The first ad is spent as soon as it shows, so this call requests its replacement while it is
  // still open.
  ads.ShowInterstitialAd();
  tap("AdMob");
  wait(1s);
  // The replaced ad no longer reports to the controller, which is why no closing line follows the
  // tap.
  EXPECT_THAT(log(), ElementsAre(opened, loaded));
}

TEST_F(Ads, DestroyedAdsStayGoneAndSilent) {
  ads.RequestBannerAd();
  ads.RequestAndLoadInterstitialAd();
  // The second round shows that destroying what is already gone changes nothing.
  for (int times = 0; times < 2; ++times) {
    ads.DestroyBannerAd();
    ads.DestroyInterstitialAd();
  }
  // Long enough for the two requests above to be answered; the empty log shows that their answers
  // were dropped.
  wait(1s);
  EXPECT_THROW(world.find("ad_banner"), SceneError);
  ads.ShowInterstitialAd();
  EXPECT_FALSE(world.held());
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(Ads, TheMixedOperationsPreferTheNetworkNamedFirst) {
  ads.ShowNimboORAdmobInterstitial();
  tap("Nimbo");
  ads.ShowAdmobORNimboInterstitial();
  tap("AdMob");
  EXPECT_THAT(log(), ElementsAre("interstitial loaded", opened, closed));
  // Showing the AdMob interstitial did not request a new one: the count is still that of the
  // start.
  EXPECT_EQ(loads(), 4);

  // The AdMob ad is spent, so Nimbo steps in, and the same call requests the replacement whose
  // loading is logged below.
  ads.ShowAdmobORNimboInterstitial();
  tap("Nimbo");
  wait(1s);
  EXPECT_THAT(log(), ElementsAre(loaded));

  networks.connection.online = false;  // Nimbo needs the line; a loaded interstitial does not.
  ads.ShowNimboORAdmobInterstitial();
  EXPECT_THAT(live(), ElementsAre("AdMob"));
}

TEST_F(Ads, ARewardedAdGrantsOnlyTheHundredCoinsAndOnlyWhenFinished) {
  const std::string earned = "HandleRewardedAdRewarded event received for ";
  struct Case {
    std::string pending;
    double amount;
    Ending ending;
    std::vector<std::string> lines;
    std::string left{};
  };
  // The pending text alone decides the grant, not the amount: "100 coins" pays 100 coins even for
  // 10 gems, while "100 Coins" pays nothing but is still used up. A skipped ad leaves its text
  // pending. The odd amounts check the printing: 0.1 + 0.2 comes out as 0.3, and 1234567.25 keeps
  // all its digits.
  for (const Case& row : std::vector<Case>{
           {"100 coins",
            10,
            Ending::finished,
            {rewarded_opening, granted, earned + "10 gems", rewarded_closed}},
           {"100 Coins", 0.1 + 0.2, Ending::finished, {rewarded_opening, earned + "0.3 gems", rewarded_closed}},
           {"", 1234567.25, Ending::finished, {rewarded_opening, earned + "1234567.25 gems", rewarded_closed}},
           {"100 coins", 10, Ending::skipped, {rewarded_opening, rewarded_closed}, "100 coins"}}) {
    // The ad about to show has already loaded, from the second row on while the stock still held
    // the amount of the row before, so the amount must be read later than at loading.
    networks.admob.stock.reward = {row.amount, "gems"};
    ads.ShowRewardedAd(row.pending);
    ads.RequestAndLoadRewardedAd();  // The one that shows is replaced, and must pay out all the same.
    end_ad(row.ending);
    EXPECT_EQ(log(), row.lines);
    EXPECT_EQ(ads.reward, row.left);
    // Lets the replacement load before the next row shows it.
    settle();
  }
}

TEST_F(Ads, ARewardedInterstitialGrantsOnItsPaidEventAndNotOnEarning) {
  ads.ShowRewardedInterstitialAd("100 coins");
  tap("AdMob");
  EXPECT_THAT(log(), ElementsAre(presented, granted, paid, dismissed));
  settle();

  // The ad is still watched to its end, but without the paid event nothing is granted and the text
  // stays pending.
  networks.admob.stock.pays = false;
  ads.ShowRewardedInterstitialAd("100 coins");
  tap("AdMob");
  EXPECT_THAT(log(), ElementsAre(presented, dismissed));
  EXPECT_EQ(ads.reward, "100 coins");
}

TEST_F(Ads, AFailedReloadSilentlyKeepsTheSpentRewardedInterstitial) {
  networks.connection.online = false;
  ads.ShowRewardedInterstitialAd("");
  tap("AdMob");
  log();
  // Gives the failed reload time to come back; it leaves no line, as the log below holds only the
  // refusal.
  wait(1s);
  ads.ShowRewardedInterstitialAd("");
  EXPECT_THAT(log(), ElementsAre("Rewarded interstitial ad has failed to present."));
  // Four requests at the start and one for each of the two show calls.
  EXPECT_EQ(loads(), 6);
}

TEST_F(Ads, ANimboAdGrantsOnlyWhenFinished) {
  ads.ShowNimboRewarded("100 coins");
  EXPECT_EQ(networks.nimbo.record().last_placement, "NimboRewardedID");
  // Skipping grants nothing but does not clear the pending reward either, which the last part of
  // this test relies on.
  end_ad(Ending::skipped);
  EXPECT_THAT(log(), IsEmpty());

  ads.ShowNimboInterstitial();
  EXPECT_EQ(networks.nimbo.record().last_placement, nimbo::default_placement);
  end_ad(Ending::failed);
  EXPECT_THAT(warnings(), ElementsAre(nimbo_failed));

  ads.ShowNimboInterstitial();  // The reward is still pending, and any finished ad grants it.
  tap("Nimbo");
  EXPECT_THAT(log(), ElementsAre(granted));
  EXPECT_EQ(ads.reward, "");
}

}  // namespace
}  // namespace bf
