/*
 * Loads and shows the game's ads from AdMob and Nimbo, and logs what becomes of them. At the start
 * it joins Nimbo as a listener and asks AdMob for its four kinds of ad. The methods that show a
 * rewarded ad first note the promised reward in a shared field, and check_reward uses it up when
 * an event says that it is due. AdMob's events arrive through callbacks given with each ad,
 * Nimbo's through the listener interface.
 */
#include "ads/google_admob_controller.hpp"

#include <fmt/core.h>

#include <utility>

namespace bf {

using Self = GoogleAdMobController;

GoogleAdMobController::GoogleAdMobController(admob::Network& admob, nimbo::Network& nimbo)
    : Behaviour("GoogleAdMobController"), admob_(admob), nimbo_(nimbo) {
  declare_field("IsNimboTestAds", {&IsNimboTestAds});
  declare_field("NimboGameId", {&NimboGameId});
  declare_field("NimboRewardedId", {&NimboRewardedId});
  declare_field("BannerId", {&BannerId});
  declare_field("InterstitiaId", {&InterstitiaId});
  declare_field("RewardedId", {&RewardedId});
  declare_field("RewardedInterstitialId", {&RewardedInterstitialId});
  declare_field("TestingDeviceId", {&TestingDeviceId});
  declare_field("reward", {&reward});
}

// Life

void GoogleAdMobController::on_create() {
  // The first controller stays. A later one removes its own object and leaves instance as it is.
  if (instance != nullptr) {
    object().destroy();
    return;
  }
  instance = this;
  object().make_persistent();
}

void GoogleAdMobController::on_start() {
  admob_.set_ios_pause_during_ads(true);
  // Listens before it initialises, so that the ready or error event that follows is not missed.
  nimbo_.add_listener(*this);
  nimbo_.initialise(NimboGameId, IsNimboTestAds);
  // Goes before the loads, so that the test devices hold for the first requests too.
  admob_.configure({test_devices()});
  LoadAllAds();
}

void GoogleAdMobController::on_destroy() {
  // Removing a listener that was never added does nothing, so this also suits a controller that
  // on_create turned away. Such a one must not clear instance either, since that points to the
  // controller that stayed.
  nimbo_.remove_listener(*this);
  if (instance == this) instance = nullptr;
}

// Loading

void GoogleAdMobController::LoadAllAds() {
  RequestBannerAd();
  RequestAndLoadInterstitialAd();
  RequestAndLoadRewardedAd();
  RequestAndLoadRewardedInterstitialAd();
}

void GoogleAdMobController::RequestBannerAd() {
  // Letting go of the old banner would not take it down, so it is destroyed before the pointer is
  // replaced.
  DestroyBannerAd();
  bannerView = admob_.create_banner(BannerId, shared_handlers());
  bannerView->load(CreateAdRequest());
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
  DestroyInterstitialAd();
  interstitialAd = admob_.create_interstitial(InterstitiaId, shared_handlers());
  interstitialAd->load(CreateAdRequest());
}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
  // A rewarded ad has no destroy, so the earlier one is only let go of. If it is still loading or
  // showing, its events keep coming to the same handlers.
  rewardedAd =
      admob_.create_rewarded(RewardedId, {.loaded = callback(&Self::HandleRewardedAdLoaded),
                                          .failed_to_load = callback(&Self::HandleRewardedAdFailedToLoad),
                                          .opening = callback(&Self::HandleRewardedAdOpening),
                                          .failed_to_show = callback(&Self::HandleRewardedAdFailedToShow),
                                          .reward_earned = callback(&Self::HandleUserEarnedReward),
                                          .closed = callback(&Self::HandleRewardedAdClosed)});
  rewardedAd->load(CreateAdRequest());
}

void GoogleAdMobController::RequestAndLoadRewardedInterstitialAd() {
  // The ad at hand stays until adLoadCallback brings its successor.
  admob_.load_rewarded_interstitial(RewardedInterstitialId, CreateAdRequest(), callback(&Self::adLoadCallback));
}

void GoogleAdMobController::DestroyBannerAd() {
  // The pointer is kept afterwards, which the interface allows for: destroying a banner again does
  // nothing.
  if (bannerView) bannerView->destroy();
}

void GoogleAdMobController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->destroy();
}

// Showing

void GoogleAdMobController::ShowInterstitialAd() {
  // Without a loaded ad this call shows nothing and only readies one for a later call. If each
  // load ends in time, the first call shows, the second loads and the third shows again.
  if (interstitial_loaded()) {
    interstitialAd->show();
  } else {
    RequestAndLoadInterstitialAd();
  }
}

void GoogleAdMobController::ShowNimboInterstitial() { nimbo_.show(nimbo::default_placement); }

void GoogleAdMobController::ShowNimboORAdmobInterstitial() {
  // Nimbo goes first here, and AdMob is neither shown nor asked for a new ad while Nimbo is ready.
  if (nimbo_.is_ready(nimbo::default_placement)) {
    ShowNimboInterstitial();
  } else {
    ShowInterstitialAd();
  }
}

void GoogleAdMobController::ShowAdmobORNimboInterstitial() {
  if (interstitial_loaded()) {
    log("interstitial loaded");
    interstitialAd->show();
    // Returns before the request below, which would destroy the interstitial that has just been
    // put up and so silence its closed event.
    return;
  }
  if (nimbo_.is_ready(nimbo::default_placement)) {
    ShowNimboInterstitial();
  } else {
    log("interstitial not loaded");
  }
  // Reached whenever AdMob had nothing to show, even if Nimbo filled in, so that AdMob may have an
  // ad for the next call.
  RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::ShowRewardedAd(const std::string& userreward) {
  if (!rewardedAd) {
    RequestAndLoadRewardedAd();
    return;
  }
  // Noted before the show, since HandleUserEarnedReward brings no word of what this caller
  // promised.
  reward = userreward;
  rewardedAd->show();
}

void GoogleAdMobController::ShowRewardedInterstitialAd(const std::string& userreward) {
  if (rewardedInterstitialAd) {
    // Must come before the show: LocalAdMob can raise the paid event within that call, and
    // HandlePaidEvent uses the reward up.
    reward = userreward;
    rewardedInterstitialAd->show(callback(&Self::userEarnedRewardCallback));
  }
  // Asks for the next ad whether or not there was one to show, since each can be shown only once.
  RequestAndLoadRewardedInterstitialAd();
}

void GoogleAdMobController::ShowNimboRewarded(const std::string& userreward) {
  // Turns back before it touches reward, so a promise that belongs to another ad is not
  // overwritten.
  if (!nimbo_.is_ready(NimboRewardedId)) {
    log("Nimbo Rerwarded Ad is not Ready");
    return;
  }
  reward = userreward;
  nimbo_.show(NimboRewardedId);
}

// Events of the banner and the interstitial

admob::AdEvents GoogleAdMobController::shared_handlers() {
  // The banner and the interstitial get the same handlers, so their log lines do not tell which of
  // the two raised an event.
  return {.loaded = callback(&Self::HandleOnAdLoaded),
          .failed_to_load = callback(&Self::HandleOnAdFailedToLoad),
          .opening = callback(&Self::HandleOnAdOpened),
          .closed = callback(&Self::HandleOnAdClosed),
          .leaving_application = callback(&Self::HandleOnAdLeavingApplication)};
}

void GoogleAdMobController::HandleOnAdLoaded() { log("HandleAdLoaded event received"); }

void GoogleAdMobController::HandleOnAdFailedToLoad(const std::string& message) {
  log("HandleFailedToReceiveAd event received with message: " + message);
}

void GoogleAdMobController::HandleOnAdOpened() { log("HandleAdOpened event received"); }

void GoogleAdMobController::HandleOnAdClosed() { log("HandleAdClosed event received"); }

void GoogleAdMobController::HandleOnAdLeavingApplication() { log("HandleAdLeavingApplication event received"); }

// Events of the rewarded ad

void GoogleAdMobController::HandleRewardedAdLoaded() { log("HandleRewardedAdLoaded event received"); }

void GoogleAdMobController::HandleRewardedAdFailedToLoad(const std::string& message) {
  log("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void GoogleAdMobController::HandleRewardedAdOpening() { log("HandleRewardedAdOpening event received"); }

void GoogleAdMobController::HandleRewardedAdFailedToShow(const std::string& message) {
  log("HandleRewardedAdFailedToShow event received with message: " + message);
}

void GoogleAdMobController::HandleRewardedAdClosed() { log("HandleRewardedAdClosed event received"); }

void GoogleAdMobController::HandleUserEarnedReward(const admob::Reward& earned) {
  // What is granted depends on the promise in reward, not on the amount that the network reports,
  // which is only logged.
  check_reward();
  // The format drops needless zeros: an amount of 10 with the type coins reads "10 coins", and 0.5
  // stays 0.5.
  log(fmt::format("HandleRewardedAdRewarded event received for {:.15g} {}", earned.amount, earned.type));
}

// Events of the rewarded interstitial

void GoogleAdMobController::adLoadCallback(const std::shared_ptr<admob::RewardedInterstitial>& ad,
                                           const std::optional<std::string>& error) {
  // With an error there is no ad to listen to, so this must come first. An ad from an earlier load
  // then stays in place.
  if (error) return;
  rewardedInterstitialAd = ad;
  // The ad comes loaded but without handlers, so they are set here, before anything can show it.
  ad->listen({.failed_to_present = callback(&Self::HandleAdFailedToPresent),
              .presented = callback(&Self::HandleAdDidPresent),
              .dismissed = callback(&Self::HandleAdDidDismiss),
              .paid = callback(&Self::HandlePaidEvent)});
}

void GoogleAdMobController::HandleAdFailedToPresent() {
  log("Rewarded interstitial ad has failed to present.");
}

void GoogleAdMobController::HandleAdDidPresent() { log("Rewarded interstitial ad has presented."); }

void GoogleAdMobController::HandleAdDidDismiss() {
  log("Rewarded interstitial ad has dismissed presentation.");
}

void GoogleAdMobController::HandlePaidEvent() {
  check_reward();
  log("Rewarded interstitial ad has received a paid event.");
}

// Nimbo's events

void GoogleAdMobController::on_nimbo_finish(const std::string& /*placement*/, nimbo::Result result) {
  // A skipped ad passes both tests, with neither a warning nor a grant.
  if (result == nimbo::Result::failed) warn("The ad did not finish due to an error.");
  if (result == nimbo::Result::finished) check_reward();
}

// The game has no currency, so a grant is only a log line.
void GoogleAdMobController::check_reward() {
  // Empties the field before it compares, so a promise counts once: the first event for "100
  // coins" logs the grant, and a second finds nothing left. Any other text is used up without a
  // line.
  if (std::exchange(reward, {}) == "100 coins") log(" give 100 coins to player");
}

}  // namespace bf
