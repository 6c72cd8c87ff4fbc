#pragma once

#include "ad_networks/admob.hpp"
#include "ad_networks/nimbo.hpp"
#include "engine/behaviour.hpp"

namespace bf {

/// The game's one way to both ad networks. The first copy outlives every scene; later ones remove themselves.
class GoogleAdMobController final : public Behaviour, public nimbo::Listener {
 public:
  GoogleAdMobController(admob::Network& admob, nimbo::Network& nimbo);

  /// Null in a scene that was started directly. The caller then skips its ad.
  static GoogleAdMobController* Instance() { return instance; }

  // Settings
  bool IsNimboTestAds = true;
  std::string NimboGameId = "1234567";
  std::string NimboRewardedId = "NimboRewardedID";
  std::string BannerId;
  std::string InterstitiaId;
  std::string RewardedId;
  std::string RewardedInterstitialId;
  std::string TestingDeviceId = "6c0f2e9d-7a13-4f58-b2e4-9d1c5a7e0b62";

  std::string reward;  ///< What the player gets for the rewarded ad that was last shown.

  // Loading. Nothing retries by itself.
  void LoadAllAds();
  void RequestBannerAd();
  void RequestAndLoadInterstitialAd();
  void RequestAndLoadRewardedAd();
  void RequestAndLoadRewardedInterstitialAd();
  void DestroyBannerAd();
  void DestroyInterstitialAd();

  // Showing
  void ShowInterstitialAd();  ///< AdMob's, if one is loaded; otherwise it only requests one.
  void ShowNimboInterstitial();
  void ShowNimboORAdmobInterstitial();
  void ShowAdmobORNimboInterstitial();
  void ShowRewardedAd(const std::string& userreward);
  void ShowRewardedInterstitialAd(const std::string& userreward);
  void ShowNimboRewarded(const std::string& userreward);

  // Events of the banner and the interstitial
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

  // Events of the rewarded ad
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const admob::Reward& earned);

  // Nimbo's events
  void on_nimbo_ready(const std::string& /*placement*/) override {}
  void on_nimbo_error(const std::string& /*message*/) override {}
  void on_nimbo_start(const std::string& /*placement*/) override {}
  void on_nimbo_finish(const std::string& placement, nimbo::Result result) override;

 private:
  void on_create() override;
  void on_start() override;
  void on_destroy() override;

  // Events of the rewarded interstitial. It is the paid event that grants its reward.
  void adLoadCallback(const std::shared_ptr<admob::RewardedInterstitial>& ad,
                      const std::optional<std::string>& error);
  void userEarnedRewardCallback(const admob::Reward& /*earned*/) {}
  void HandleAdFailedToPresent();
  void HandleAdDidPresent();
  void HandleAdDidDismiss();
  void HandlePaidEvent();

  admob::Request CreateAdRequest() const { return {test_devices()}; }
  std::vector<std::string> test_devices() const { return {admob::simulator, TestingDeviceId}; }
  admob::AdEvents shared_handlers();
  bool interstitial_loaded() const { return interstitialAd && interstitialAd->is_loaded(); }
  void check_reward();

  static inline GoogleAdMobController* instance = nullptr;

  admob::Network& admob_;
  nimbo::Network& nimbo_;
  std::shared_ptr<admob::Banner> bannerView;
  std::shared_ptr<admob::Interstitial> interstitialAd;
  std::shared_ptr<admob::RewardedAd> rewardedAd;
  std::shared_ptr<admob::RewardedInterstitial> rewardedInterstitialAd;
};

}  // namespace bf
